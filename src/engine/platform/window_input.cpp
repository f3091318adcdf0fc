/*
 * Turns SDL events into calls on InputFeed. Mouse and touches become numbered fingers, with
 * positions mapped by Screen::FromWindow; keys go through a table, and typed or pasted text goes
 * in as text. The map of fingers that are down links a touch's later moves and its lift to the
 * number it got when it landed, and losing the focus empties it.
 */
#include "engine/platform/window_input.h"

#include <memory>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace sirrel {
namespace {

// Touches count from 1, so the mouse never shares a number with one.
constexpr int kMouse = 0;

// Scancodes stand for places on the keyboard, so W, A, S and D keep their positions in every
// layout. A key outside the table gives NONE.
KeyboardKey KeyOf(SDL_Scancode code) {
  using enum KeyboardKey;
  static constexpr std::pair<SDL_Scancode, KeyboardKey> kKeys[] = {
      {SDL_SCANCODE_LEFT, LEFT},     {SDL_SCANCODE_RIGHT, RIGHT},
      {SDL_SCANCODE_UP, UP},         {SDL_SCANCODE_DOWN, DOWN},
      {SDL_SCANCODE_W, W},           {SDL_SCANCODE_A, A},
      {SDL_SCANCODE_S, S},           {SDL_SCANCODE_D, D},
      {SDL_SCANCODE_E, E},           {SDL_SCANCODE_F, F},
      {SDL_SCANCODE_SPACE, SPACE},   {SDL_SCANCODE_ESCAPE, ESCAPE},
      {SDL_SCANCODE_RETURN, ENTER},  {SDL_SCANCODE_KP_ENTER, ENTER},
      {SDL_SCANCODE_TAB, TAB},       {SDL_SCANCODE_BACKSPACE, BACKSPACE},
      {SDL_SCANCODE_DELETE, DELETE}, {SDL_SCANCODE_HOME, HOME},
      {SDL_SCANCODE_END, END}};
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == code) return key;
  }
  return NONE;
}

// Unlike KeyOf this goes by the symbol, so it follows the letter V wherever the layout puts it.
bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

void HandleKeyDown(const SDL_Keysym& pressed) {
  if (Input::IsTyping() && IsPaste(pressed)) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) InputFeed::Type(text.get());
    // The V or Insert of a paste must not arrive as a key press as well.
    return;
  }
  const KeyboardKey key = KeyOf(pressed.scancode);
  // Keys outside the table, and keys pressed while typing, leave the touch screen's state as it
  // was.
  if (key != KeyboardKey::NONE && !Input::IsTyping()) InputFeed::SetTouchScreenInUse(false);
  InputFeed::PressKey(key);
}

Vec2 OnScreen(int x, int y, Vec2 windowSize) {
  return Screen::FromWindow({static_cast<float>(x), static_cast<float>(y)}, windowSize);
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  // A real first finger is reported as the mouse too.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONUP) return InputFeed::Lift(kMouse);
  InputFeed::SetTouchScreenInUse(false);
  InputFeed::Press(kMouse, OnScreen(event.x, event.y, windowSize));
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger, windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, windowSize);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // Moves are passed on whether or not the button is down.
      return InputFeed::Move(kMouse, OnScreen(event.motion.x, event.motion.y, windowSize));
    case SDL_KEYDOWN: return HandleKeyDown(event.key.keysym);
    case SDL_KEYUP: return InputFeed::ReleaseKey(KeyOf(event.key.keysym.scancode));
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      // The numbers go together with the touches that are let go; later events of those fingers
      // find no entry and are ignored.
      fingers.clear();
      return InputFeed::LetGo();
    default: return;
  }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize) {
  // A touchpad moves the mouse; its fingers are nowhere on the screen.
  const bool touchpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  if (touchpad || event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives touches as fractions of the window: (0.5, 0.25) in 1280 by 720 becomes (640, 180).
  const Vec2 position = Screen::FromWindow(Vec2{event.x, event.y} * windowSize, windowSize);
  // Two devices may use the same finger id, so the device is part of the key.
  const std::pair key(event.touchId, event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    InputFeed::SetTouchScreenInUse(true);
    // A finger that is already down keeps its number. The counter moves on even then, so numbers
    // may be skipped but are not reused.
    return InputFeed::Press(fingers.try_emplace(key, nextFinger++).first->second, position);
  }
  const auto found = fingers.find(key);
  if (found == fingers.end()) return;
  // A lift carries a position too, so the finger first moves to where it ended.
  InputFeed::Move(found->second, position);
  if (event.type != SDL_FINGERUP) return;
  InputFeed::Lift(found->second);
  fingers.erase(found);
}

}  // namespace sirrel
