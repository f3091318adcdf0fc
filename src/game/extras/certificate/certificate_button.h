#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

/// The menu's certificate button. It shows the stardust total, and opens the form once that is nine tenths of all.
class Button_CertificateActivator : public Behaviour, public ITouchable {
 public:
  Ref<Text> coinNumTxt;
  /// The pop-up and its text.
  Ref<Object> denyDialog;
  Ref<Text> denyText;
  int maxCoinCount = 100;
  Ref<Image> buttonBG;
  Color activeColor;
  Color inactiveColor;
  /// The form's window.
  Ref<Object> sirrelCertificateDialog;
  SETTINGS(coinNumTxt, denyDialog, denyText, maxCoinCount, buttonBG, activeColor, inactiveColor,
           sirrelCertificateDialog)
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Woken() override;
  void CheckIfEnoughCertificateCoin();
  bool IsReady() const { return coinCount != 0 && coinCount * 10 >= maxCoinCount * 9; }
  bool HasNewCoins() const;
  void OpenDialog(Ease ease);
  void PopUp(const std::string& words);

  int coinCount = 0;
  int counter = 0;
};

}  // namespace sirrel
