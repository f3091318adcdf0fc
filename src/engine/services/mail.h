#pragma once

#include <functional>
#include <string>

namespace sirrel {

/// A message with one picture, for one person.
struct Mail {
  std::string recipient;
  std::string subject;      ///< One line of ASCII.
  std::string body;         ///< Plain UTF-8 text, with \n between lines.
  std::string picturePath;  ///< A PNG file, shown inline under its file name.
};

/// How a send ended.
enum class MailResult {
  SENT,
  NO_SETTINGS,
  EXPOSED_PASSWORD,  ///< Other users can read settings.json.
  BAD_MESSAGE,       ///< An address or subject that could be taken for more than it is, or no picture.
  UNREACHABLE,
  NO_TLS,
  UNTRUSTED_SERVER,
  LOGIN_REFUSED,
  REFUSED,
  TIMED_OUT,
};

inline constexpr float kMailTimeoutSeconds = 15;

/// Sends over SMTP with the account under "mail" in settings.json: "host", "sender", "password", and optionally "port"
/// (587) and "caFile". Nothing of the account leaves before TLS is up and the server is verified. Blocks until done.
[[nodiscard]] MailResult SendMail(const Mail& mail, float timeoutSeconds = kMailTimeoutSeconds);

/// Sets what the sending thread does, many times a second, while SendMail blocks it: the window stays alive by this.
void SetMailWaitHook(std::function<void()> hook);

}  // namespace sirrel
