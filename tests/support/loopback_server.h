#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace sirrel {

/// A real server on 127.0.0.1 for the length of a test. Its kinds:
/// - "mail": SMTP with STARTTLS and login.
/// - "no-tls", "wrong-name", "refuses-recipient", "stalls" (at the end of the message): the same with that fault.
/// - "http": takes posts.
/// - "silent": accepts connections and says nothing. "closed": refuses them.
class LoopbackServer {
 public:
  static constexpr std::string_view kSender = "post@tavrin.test";
  static constexpr std::string_view kPassword = "moth and lantern";

  explicit LoopbackServer(const std::string& kind = "mail");
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// These write settings.json in the data folder, readable by its owner alone.
  void WriteMailSettings(std::string_view password = kPassword, bool trustCertificate = true) const;
  void WriteAnalyticsSettings() const;

  /// The records of one sort so far:
  /// - "login": encrypted
  /// - "mail": sender, recipients, headers (lower case), defects, body, pictureType, pictureName, pictureDisposition
  /// - "post": body
  std::vector<Json> Received(std::string_view what) const;
  /// The bytes of the picture in the last mail.
  std::string ReceivedPicture() const;

 private:
  std::string folder;
  pid_t process = 0;
  int lifeline = -1;  // The server's standard input: it ends when this closes, even if the test crashes.
  int port = 0;
};

}  // namespace sirrel
