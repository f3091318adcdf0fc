/*
 * Sends one mail with a text and a PNG picture over SMTP, using the account from the deployment
 * settings. `SendMail` checks the account, then the message, then reads the picture, and only
 * after that opens a transfer. The transfer runs on a second thread while the calling thread polls
 * it, runs the wait hook and enforces the deadline. Failures are logged and returned as a
 * `MailResult`.
 */
#include "engine/services/mail.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <random>

#include "engine/core/log.h"
#include "engine/services/pattern.h"
#include "engine/services/transfer.h"
#include "engine/services/utf8.h"
#include "engine/storage/deployment_settings.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

constexpr int kDefaultPort = 587;
constexpr int kImplicitTlsPort = 465;
constexpr size_t kMaxAddressBytes = 254;
constexpr size_t kMaxPictureBytes = 24 << 20;
// The calling thread wakes this often, which also bounds how late a passed deadline is noticed,
// apart from the time the hook takes.
constexpr std::chrono::milliseconds kHookInterval{16};

std::function<void()> waitHook;

/// The mail account of the deployment settings.
struct Account {
  explicit Account(const Json& mail)
      : host(mail["host"].Text()),
        port(mail["port"].Int(kDefaultPort)),
        sender(mail["sender"].Text()),
        password(mail["password"].Text()),
        caFile(mail["caFile"].Text()) {}

  std::string host;
  int port;
  std::string sender;
  std::string password;
  std::string caFile;
};

/// Whether `address` is exactly one mailbox wherever it is put: in a header or between a command's angle brackets.
bool IsOneMailbox(std::string_view address) {
  // The part before the '@' is either quoted, where spaces and commas may stand, or a plain run
  // without characters that separate addresses. So "a,b@host" fails, while the same with quotes
  // around a,b passes.
  static const Pattern mailbox(R"re(("([^"\\<>]|\\["\\])*"|[^\s"\\<>(),:;@\[\]]+)@[\w.-]+)re");
  return address.size() <= kMaxAddressBytes && !HasControlCharacters(address) && mailbox.Matches(address);
}

bool IsComplete(const Account& account) {
  // Takes a name, a dotted number or an IPv6 address in brackets. Characters such as '/' or '@',
  // which would change the meaning of the URL built from it, do not pass.
  static const Pattern host(R"([\w.-]+|\[[0-9a-fA-F:]+\])");
  return host.Matches(account.host) && IsOneMailbox(account.sender) && !account.password.empty();
}

std::string UrlOf(const Account& account) {
  // Port 465 speaks TLS from the first byte. Other ports start in plain text and are upgraded,
  // which `LogIn` makes compulsory.
  const std::string scheme = account.port == kImplicitTlsPort ? "smtps://" : "smtp://";
  // The path is the name to greet the server with, which would otherwise be that of the player's computer.
  return scheme + account.host + ":" + std::to_string(account.port) + "/localhost";
}

/// Spelled out here, because strftime would name the days in the player's language.
std::string DateNow() {
  constexpr std::array kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  // `tm_year` counts from 1900 and `tm_mon` from 0, so the month indexes the table directly. The
  // fixed +0000 is right because the time was split as UTC.
  std::snprintf(text, sizeof text, "%s, %02d %s %d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string NewMessageId(const std::string& sender) {
  std::random_device chance;
  const std::string unique = std::to_string(chance()) + "." + std::to_string(chance());
  // `rfind` is needed because a quoted name may itself contain an '@'. The sender must have passed
  // `IsOneMailbox`, as `substr` would throw without one.
  return "<" + std::to_string(std::time(nullptr)) + "." + unique + sender.substr(sender.rfind('@')) + ">";
}

// Expects bare '\n' line ends; one that already has a '\r' before it would get a second.
std::string WithMailLineEnds(std::string_view text) {
  std::string converted;
  for (const char character : text) {
    if (character == '\n') converted += '\r';
    converted += character;
  }
  return converted;
}

void AddPart(Transfer& transfer, std::string_view bytes, const std::vector<std::string>& headers) {
  curl_mimepart* part = transfer.AddPart();
  // libcurl copies the bytes here, so the caller may pass a temporary, as `Compose` does with the
  // converted body.
  curl_mime_data(part, bytes.data(), bytes.size());
  curl_mime_encoder(part, "base64");
  curl_mime_headers(part, transfer.List(headers), /*take_ownership=*/0);
}

// Puts its arguments into headers as they are, so `SendMail` must have checked the addresses, the
// subject and the picture name before.
void Compose(Transfer& transfer, const Mail& mail, const std::string& sender, const std::string& pictureName,
             std::string_view picture) {
  transfer.Set(CURLOPT_MAIL_FROM, ("<" + sender + ">").c_str());
  transfer.Set(CURLOPT_MAIL_RCPT, transfer.List({"<" + mail.recipient + ">"}));
  transfer.Set(CURLOPT_HTTPHEADER,
               transfer.List({"Date: " + DateNow(), "From: <" + sender + ">", "To: <" + mail.recipient + ">",
                              "Message-ID: " + NewMessageId(sender), "Subject: " + mail.subject}));
  AddPart(transfer, WithMailLineEnds(mail.body), {"Content-Type: text/plain; charset=utf-8"});
  AddPart(transfer, picture,
          {"Content-Type: image/png; name=\"" + pictureName + "\"",
           "Content-Disposition: inline; filename=\"" + pictureName + "\""});
}

void LogIn(Transfer& transfer, const Account& account) {
  // With this setting libcurl gives up if the server offers no TLS, before the password is sent.
  transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!account.caFile.empty()) transfer.Set(CURLOPT_CAINFO, account.caFile.c_str());
  transfer.Set(CURLOPT_USERNAME, account.sender.c_str());
  transfer.Set(CURLOPT_PASSWORD, account.password.c_str());
}

CURLcode PerformWhileWaiting(Transfer& transfer, float timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // The task uses `transfer` by reference, which holds because the function does not return before
  // the task has ended.
  auto performing = std::async(std::launch::async, [&] { return transfer.Perform(); });
  bool late = false;
  // The hook runs on the calling thread between polls. Once the deadline has passed, `CutOff` is
  // repeated each round until the transfer gives in.
  while (performing.wait_for(kHookInterval) != std::future_status::ready) {
    late = std::chrono::steady_clock::now() >= deadline;
    if (late) transfer.CutOff();
    if (waitHook) waitHook();
  }
  const CURLcode code = performing.get();
  // A transfer that was cut off reports some other error, which is turned into a timeout here. One
  // that still succeeded after the deadline counts as sent.
  return late && code != CURLE_OK ? CURLE_OPERATION_TIMEDOUT : code;
}

MailResult ResultOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return MailResult::SENT;
    // The URL is made from the account's host and port, so a malformed one points to the settings.
    case CURLE_URL_MALFORMAT: return MailResult::NO_SETTINGS;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return MailResult::UNREACHABLE;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR: return MailResult::NO_TLS;
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_PEER_FAILED_VERIFICATION: return MailResult::UNTRUSTED_SERVER;
    case CURLE_LOGIN_DENIED: return MailResult::LOGIN_REFUSED;
    case CURLE_OPERATION_TIMEDOUT: return MailResult::TIMED_OUT;
    default: return MailResult::REFUSED;
  }
}

MailResult Failure(MailResult result, const std::string& reason) {
  LogError("The mail was not sent: " + reason);
  return result;
}

}  // namespace

MailResult SendMail(const Mail& mail, float timeoutSeconds) {
  const DeploymentSettings settings = DeploymentSettings::Read();
  const Account account(settings.values["mail"]);
  if (!IsComplete(account)) return Failure(MailResult::NO_SETTINGS, "settings.json holds no complete mail account");
  if (settings.readableByOthers) {
    return Failure(MailResult::EXPOSED_PASSWORD, "other users can read settings.json; chmod 600 mends that");
  }

  // Only printable ASCII from space to '~', so a subject cannot contain a line break and start a
  // header of its own. An empty subject passes.
  static const Pattern plainLine("[ -~]*");
  static const Pattern plainName(R"([\w .-]+)");
  // A path without '/' is taken whole, since npos + 1 is 0. A path ending in '/' gives an empty
  // name, which `plainName` turns down.
  const std::string pictureName = mail.picturePath.substr(mail.picturePath.rfind('/') + 1);
  if (!IsOneMailbox(mail.recipient) || !plainLine.Matches(mail.subject) || !plainName.Matches(pictureName)) {
    return Failure(MailResult::BAD_MESSAGE, "its address, subject or picture name does not fit in a header");
  }
  const FileContents picture = ReadFile(mail.picturePath, kMaxPictureBytes);
  if (picture.bytes.empty()) return Failure(MailResult::BAD_MESSAGE, "cannot read " + mail.picturePath);

  Transfer transfer(UrlOf(account), "smtp,smtps", timeoutSeconds);
  LogIn(transfer, account);
  Compose(transfer, mail, account.sender, pictureName, picture.bytes);
  const CURLcode code = PerformWhileWaiting(transfer, timeoutSeconds);
  return code == CURLE_OK ? MailResult::SENT : Failure(ResultOf(code), curl_easy_strerror(code));
}

// An empty function switches the hook off.
void SetMailWaitHook(std::function<void()> hook) { waitHook = std::move(hook); }

}  // namespace sirrel
