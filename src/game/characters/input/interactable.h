#pragma once

namespace sirrel {

/// A world object that the character or a party member can act on.
class IInteractable {
 public:
  virtual void InteractPlayableCharacter() = 0;
  virtual void InteractPapageno() = 0;
  virtual void InteractSpirits() = 0;

 protected:
  ~IInteractable() = default;
};

}  // namespace sirrel
