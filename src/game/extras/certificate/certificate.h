#pragma once

#include "engine/graphics/camera_capture.h"
#include "engine/scene/behaviour.h"
#include "engine/services/mail.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sirrel {

/// The certificate's view. Each time it is activated it fills the certificate in, saves a picture of it, mails that
/// and shows how it went until a tap. Its object carries a `CanvasGroup`.
class UI_Certificate : public Behaviour {
 public:
  Ref<CameraCapture> screenshot;
  /// The copy in the world, before the capture's camera, and its texts.
  Ref<Object> realCertificate;
  Ref<Text> playerNameCertificate;
  Ref<Text> playerScoreCertificate;
  /// The copy on the screen, and what lies behind it.
  Ref<Text> playerNameCertUI;
  Ref<Text> playerScoreCertUI;
  Ref<Image> certificateBG;
  /// The form's texts.
  Ref<Text> playerName;
  Ref<Text> lastName;
  Ref<Text> email;
  Ref<Text> score;
  /// The result's panel, for a success too, with its message and the place of the picture.
  Ref<Object> emailSendError;
  Ref<Text> emailNotificationText;
  Ref<Text> savedText;
  /// How long the send may block.
  float mailSeconds = kMailTimeoutSeconds;
  SETTINGS(screenshot, realCertificate, playerNameCertificate, playerScoreCertificate, playerNameCertUI,
           playerScoreCertUI, certificateBG, playerName, lastName, email, score, emailSendError, emailNotificationText,
           savedText, mailSeconds)

 private:
  void Enabled() override;
  Routine _Present();
  Routine _WaitForClick();
  Routine Fade(float from, float to, float seconds);
  void ShowBackground(bool shown);
  bool SendEmail(const std::string& path) const;
};

}  // namespace sirrel
