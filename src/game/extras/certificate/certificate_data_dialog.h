#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/input_field.h"
#include "game/game_state/menus/are_you_sure.h"

namespace sirrel {

/// The form that takes the player's name and address, and hands on to the certificate's view.
class UI_CertificateDataDialog : public Behaviour, public IAreYouSureObject {
 public:
  Ref<InputField> plyName;
  Ref<InputField> lastName;
  Ref<InputField> email;
  /// Closed by being scaled to nothing.
  Ref<Object> certificateWindow;
  /// The view.
  Ref<Object> certificate;
  /// Shown by its height.
  Ref<Object> invalidEmail;
  Ref<Text> scoreText;
  SETTINGS(plyName, lastName, email, certificateWindow, certificate, invalidEmail, scoreText)
  OPERATIONS(PressedYes, PressedNo)

  void PressedYes() override;
  void PressedNo() override { Close(0.2f); }

  static bool IsValidEmail(std::string_view address);
  /// Each word with a capital and a space after it.
  static std::string TidyName(std::string_view typed);

 private:
  void Enabled() override;
  bool ValidateEmail() const { return IsValidEmail(email->Value()); }
  void UpdateName();
  void ShowInvalidEmail();
  void Close(float seconds);
};

}  // namespace sirrel
