/*
 * Starts the game: it checks the content, begins a run, opens the window and the first scene, then
 * ticks until the window wants no more. A standard exception thrown on the way ends as a line on
 * stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"

namespace sirrel {
namespace {

constexpr int kOpeningScene = 0;

void RequireContent() {
  for (const char* file : {"scenes/index.yaml", "art/pictures.json", "sounds.json"}) {
    if (!ContentExists(file))
      throw std::runtime_error("Its content is missing: there is no " + ContentPath(file) + ".");
  }
}

void ChooseDataFolder() {
  const std::string folder = PlayerFolder("Tavrin", "Sirrel");
  // No folder is no reason to stop: play goes on without `SetDataFolder` having been called.
  if (folder.empty()) return LogError("There is no folder for the player's data, so nothing will be saved.");
  SetDataFolder(folder);
}

void Play() {
  RequireContent();
  BeginRun(std::random_device()());
  Window window({.title = "The Sirrel", .icon = "props/sirrel_icon"});
  ChooseDataFolder();
  OpenScene(kOpeningScene);
  while (window.AwaitTick()) Tick();
  QuitRun();
}

}  // namespace
}  // namespace sirrel

int main() {
  try {
    sirrel::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The Sirrel cannot run. %s\n", error.what());
    return EXIT_FAILURE;
  }
}
