#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace sirrel {

/// Another program, which ends with this object or this process at the latest.
class Process {
 public:
  /// Both of its output streams go to `outputFile`.
  Process(const std::vector<std::string>& command, const std::string& outputFile);
  Process(const Process&) = delete;
  ~Process();

  bool IsRunning();
  /// Waits for its end. A signal gives 128 and its number.
  int ExitStatus();
  /// Asks it to end.
  void Terminate();
  std::string Output() const;

 private:
  void Reap(int options);

  std::string outputFile;
  pid_t id;
  std::optional<int> status;
};

}  // namespace sirrel
