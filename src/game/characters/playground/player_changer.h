#pragma once

#include "engine/scene/behaviour.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

class Camera_Follow;

/// The playground's character switcher. Its children are Tamino, Papageno and the Ladies, in that order.
class TestLevel_PlayerChanger : public Behaviour {
 public:
  /// Any other name than the three leaves none of them active. Once one has died, the reload comes first.
  static void ChangeCharachter(std::string_view character);

 private:
  void Enabled() override;

  static inline SceneState<Ref<Object>> tamino;
  static inline SceneState<Ref<Object>> papageno;
  static inline SceneState<Ref<Object>> ladies;
  static inline SceneState<Ref<Camera_Follow>> cam;
};

/// A button that switches to the character that its label names.
class Button_ChangeCharacter : public Behaviour, public ITouchable {
 public:
  void OnTouched() override;
  OPERATIONS(OnTouched)
};

}  // namespace sirrel
