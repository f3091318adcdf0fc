#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A notice that pops up for about two seconds.
class UI_Notification : public Behaviour {
 public:
  static void ShowNotification(const std::string& text);

 private:
  void Enabled() override;
  void HideNotification();

  static inline SceneState<Ref<UI_Notification>> instance;
};

}  // namespace sirrel
