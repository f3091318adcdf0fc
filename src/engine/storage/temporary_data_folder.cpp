/*
 * Creates a uniquely named folder in the system's temporary folder and points the data folder at
 * it for the lifetime of the object.
 */
#include "engine/storage/temporary_data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/storage/data_folder.h"

namespace sirrel {

TemporaryDataFolder::TemporaryDataFolder() : path(std::filesystem::temp_directory_path() / "sirrel-data-XXXXXX") {
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Could not make a folder like " + path);
  SetDataFolder(path);
}

TemporaryDataFolder::~TemporaryDataFolder() {
  SetDataFolder("");
  // Taking an error code keeps remove_all from throwing file errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace sirrel
