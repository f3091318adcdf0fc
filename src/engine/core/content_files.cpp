/*
 * Finds the content folder once, on first use, and resolves every relative name against it.
 * Reading and listing both go through ContentPath, so they see the same tree. Failures come back
 * as an absent value or an empty list.
 */
#include "engine/core/content_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sirrel {
namespace {

namespace fs = std::filesystem;

fs::path FindContentFolder() {
  std::error_code ignored;
  // Two steps up from the executable: /opt/game/bin/play gives /opt/game, then share/sirrel below
  // it if that exists, else content.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  const fs::path installed = prefix / "share" / "sirrel";
  return fs::exists(installed, ignored) ? installed : prefix / "content";
}

}  // namespace

std::string ContentPath(std::string_view relative) {
  static const fs::path folder = FindContentFolder();
  return folder / relative;
}

bool ContentExists(std::string_view relative) {
  std::error_code ignored;
  return fs::is_regular_file(ContentPath(relative), ignored);
}

std::optional<std::string> ReadContent(std::string_view relative) {
  if (!ContentExists(relative)) return std::nullopt;
  const std::ifstream file(ContentPath(relative), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ListContent(std::string_view folder) {
  const fs::path root = ContentPath(folder);
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
    // Subfolders stay in the name, so a/b.yaml is listed as a/b.
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(names);
  return names;
}

}  // namespace sirrel
