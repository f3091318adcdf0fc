#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// The layer of the screen that a bursting enemy splashes.
class UI_StainController : public Behaviour {
 public:
  /// The first three are used.
  std::vector<Template> stains;
  SETTINGS(stains)

  static void CreateStains();

 private:
  void Built() override;
  void Enabled() override { instance = Ref<UI_StainController>(this); }

  static inline SceneState<Ref<UI_StainController>> instance;
};

/// A stain, which runs down the glass, fades and is gone.
class UI_Stain : public Behaviour {
  void Started() override;
};

}  // namespace sirrel
