/*
 * Works the certificate menu by taps and typing, and mails to a server on the same machine. A test
 * opens the menu with some stardust, asks for the form with Ask, fills it with Write and reads the
 * outcome from Send. The amount of the last certificate decides whether the button offers another,
 * so it must change on success and stay as it was on failure. The last two tests check addresses
 * and names without a scene.
 */
#include "game/extras/certificate/certificate.h"

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "game/extras/certificate/certificate_data_dialog.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/scene_flow/loader.h"
#include "support/data_files.h"
#include "support/fingers.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

constexpr const char* kSent = "Email sent successfully.";
constexpr const char* kError = "An error has occured while sending an email. Please try again later.";
constexpr const char* kTooFew = "You don't have enough coins for a certificate";
constexpr const char* kAlready = "You already have the Sirrel Certificate with this coin amount.";
constexpr const char* kGreeting = "You can get your free certificate.";

/// The real menu, worked by fingers and typing.
class CertificateTest : public SceneTest {
 protected:
  // The hook is set through a free function and would otherwise outlast the test that installed
  // it.
  ~CertificateTest() override { SetMailWaitHook({}); }

  // Spreads the total over two levels so that the menu has to add them up: 89 becomes 15 and 74. A
  // total below 15 would make the second part negative.
  static void OpenMenu(int stardust) {
    Data_GameProgress::SetStardustNumber(15, "Scene_Level1");
    Data_GameProgress::SetStardustNumber(stardust - 15, "Scene_Level6");
    OpenScene(Loader::kMenuIndex);
    Pass(1.6f);
  }
  // A closed form is scaled to nothing and not deactivated, so IsActive would not tell.
  static bool FormIsOpen() { return Named("CertificateForm")->LocalScale() != Vec3{0}; }
  static std::string PopUp() { return Named("PopUp")->LocalScale().x > 0 ? The<Text>("PopUp")->text : ""; }

  /// "form", or what the pop-up says.
  static std::string Ask() {
    Tap(Named("CertificateButton"));
    Pass(0.3f);
    return FormIsOpen() ? "form" : PopUp();
  }
  static void Write(const char* field, std::string_view text) {
    Tap(Named(field));
    TypeText(text);
  }
  /// Closes the result again, and returns what it said.
  static std::string Send() {
    Tap(Named("SendIt"));
    // A tap while the send is under way. It must not close the result before it can be read, which
    // would come back as "closed too soon".
    Tap({100, 900});
    EXPECT_TRUE(PassUntil([] { return Named("Result")->IsActive(); }, 3));
    Pass(0.5f);
    std::string message = Named("Result")->IsActive() ? The<Text>("Message")->text : "closed too soon";
    Tap({100, 900});
    Pass(0.3f);
    EXPECT_FALSE(Named("CertificateView")->IsActive() || FormIsOpen());
    return message;
  }
  /// Drawing the full picture takes a while.
  static void UseSmallPictures() { The<CameraCapture>()->width = The<CameraCapture>()->height = 64; }
};

TEST_F(CertificateTest, TheButtonAnswersByTheTotalAndTheLastCertificate) {
  // The form takes a total of at least 90 that also exceeds the last certificate's: 95 after 95 is
  // refused, 96 after 95 is welcome.
  const struct {
    int stardust, last;
    const char *greeting, *answer;
  } cases[] = {{89, 0, "", kTooFew}, {90, 0, kGreeting, "form"}, {95, 95, "", kAlready}, {96, 95, kGreeting, "form"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stardust);
    Data_GameProgress::SetCertificateCoinAmount(each.last);
    OpenMenu(each.stardust);
    EXPECT_EQ(The<Text>("CertificateButton")->text, std::to_string(each.stardust) + " /100");
    EXPECT_EQ(The<Image>("CertificateButton")->color == kWhite, each.stardust >= 90);
    EXPECT_EQ(PopUp(), each.greeting);
    EXPECT_EQ(Ask(), each.answer);
    Pass(2.1f);
    EXPECT_EQ(PopUp(), "");
  }
}

TEST_F(CertificateTest, EverySixthTouchOpensTheFormAnyway) {
  OpenMenu(20);
  for (int touch = 1; touch <= 5; ++touch) EXPECT_EQ(Ask(), kTooFew);
  EXPECT_EQ(Ask(), "form");
  Tap(Named("NotNow"));
  Pass(0.3f);
  // The sixth touch started the count anew, so this one is refused like the first.
  EXPECT_EQ(Ask(), kTooFew);
}

TEST_F(CertificateTest, ArrivesByMailAsItWasSavedAndSoDoesASecond) {
  const LoopbackServer server;
  server.WriteMailSettings();
  OpenMenu(97);
  ASSERT_EQ(Ask(), "form");
  Write("FirstName", "élodie\r\n anna");
  Write("LastName", "žižek");
  Write("Address", "elodie@example");
  Tap(Named("SendIt"));
  Pass(0.5f);
  EXPECT_EQ(Named("InvalidAddress")->LocalScale().y, 1);
  EXPECT_FALSE(Named("CertificateView")->IsActive());

  // Typing nothing just puts the finger back in the field; END then moves the caret behind the
  // address, so that ".test" completes it.
  Write("Address", "");
  TapKey(KeyboardKey::END);
  TypeText(".test");
  // Impatient taps, while the send blocks.
  SetMailWaitHook([taps = 0]() mutable {
    // Stops after three taps, however often the hook is called during the wait.
    if (++taps > 3) return;
    InputFeed::Press(5, {100, 900});
    InputFeed::Lift(5);
  });
  ASSERT_EQ(Send(), kSent);

  const Json mail = server.Received("mail").at(0);
  EXPECT_EQ(mail["recipients"].Items().at(0).Text(), "elodie@example.test");
  EXPECT_EQ(mail["headers"]["subject"].Text(), "Tavrin Certificate");
  EXPECT_EQ(mail["body"].Text(),
            "Dear Élodie Anna  Žižek , \n \nCongratulations! You have been awarded Tavrin Certificate with score of 97 "
            "coins. \nThank you for playing The Sirrel!");
  const std::string picture = DataFile("Certificate.png");
  EXPECT_TRUE(server.ReceivedPicture() == picture);
  // A PNG holds its width as four bytes from offset 16, the highest first. Bytes 18 and 19 are the
  // low half, so 6 and 64 would read as 6 * 256 + 64 = 1600.
  constexpr size_t kWidthsLowBytes = 18;
  EXPECT_GE(
      static_cast<uint8_t>(picture.at(kWidthsLowBytes)) * 256 + static_cast<uint8_t>(picture.at(kWidthsLowBytes + 1)),
      1600);
  EXPECT_GT(picture.size(), 200'000u) << "a blank picture would be far smaller";

  EXPECT_EQ(Ask(), kAlready);
  // The first form took touch 1 and the refusal above touch 2, so the sixth touch opens the form
  // although the amount has not grown.
  for (int touch = 3; touch <= 6; ++touch) Ask();
  ASSERT_EQ(Send(), kSent);
  EXPECT_EQ(server.Received("mail").at(1)["body"].Text(), mail["body"].Text());
  EXPECT_TRUE(server.ReceivedPicture() == DataFile("Certificate.png"));
  EXPECT_NEAR(server.ReceivedPicture().size(), picture.size(), picture.size() * 0.01) << "the sheet is there again";
}

TEST_F(CertificateTest, EveryFailedSendShowsTheErrorAndAllowsAnotherTry) {
  OpenMenu(97);
  UseSmallPictures();
  // Below the total of 97, so the form goes on opening, and not 0, so that a failed send which
  // cleared or raised it would show.
  Data_GameProgress::SetCertificateCoinAmount(91);
  ASSERT_EQ(Ask(), "form");
  Write("Address", "jo@example.test");
  EXPECT_EQ(Send(), kError) << "with no settings";
  // The picture is saved before the mail is tried, and stays there when the mail fails.
  EXPECT_TRUE(HasDataFile("Certificate.png"));

  const struct {
    std::string server;
    bool trusted = true;
    std::string_view password = LoopbackServer::kPassword;
  } cases[] = {
      {"closed"}, {"no-tls"}, {"mail", false}, {"mail", true, "a wrong guess"}, {"wrong-name"}, {"refuses-recipient"},
      {"silent"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.server);
    const LoopbackServer server(each.server);
    server.WriteMailSettings(each.password, each.trusted);
    // The silent server never answers, so its case would otherwise last the whole normal timeout.
    The<UI_Certificate>()->mailSeconds = each.server == "silent" ? 0.3f : kMailTimeoutSeconds;
    ASSERT_EQ(Ask(), "form");
    EXPECT_EQ(Send(), kError);
    EXPECT_EQ(Data_GameProgress::GetCertificateCoinAmount(), 91);
    EXPECT_TRUE(server.Received("mail").empty());
    // Some cases fail before any login, and then there is nothing to check; a login that did
    // arrive must have been encrypted.
    for (const Json& login : server.Received("login")) EXPECT_TRUE(login["encrypted"].Bool());
  }
}

TEST_F(CertificateTest, AnOlderPictureIsNeverMailedInPlaceOfOneThatCouldNotBeSaved) {
  const LoopbackServer server;
  server.WriteMailSettings();
  PutDataFile("Certificate.png", "somebody else's");
  OpenMenu(97);
  UseSmallPictures();
  Ask();
  Write("Address", "jo@example.test");
  Tap(Named("SendIt"));
  {
    // The disk is full just for this block, in which the picture would be saved. Afterwards there
    // is room again, but the older file must still not go out.
    const FullDisk full;
    Pass(1);
  }
  Pass(2);
  EXPECT_EQ(The<Text>("Message")->text, kError);
  EXPECT_TRUE(server.Received("mail").empty());
  EXPECT_EQ(Data_GameProgress::GetCertificateCoinAmount(), 0);
}

TEST(CertificateFormTest, TellsAddressesFromMistakesAndInjections) {
  // The mail, not the form, refuses an address longer than a mailbox may be.
  const std::string overlong = std::string(300, 'a') + "@bc.de";
  const std::string valid[] = {"jo@example.org", "JO.LI+game@MAIL.EXAMPLE.CO.UK", R"("jo, li"@example.org)", overlong};
  // Quotes allow a space or a comma in the name, but no line break or null character. The last
  // entry states its length, 5 for the quoted part and 12 for the rest, since a plain literal
  // would end at the null.
  const std::string invalid[] = {"",
                                 "jo",
                                 ".jo@example.org",
                                 "jo.@example.org",
                                 "j..o@example.org",
                                 "jo@example.o",
                                 "jo@-example.org",
                                 "jo li@example.org",
                                 "jo@example.org, thief@example.org",
                                 "jo@example.org>",
                                 "jo@example.org\n",
                                 "jo@example.org\r\nBcc: thief@example.org",
                                 "\"jo\nRCPT TO:<thief@example.org>\"@example.org",
                                 "\"jo\\\r\"@example.org",
                                 std::string("\"j\0o\"@example.org", 17)};
  for (const std::string& address : valid) EXPECT_TRUE(UI_CertificateDataDialog::IsValidEmail(address)) << address;
  for (const std::string& address : invalid) EXPECT_FALSE(UI_CertificateDataDialog::IsValidEmail(address)) << address;
}

TEST(CertificateFormTest, TidiesNames) {
  // Each word gets a capital and a space after it, so an empty name becomes one space. Other
  // letters keep their case, leading spaces stay, and line breaks vanish without parting the
  // words.
  for (const auto& [typed, tidy] : {std::pair{"anna maria", "Anna Maria "},
                                    {"  jo", "  Jo "},
                                    {"", " "},
                                    {"ömer mcKay", "Ömer McKay "},
                                    {"jo\r\nBcc:", "JoBcc: "}}) {
    EXPECT_EQ(UI_CertificateDataDialog::TidyName(typed), tidy);
  }
}

}  // namespace
}  // namespace sirrel
