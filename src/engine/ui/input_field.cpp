/*
 * Edits one line of text at a caret, with at most one field focused at a time. A touch focuses a
 * field and places its caret by the laid out glyphs. Keystrokes go to the focused field, which
 * decodes its value, changes it and hands it to Show, where value, label, placeholder and caret
 * are updated together. The caret counts characters, not bytes, hence the decoding before each
 * edit.
 */
#include "engine/ui/input_field.h"

#include "engine/core/run_state.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/services/utf8.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"

namespace sirrel {
namespace {

constexpr float kSmallestSize = 4;
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

RunState<Ref<InputField>> focused;

}  // namespace

REGISTER(InputField)

void InputField::Built() {
  // CaretX measures along a single line, so the label must not wrap.
  label->wrap = false;
  label->shrinkTo = kSmallestSize;
  // Puts the label's initial text through the same cleaning as later values, and sets the caret at
  // its end.
  SetValue(label->text);
}

void InputField::Disabled() {
  // Without the test, disabling one field would take the focus from another.
  if (HasFocus()) DropFocus();
}

void InputField::SetValue(std::string_view newValue) {
  const std::u32string characters = DecodeUtf8(WithoutControlCharacters(newValue));
  Show(characters, characters.size());
}

void InputField::Show(const std::u32string& characters, size_t newCaret) {
  label->text = value = EncodeUtf8(characters);
  if (placeholder) placeholder->SetEnabled(value.empty());
  caret = newCaret;
  // Restarts the blink, so the caret is visible right after each change.
  caretMovedAt = Time::RealNow();
}

void InputField::Focus() {
  if (!IsRunning()) return;
  focused = Ref<InputField>(this);
  caretMovedAt = Time::RealNow();
  Input::SetTyping(true);
}

bool InputField::HasFocus() const { return (*focused).Pointer() == this; }

void InputField::DropFocus() {
  if (std::exchange(*focused, nullptr)) Input::SetTyping(false);
}

void InputField::FingerCame(const Finger& finger) {
  Focus();
  const auto miss = [&](size_t index) {
    return std::abs(Canvas::ToScreen(*label->object, {CaretX(index), 0}).x - finger.start.x);
  };
  // Moves right while the next place is at least as near on the screen. With places at 0, 10 and
  // 20 and a finger at 14, the misses are 14, 4 and 6, so the caret stops at 1.
  caret = 0;
  while (caret < label->Layout().glyphs.size() && miss(caret + 1) <= miss(caret)) ++caret;
}

void InputField::FollowTyping() {
  // A window that closes by shrinking to nothing takes the focus with it.
  if (*focused && focused->object->Placement().Determinant() == 0) DropFocus();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Tested for each stroke, since an earlier one may have dropped the focus. After a Tab the
    // remaining strokes go to the next field.
    if (!*focused) return;
    stroke.key == KeyboardKey::NONE ? focused->Insert(stroke.text) : focused->Edit(stroke.key);
  }
}

void InputField::Insert(std::string_view typed) {
  std::u32string characters = DecodeUtf8(value);
  // Too long an input is cut, not refused: with 78 of 80 characters used, a paste of 5 adds 2.
  // SetValue does not apply this limit, so room is kept from going below 0.
  const int room = std::max(maxLength - static_cast<int>(characters.size()), 0);
  const std::u32string added = DecodeUtf8(WithoutControlCharacters(typed)).substr(0, room);
  Show(characters.insert(caret, added), caret + added.size());
}

void InputField::Edit(KeyboardKey key) {
  std::u32string characters = DecodeUtf8(value);
  // At the start of the line this equals the caret, so Backspace erases nothing.
  const size_t before = caret > 0 ? caret - 1 : 0;
  switch (key) {
    case KeyboardKey::LEFT: return Show(characters, before);
    case KeyboardKey::RIGHT: return Show(characters, std::min(caret + 1, characters.size()));
    case KeyboardKey::HOME: return Show(characters, 0);
    case KeyboardKey::END: return Show(characters, characters.size());
    case KeyboardKey::BACKSPACE: return Show(characters.erase(before, caret - before), before);
    case KeyboardKey::DELETE: return Show(characters.erase(caret, 1), caret);
    case KeyboardKey::TAB:
    // If the next field is not running, its Focus returns at once and this one keeps the focus.
    case KeyboardKey::ENTER: return next ? next->Focus() : DropFocus();
    case KeyboardKey::ESCAPE: return DropFocus();
    default: return;
  }
}

float InputField::CaretX(size_t index) const {
  const std::vector<PlacedGlyph>& glyphs = label->Layout().glyphs;
  index = std::min(index, glyphs.size());
  return label->Corner().x + (index == 0 ? 0 : glyphs[index - 1].pen.x + glyphs[index - 1].advance);
}

void InputField::Draw(DrawList& list, const Affine& /*place*/, float alpha) {
  // The caret shows for the first half of each blink period, counted from its last move.
  if (!HasFocus() || std::fmod(Time::RealNow() - caretMovedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const Rect bar = Rect::Around({CaretX(caret), label->Area().Centre().y}, {kCaretWidth, label->size * 1.1f});
  list.AddRect(bar, label->object->Placement(), {.color = label->color.WithAlpha(label->color.a * alpha)});
}

}  // namespace sirrel
