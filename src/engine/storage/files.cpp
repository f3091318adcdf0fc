/*
 * Wraps POSIX file calls, with OpenFile owning each descriptor until its function returns. Failed
 * calls are reported as a status, false or 0. A replacement is written beside the old file,
 * synced, renamed over it and recorded by syncing the folder, and its promise rests on that order.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace sirrel {
namespace {

/// A file descriptor that closes itself.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }

  bool IsOpen() const { return descriptor >= 0; }
  bool Describe(struct stat& facts) const { return fstat(descriptor, &facts) == 0; }
  bool Sync() const { return fsync(descriptor) == 0; }
  bool Read(std::string& bytes) const { return TransferAll(read, bytes.data(), bytes.size()); }
  bool Write(std::string_view bytes) const { return TransferAll(write, bytes.data(), bytes.size()); }

 private:
  // One call may move fewer bytes than asked for, so this goes on until all are done. A signal
  // only repeats the call; a count of 0, as when a file has shrunk since it was measured, is a
  // failure.
  bool TransferAll(auto transfer, auto* data, size_t size) const {
    for (size_t done = 0; done < size;) {
      const ssize_t count = transfer(descriptor, data + done, size - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      done += count;
    }
    return true;
  }

  int descriptor;
};

/// A rename outlasts a power cut only once the folder that records it is synced.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The slash is kept, so that "/a" leads to "/" and not to an empty path.
  const OpenFile folder(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Sync();
}

}  // namespace

FileContents ReadFile(const std::string& path, size_t maxBytes) {
  FileContents contents;
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);  // A pipe in the file's place must not hang the game.
  // ENOTDIR counts as missing too; it is what a path from DataPath gives before a folder is
  // chosen.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return contents;

  contents.status = FileContents::UNREADABLE;
  struct stat facts {};
  if (!file.IsOpen() || !file.Describe(facts)) return contents;
  // The length is checked before the memory for it is taken.
  if (!S_ISREG(facts.st_mode) || static_cast<size_t>(facts.st_size) > maxBytes) return contents;

  std::string bytes(facts.st_size, '\0');
  if (!file.Read(bytes)) return contents;
  // The mode comes from the open descriptor, so it describes the very file that was read: 0640
  // sets the flag and 0600 does not.
  return {FileContents::READ, std::move(bytes), (facts.st_mode & (S_IRGRP | S_IROTH)) != 0};
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // In the same folder the rename stays within one file system, which it needs to work.
  const std::string temporary = path + ".new";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // Each step runs only if the one before succeeded, so the old file is not replaced until the new
  // bytes are synced.
  if (file.IsOpen() && file.Write(bytes) && file.Sync() && std::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);
    return true;
  }
  // Copied first, because later calls may change errno.
  const std::string reason = std::strerror(errno);
  LogError("Could not write " + path + ": " + reason);
  RemoveFile(temporary);
  return false;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
  return file.IsOpen() && file.Write(bytes);
}

size_t FileSize(const std::string& path) {
  struct stat facts {};
  return stat(path.c_str(), &facts) == 0 ? facts.st_size : 0;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

void SetAsideAsDamaged(const std::string& path) {
  // A file set aside earlier under the same name is replaced.
  const bool moved = std::rename(path.c_str(), (path + ".damaged").c_str()) == 0;
  LogError(path + (moved ? " is damaged and has been set aside" : " is damaged and could not be set aside"));
}

}  // namespace sirrel
