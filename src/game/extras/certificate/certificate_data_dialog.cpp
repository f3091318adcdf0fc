#include "game/extras/certificate/certificate_data_dialog.h"

#include "engine/services/pattern.h"
#include "engine/services/utf8.h"
#include "game/game_state/game_progress.h"

namespace sirrel {
namespace {

Pattern CreateValidEmailRegex() {
  const std::string localPart =
      R"re(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.))re";
  const std::string domain = R"re([a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)re";
  return Pattern(localPart + "@" + domain, Pattern::IGNORE_CASE);
}

}  // namespace

REGISTER(UI_CertificateDataDialog)

bool UI_CertificateDataDialog::IsValidEmail(std::string_view address) {
  // The pattern lets a line break through in quotes, where it would begin a header or a command of its own.
  return !HasControlCharacters(address) && CreateValidEmailRegex().Matches(address);
}

std::string UI_CertificateDataDialog::TidyName(std::string_view typed) {
  // A pasted line break or tab would break the name's one line on the certificate and in the mail's greeting.
  const std::string name = WithoutControlCharacters(typed);
  std::string tidy;
  for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = name.find(' ', start);
    tidy += Capitalised(name.substr(start, end - start)) + " ";
  }
  return tidy;
}

void UI_CertificateDataDialog::Enabled() {
  scoreText->text = std::to_string(Data_GameProgress::GetTotalCollectedStardustNumber());
}

void UI_CertificateDataDialog::PressedYes() {
  if (!ValidateEmail()) return ShowInvalidEmail();
  UpdateName();
  certificate->SetActive(true);
  Close(0.5f);
}

void UI_CertificateDataDialog::UpdateName() {
  for (const Ref<InputField>& field : {plyName, lastName}) {
    // The space that an earlier try left at the end would grow by one each time.
    const std::string& typed = field->Value();
    field->SetValue(TidyName(typed.substr(0, typed.find_last_not_of(' ') + 1)));
  }
}

void UI_CertificateDataDialog::ShowInvalidEmail() {
  const auto toZero = [this] {
    Tween(invalidEmail).ScaleTo(Axes{.y = 0}, {.seconds = 0.2f, .delay = 1.5f, .ease = Ease::IN_BACK});
  };
  Tween(invalidEmail).ScaleTo(Axes{.y = 1}, {.seconds = 0.2f, .ease = Ease::IN_BACK, .done = toZero});
}

void UI_CertificateDataDialog::Close(float seconds) {
  InputField::DropFocus();
  Tween(certificateWindow).ScaleTo(Vec3{0}, {.seconds = seconds, .ease = Ease::IN_QUAD});
}

}  // namespace sirrel
