#pragma once

#include <string>

namespace sirrel {

/// Makes a new, empty folder the data folder, and removes it again: tests and tools leave the player's files alone.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  ~TemporaryDataFolder();

 private:
  std::string path;
};

}  // namespace sirrel
