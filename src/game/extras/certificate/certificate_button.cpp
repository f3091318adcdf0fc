/*
 * Decides what a touch on the certificate button does, from the stardust total read once on
 * waking. Too few coins, or no more than the last certificate's amount, bring a pop-up; otherwise
 * the form opens. Both windows stay active and are shown and hidden by their scale alone.
 */
#include "game/extras/certificate/certificate_button.h"

#include "game/game_state/game_progress.h"

namespace sirrel {
namespace {

/// A hidden shortcut: every so many touches open the form whatever the total.
constexpr int kShortcutTouches = 6;

}  // namespace

REGISTER(Button_CertificateActivator)

void Button_CertificateActivator::Woken() {
  coinCount = Data_GameProgress::GetTotalCollectedStardustNumber();
  coinNumTxt->text = std::to_string(coinCount) + " /" + std::to_string(maxCoinCount);
  denyDialog->SetLocalScale(Vec3{0});
  sirrelCertificateDialog->SetLocalScale(Vec3{0});
  CheckIfEnoughCertificateCoin();
}

void Button_CertificateActivator::CheckIfEnoughCertificateCoin() {
  // With a maxCoinCount of 100, 90 coins are enough and 89 are not; a total of zero is never
  // ready.
  buttonBG->color = IsReady() ? activeColor : inactiveColor;
  if (!IsReady() || !HasNewCoins()) return;
  PopUp("You can get your free certificate.");
  Data_GameProgress::SetDontShowCertificateInputDialog();
}

bool Button_CertificateActivator::HasNewCoins() const {
  return coinCount > Data_GameProgress::GetCertificateCoinAmount();
}

void Button_CertificateActivator::OnTouched() {
  // Every touch counts, including those answered by a pop-up or the form, and the sixth skips both
  // checks below.
  if (++counter == kShortcutTouches) {
    counter = 0;
    OpenDialog(Ease::OUT_BACK);
  } else if (!IsReady()) {
    PopUp("You don't have enough coins for a certificate");
  } else if (!HasNewCoins()) {
    PopUp("You already have the Sirrel Certificate with this coin amount.");
  } else {
    OpenDialog(Ease::OUT_QUAD);
  }
}

void Button_CertificateActivator::OpenDialog(Ease ease) {
  Tween(sirrelCertificateDialog).ScaleTo(Vec3{1}, {.seconds = 0.25f, .ease = ease});
}

void Button_CertificateActivator::PopUp(const std::string& words) {
  denyText->text = words;
  const auto scaleDown = [this] {
    Tween(denyDialog).ScaleTo(Vec3{0}, {.seconds = 0.5f, .delay = 1.5f, .ease = Ease::IN_BACK});
  };
  // The last message's closing must not cut this one short.
  Tween(denyDialog).Stop();
  // Grows for 0.25 seconds, then scaleDown waits 1.5 and shrinks for 0.5, so a message is gone
  // after about 2.25 seconds.
  Tween(denyDialog).ScaleTo(Vec3{1}, {.seconds = 0.25f, .ease = Ease::OUT_BACK, .done = scaleDown});
}

}  // namespace sirrel
