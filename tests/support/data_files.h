#pragma once

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace sirrel {

/// The bytes of a file in the data folder; none if it is missing.
inline std::string DataFile(const std::string& name) { return ReadFile(DataPath(name), SIZE_MAX).bytes; }
inline bool HasDataFile(const std::string& name) { return ReadFile(DataPath(name), 0).status != FileContents::MISSING; }
inline void PutDataFile(const std::string& name, const std::string& bytes) { std::ofstream(DataPath(name)) << bytes; }

/// While one exists, writing any file fails after its first few bytes. Unlike permissions, this binds root too.
class FullDisk {
 public:
  FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{2, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  void (*handler)(int);
  rlimit before{};
};

}  // namespace sirrel
