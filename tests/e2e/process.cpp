/*
 * Forks and runs a command with its output in a file, and keeps its exit status. All waiting goes
 * through Reap, because the system hands out the status of a child only once.
 */
#include "e2e/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/storage/files.h"

namespace sirrel {

Process::Process(const std::vector<std::string>& command, const std::string& outputFile) : outputFile(outputFile) {
  // The extra element stays null, which execvp needs as the end of the list.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());
  id = fork();
  if (id < 0) throw std::runtime_error("Cannot start " + command[0]);
  if (id > 0) return;
  // Holds even if the tests are killed and no destructor runs.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if execvp fails. Unlike exit, it does not flush buffers copied from the parent.
  _exit(127);
}

Process::~Process() {
  Terminate();
  // One that hangs must not hang the tests too.
  for (int tenths = 0; tenths < 100 && IsRunning(); ++tenths) usleep(100'000);
  if (IsRunning()) kill(id, SIGKILL);
  ExitStatus();
}

void Process::Reap(int options) {
  int raw = 0;
  // A program killed by SIGKILL, which is 9, gives 137.
  if (!status && waitpid(id, &raw, options) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

bool Process::IsRunning() {
  Reap(WNOHANG);
  return !status;
}

int Process::ExitStatus() {
  Reap(0);
  return status.value_or(-1);
}

void Process::Terminate() {
  if (IsRunning()) kill(id, SIGTERM);
}

std::string Process::Output() const { return ReadFile(outputFile, SIZE_MAX).bytes; }

}  // namespace sirrel
