#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/ui/text.h"

namespace sirrel {

/// One line that the player types or pastes. A touch gives it the focus, which brings up the on-screen keyboard.
class InputField : public Widget {
 public:
  /// Shows the line, which it shrinks to fit its box. It should be aligned to the left.
  Ref<Text> label;
  /// Shown while the line is empty.
  Ref<Text> placeholder;
  /// Takes the focus at Tab or Enter.
  Ref<InputField> next;
  /// In characters.
  int maxLength = 80;
  SETTINGS(label, placeholder, next, maxLength)
  OPERATIONS(Focus)

  /// Valid UTF-8 without control characters.
  const std::string& Value() const { return value; }
  void SetValue(std::string_view newValue);

  void Focus();
  bool HasFocus() const;
  static void DropFocus();

  void Draw(DrawList& list, const Affine& place, float alpha) override;
  bool Catches(Vec2 localPoint) const override { return Area().Contains(localPoint); }
  bool HearsFingers() const override { return true; }
  void FingerCame(const Finger& finger) override;

  static void FollowTyping();

 private:
  void Built() override;
  void Disabled() override;
  void Insert(std::string_view typed);
  void Edit(KeyboardKey key);
  void Show(const std::u32string& characters, size_t newCaret);
  /// In the label's units, for a caret before that character.
  float CaretX(size_t index) const;

  std::string value;
  /// The number of characters before the caret.
  size_t caret = 0;
  double caretMovedAt = 0;
};

}  // namespace sirrel
