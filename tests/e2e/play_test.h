#pragma once

#include <filesystem>

#include "e2e/process.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace sirrel {

/// Runs the play-tester to its end, and returns its report.
inline Json PlayTest(std::vector<std::string> arguments) {
  const auto tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sirrel-playtest");
  // The graphics driver leaks.
  arguments.insert(arguments.begin(), {"env", "ASAN_OPTIONS=detect_leaks=0", tool});
  Process process(arguments, DataPath("playtest.log"));
  process.ExitStatus();
  const std::string output = process.Output();
  return Json::Parse(output.substr(output.rfind("{\"ok\"")));
}

}  // namespace sirrel
