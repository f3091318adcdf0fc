#pragma once

#include <vector>

#include "game/story/dialog/dialog_line.h"

namespace sirrel {

/// An exclamation beside a bubble. It shows during a line whose `wordsForEmphasys` is the name of its object.
class Dialog_WordEffects : public Behaviour {
 public:
  /// By default the first on or below its parent.
  Ref<Dialog_Line> currentLine;
  SETTINGS(currentLine)

  void ActivateWordEffects(const std::string& wordToEffects);

 protected:
  void Enabled() override;
  virtual void Animate() = 0;

 private:
  void Reset();
  void SetOpacity(float alpha);
};

/// Bounces twice, and then throbs.
class Dialog_WordEffects_Bounce : public Dialog_WordEffects {
  void Animate() override;
  void Bounce(float scale, std::function<void()> then);
};

/// Swells and sinks slowly.
class Dialog_WordEffect_SmoothScaling : public Dialog_WordEffects {
  void Animate() override;
};

/// A word whose letters are its children, each put back in its place.
class Dialog_WordEffects_Shock : public Dialog_WordEffects {
  void Enabled() override;
  void Animate() override;

  std::vector<Vec3> anchoredPositions;
};

/// Simply appears.
class Dialog_WordEffects_TextAlteration : public Dialog_WordEffects {
  void Animate() override {}
};

}  // namespace sirrel
