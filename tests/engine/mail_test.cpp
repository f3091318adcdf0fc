/*
 * Sends a mail with a picture to a loopback server that can play several kinds of bad server, and
 * compares the result and what the server recorded. The fixture prepares one valid mail, and the
 * tests vary its recipient, the settings or the server. Settings must be written after the server
 * is created and before SendMail. The recorded logins show how far a refused attempt got.
 */
#include "engine/services/mail.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;

class MailTest : public SceneTest {
 protected:
  MailTest() {
    // The odd factor runs through the byte values, zeros and line breaks among them, and i / 251
    // shifts the pattern so that it does not simply repeat every 256 bytes.
    for (int i = 0; i < 300'000; ++i) picture += static_cast<char>(i * 31 + i / 251);
    EXPECT_TRUE(WriteFileAtomically(mail.picturePath, picture));
  }
  // A test's hook refers to a local counter, so it must not outlive that test.
  ~MailTest() override { SetMailWaitHook({}); }

  std::string picture;
  // The body holds what SMTP could mangle: a letter beyond ASCII, lines ending in spaces, a lone
  // dot, which would end the message, and a line that reads like a command. All of it has to
  // arrive as plain text.
  Mail mail{.recipient = "zoe@example.test",
            .subject = "A picture",
            .body = "Dear Zoë, \n \n.\nRCPT TO:<thief@example.test>\nGoodbye",
            .picturePath = DataPath("Picture.png")};
};

TEST_F(MailTest, ArrivesWholeAfterAnEncryptedLogin) {
  const LoopbackServer server;
  server.WriteMailSettings();
  ASSERT_EQ(SendMail(mail), MailResult::SENT);

  EXPECT_TRUE(server.Received("login").at(0)["encrypted"].Bool());
  const Json arrived = server.Received("mail").at(0);
  EXPECT_EQ(arrived["sender"].Text(), LoopbackServer::kSender);
  ASSERT_EQ(arrived["recipients"].Items().size(), 1u);
  EXPECT_EQ(arrived["recipients"].Items()[0].Text(), mail.recipient);
  // The exact list means that a header too many would fail as well as one missing.
  EXPECT_THAT(arrived["headers"].Keys(),
              ElementsAre("content-type", "date", "from", "message-id", "mime-version", "subject", "to"));
  // The default of -1 keeps a missing count from passing as 0 defects.
  EXPECT_EQ(arrived["defects"].Int(-1), 0);
  EXPECT_EQ(arrived["headers"]["subject"].Text(), mail.subject);
  EXPECT_EQ(arrived["body"].Text(), mail.body);
  EXPECT_EQ(arrived["pictureType"].Text(), "image/png");
  EXPECT_EQ(arrived["pictureName"].Text(), "Picture.png");
  EXPECT_EQ(arrived["pictureDisposition"].Text(), "inline");
  EXPECT_TRUE(server.ReceivedPicture() == picture);

  // Inside quotes a comma, a space and an @ are allowed, so this is a single recipient.
  mail.recipient = R"("zoe, at@home"@example.test)";
  ASSERT_EQ(SendMail(mail), MailResult::SENT);
  const Json second = server.Received("mail").at(1);
  EXPECT_EQ(second["recipients"].Items().at(0).Text(), mail.recipient);
  EXPECT_NE(second["headers"]["message-id"].Text(), arrived["headers"]["message-id"].Text());
}

TEST_F(MailTest, EachFailureIsToldAndNoPasswordGoesOutUnprotected) {
  // Cases differ from the defaults only where they say so. The number of logins tells whether the
  // password left at all: it must be 0 without TLS, with an untrusted certificate and with the
  // wrong name, and 1 where the refusal comes at or after the login.
  const struct {
    const char* server;
    MailResult result;
    size_t logins = 0;
    bool trusted = true;
    std::string_view password = LoopbackServer::kPassword;
  } cases[] = {
      {"closed", MailResult::UNREACHABLE},
      {"no-tls", MailResult::NO_TLS},
      {"mail", MailResult::UNTRUSTED_SERVER, 0, false},
      {"wrong-name", MailResult::UNTRUSTED_SERVER},
      {"mail", MailResult::LOGIN_REFUSED, 1, true, "a wrong guess"},
      {"mail", MailResult::NO_SETTINGS, 0, true, ""},
      {"refuses-recipient", MailResult::REFUSED, 1},
  };
  // No settings have been written yet at this point.
  EXPECT_EQ(SendMail(mail), MailResult::NO_SETTINGS);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.server);
    const LoopbackServer server(each.server);
    server.WriteMailSettings(each.password, each.trusted);
    EXPECT_EQ(SendMail(mail), each.result);
    EXPECT_TRUE(server.Received("mail").empty());
    EXPECT_EQ(server.Received("login").size(), each.logins);
    for (const Json& login : server.Received("login")) EXPECT_TRUE(login["encrypted"].Bool());
  }
}

TEST_F(MailTest, GivesUpOnAServerThatFallsSilentAndKeepsTheWindowAliveMeanwhile) {
  for (const char* kind : {"silent", "stalls"}) {
    const LoopbackServer server(kind);
    server.WriteMailSettings();
    int calls = 0;
    SetMailWaitHook([&] { ++calls; });
    EXPECT_EQ(SendMail(mail, 0.7f), MailResult::TIMED_OUT) << kind;
    // More than one call shows that the hook runs repeatedly during the wait, not just once.
    EXPECT_GT(calls, 1);
  }
}

TEST_F(MailTest, RefusesBeforeConnectingWhatIsUnsafe) {
  const LoopbackServer server;
  server.WriteMailSettings();
  // Line breaks, a second recipient, a closing bracket and a zero byte could each change the
  // command the address is put into. The explicit length of 16 keeps the text after the zero byte,
  // and the long address comes to 250 + 5 = 255 characters.
  const std::string addresses[] = {
      "a@example.test\r\nBcc: b@example.test",
      "a@example.test\n",
      "\"a\nDATA\"@example.test",
      "a@example.test, b@example.test",
      "a@example.test> SIZE=1",
      "\"a> <b\"@example.test",
      std::string("a\0b@example.test", 16),
      std::string(250, 'a') + "@b.cd",
      "",
  };
  for (const std::string& address : addresses) {
    EXPECT_EQ(SendMail({address, mail.subject, mail.body, mail.picturePath}), MailResult::BAD_MESSAGE) << address;
  }
  EXPECT_EQ(SendMail({mail.recipient, "Hello\r\nBcc: b@example.test", "", mail.picturePath}), MailResult::BAD_MESSAGE);
  EXPECT_EQ(SendMail({mail.recipient, mail.subject, "", DataPath("Missing.png")}), MailResult::BAD_MESSAGE);
  // The first mode lets the group read the password file and the second everyone else; either
  // alone must be enough to refuse.
  for (const mode_t mode : {0640, 0604}) {
    chmod(DataPath("settings.json").c_str(), mode);
    EXPECT_EQ(SendMail(mail), MailResult::EXPOSED_PASSWORD);
  }
  EXPECT_TRUE(server.Received("login").empty());
}

}  // namespace
}  // namespace sirrel
