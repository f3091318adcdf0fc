#pragma once

#include <optional>
#include <string_view>

#include "engine/input/finger.h"
#include "engine/scene/behaviour.h"
#include "game/characters/input/interactable.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

/// Something that the player carries across the screen and lets go over a thing in the world.
class IDraggable {
 public:
  virtual void OnDropped(IInteractable& interactableObject) = 0;

 protected:
  ~IDraggable() = default;
};

/// A party member on the HUD, beside a `Button`: dropped on a thing he acts on it, dropped on an enemy he stuns it.
/// The object's name says who he is. Until he has joined, its parent is hidden.
class Button_Draggable : public Behaviour, public IDraggable, public ITouchable {
 public:
  static constexpr std::string_view kPapageno = "Papageno";
  static constexpr std::string_view kSpirits = "Spirits";

  /// The one shows while he rests, the other while he is carried.
  Ref<Object> portrait;
  Ref<Object> figure;
  SETTINGS(portrait, figure)

  static inline Event<> StartedDrag;
  /// Follows every `StartedDrag`.
  static inline Event<> StoppedDrag;

  /// For `Lint` hooks: whether that member can be in the party in this scene.
  static bool IsInScene(std::string_view member);

  void OnDropped(IInteractable& interactableObject) override;
  void OnTouched() override {}

 private:
  void Woken() override;
  void Enabled() override;
  void Disabled() override;
  void FrameStep() override;

  bool Is(std::string_view member) const { return object->name.find(member) != std::string::npos; }
  /// The finger that holds him, while it is still the press that took him up.
  const Finger* HoldingFinger() const;
  void OnPointerDown(const Finger& finger);
  void OnPointerUp(const Finger& finger);
  void CheckForInteractible(Vec2 screenPoint);
  /// The drag is over.
  void GoHome();
  /// He goes back to his place on the HUD.
  void Rest();
  void ShowCarried(bool carried);

  /// Its place in its parent.
  Vec3 startPos;
  /// The finger that holds it, as it came down.
  std::optional<Finger> currentTouchData;
};

}  // namespace sirrel
