#include "game/extras/certificate/certificate.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas_group.h"
#include "game/game_state/game_progress.h"

namespace sirrel {

REGISTER(UI_Certificate)

void UI_Certificate::Enabled() {
  playerNameCertUI->text = playerNameCertificate->text = playerName->text + " " + lastName->text;
  playerScoreCertUI->text = playerScoreCertificate->text = score->text;
  // Every closing switches it off, so without this a second certificate would capture an empty picture.
  realCertificate->SetActive(true);
  StartRoutine(_Present());
}

Routine UI_Certificate::_Present() {
  const int lastAmount = Data_GameProgress::GetCertificateCoinAmount();
  Data_GameProgress::SetCertificateCoinAmount(std::atoi(score->text.c_str()));
  ShowBackground(true);
  co_await Fade(0, 1, 0.1f);

  co_await Seconds(0.5f);
  const std::string path = DataPath("Certificate.png");
  const bool captured = screenshot->Save(path);
  co_await Seconds(2);

  // Without a new picture, the file may hold somebody else's.
  const bool sent = captured && SendEmail(path);
  // A mail that never came would otherwise leave the button saying that the player already has this certificate.
  if (!sent) Data_GameProgress::SetCertificateCoinAmount(lastAmount);
  emailNotificationText->text =
      sent ? "Email sent successfully." : "An error has occured while sending an email. Please try again later.";
  savedText->text = captured ? "Saved as " + path : "";
  co_await _WaitForClick();

  ShowBackground(false);
  realCertificate->SetActive(false);
  co_await Fade(1, 0, 0.2f);
  object->SetActive(false);
}

bool UI_Certificate::SendEmail(const std::string& path) const {
  const std::string body = "Dear " + playerName->text + " " + lastName->text +
                           ", \n \nCongratulations! You have been awarded Tavrin Certificate with score of " +
                           score->text + " coins. \nThank you for playing The Sirrel!";
  const Mail mail{.recipient = email->text, .subject = "Tavrin Certificate", .body = body, .picturePath = path};
  return SendMail(mail, mailSeconds) == MailResult::SENT;
}

Routine UI_Certificate::_WaitForClick() {
  emailSendError->SetActive(true);
  // Taps made while the send blocked arrive in the next ticks, and are no answer to the result.
  co_await NextFrame();
  co_await Until([] { return !Input::PointerPressed() && !Input::PointerHeld() && !Input::PointerReleased(); });
  co_await Until(Input::PointerPressed);
  emailSendError->SetActive(false);
}

Routine UI_Certificate::Fade(float from, float to, float seconds) {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  group->alpha = from;
  Tween().Value(from, to, [group](float alpha) { group->alpha = alpha; }, {.seconds = seconds, .ease = Ease::LINEAR});
  co_await Until([this] { return !Tween().IsRunning(); });
}

void UI_Certificate::ShowBackground(bool shown) {
  certificateBG->blocksTouches = shown;
  Tween(certificateBG->object).FadeTo(shown ? 1 : 0, {.seconds = 0.1f, .ease = Ease::LINEAR});
}

}  // namespace sirrel
