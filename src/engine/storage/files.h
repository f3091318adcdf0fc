#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sirrel {

/// What came of reading a file whole.
struct FileContents {
  enum Status { READ, MISSING, UNREADABLE };

  Status status = MISSING;
  std::string bytes;
  bool readableByOthers = false;  ///< The file's group or all users may read it.
};

/// Reads a regular file. One that is longer than `maxBytes` is unreadable.
FileContents ReadFile(const std::string& path, size_t maxBytes);

/// Replaces a file so that, whenever the program or the power stops, it holds the old bytes or the new ones.
/// A failure is logged and leaves the old file as it was.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Adds to the end of a file, which is created if need be. Nothing is synced, so this suits logs and not saves.
[[nodiscard]] bool AppendToFile(const std::string& path, std::string_view bytes);

/// The length of a file; 0 when there is none.
size_t FileSize(const std::string& path);

/// Whether there was a file and it is now gone.
bool RemoveFile(const std::string& path);

/// Renames a file that makes no sense to NAME.damaged, where it is out of the way but can still be rescued.
void SetAsideAsDamaged(const std::string& path);

}  // namespace sirrel
