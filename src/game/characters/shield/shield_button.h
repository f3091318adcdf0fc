#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

class Tamino_Shield;

/// Raises the shield. Its ring drains while the shield is up, and fills again as it cools.
class Button_SpecialSirrel : public Behaviour, public ITouchable {
 public:
  Ref<Image> fillImage;
  /// Hides the button for as long as Tamino has no shield.
  Ref<CanvasGroup> presence;
  /// Shows while the shield can be raised, because the ring looks full long before that.
  Ref<Object> readySign;
  SETTINGS(fillImage, presence, readySign)
  OPERATIONS(OnTouched)

  void OnTouched() override;

 private:
  void Enabled() override;
  void FrameStep() override;
  bool HasShield() const;
  void Fill(float from, float to, float seconds);

  Ref<Tamino_Shield> shield;
};

}  // namespace sirrel
