/*
 * Builds paths below one folder, which is kept in a file-wide string.
 */
#include "engine/storage/data_folder.h"

namespace sirrel {
namespace {

std::string dataFolder;

}  // namespace

void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

std::string DataPath(std::string_view name) {
  // This is not a directory, so opening a path below it fails.
  std::string path = dataFolder.empty() ? "/dev/null" : dataFolder;
  if (!path.ends_with('/')) path += '/';
  return path.append(name.starts_with('/') ? name.substr(1) : name);
}

}  // namespace sirrel
