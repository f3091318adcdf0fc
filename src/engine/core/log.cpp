/*
 * Prints prefixed lines to stderr while an atomic switch is on, so any thread may flip it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>

namespace sirrel {
namespace {

std::atomic<bool> logEnabled = true;

void Print(const char* prefix, std::string_view line) {
  // The explicit length is needed because a string_view need not end in a null character.
  if (logEnabled) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log(std::string_view line) { Print("", line); }
void LogError(std::string_view line) { Print("error: ", line); }
void SetLogEnabled(bool enabled) { logEnabled = enabled; }

}  // namespace sirrel
