/*
 * Runs a Python script as a child process and talks to it over a socket pair and a temporary
 * folder. The constructor returns only when the child has sent its port, so the settings written
 * afterwards can name it. What the server receives is read back from files in the folder, which
 * lives as long as this object.
 */
#include "support/loopback_server.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

namespace fs = std::filesystem;

void WriteSettings(const std::string& json) {
  const std::string path = DataPath("settings.json");
  std::ofstream(path) << json;
  chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

}  // namespace

// `mkdtemp` replaces the six X's in place, so `folder` then holds the real name.
LoopbackServer::LoopbackServer(const std::string& kind) : folder(fs::temp_directory_path() / "sirrel-server-XXXXXX") {
  int ends[2];
  if (!mkdtemp(folder.data()) || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("No room for a loopback server");
  }
  // Found from the test binary's own location, so the working directory does not matter.
  const std::string script =
      fs::read_symlink("/proc/self/exe").parent_path() / SIRREL_TESTS_FOLDER / "support/loopback_server.py";
  const char* arguments[] = {"/usr/bin/python3", "-B", script.c_str(), kind.c_str(), folder.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lose the close-on-exec flag, while both original ends close in the child. Were
  // the child to keep `ends[0]`, it would never see its input end.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy closed, a child that dies early ends the read below instead of leaving it
  // waiting.
  close(ends[1]);
  lifeline = ends[0];

  // Builds the number digit by digit: "8025" gives 8, 80, 802, 8025. If the child ends without a
  // word, the port stays 0.
  for (char digit = 0; read(lifeline, &digit, 1) == 1 && digit != '\n';) port = port * 10 + (digit - '0');
  if (port == 0) throw std::runtime_error("The loopback server did not start");
}

// Closing comes first because `waitpid` blocks until the child has ended, and the folder goes last
// because the child may write to it until then.
LoopbackServer::~LoopbackServer() {
  close(lifeline);
  waitpid(process, nullptr, 0);
  fs::remove_all(folder);
}

void LoopbackServer::WriteMailSettings(std::string_view password, bool trustCertificate) const {
  const std::string trust = trustCertificate ? R"(, "caFile": )" + JsonQuoted(folder + "/certificate.pem") : "";
  WriteSettings(R"({"mail": {"host": "127.0.0.1", "port": )" + std::to_string(port) + R"(, "sender": )" +
                JsonQuoted(kSender) + R"(, "password": )" + JsonQuoted(password) + trust + "}}");
}

void LoopbackServer::WriteAnalyticsSettings() const {
  WriteSettings(R"({"analytics": {"endpoint": "http://127.0.0.1:)" + std::to_string(port) + R"(/events"}})");
}

// Without a log file the loop does not run, and the result is empty.
std::vector<Json> LoopbackServer::Received(std::string_view what) const {
  std::vector<Json> records;
  std::ifstream log(folder + "/received.jsonl");
  for (std::string line; std::getline(log, line);) {
    if (const Json record = Json::Parse(line); record["what"].Text() == what) records.push_back(record);
  }
  return records;
}

std::string LoopbackServer::ReceivedPicture() const { return ReadFile(folder + "/picture", SIZE_MAX).bytes; }

}  // namespace sirrel
