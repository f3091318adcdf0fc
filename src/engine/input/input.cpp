/*
 * Queues what InputFeed is told and turns it into the state of one tick. Step first clears what
 * lasted a single tick, then runs the waiting steps in order, and last works out the pointer from
 * the fingers and the Enter key. CatchUp on its own runs further steps but leaves the pointer's
 * state as it was. Whether a key counts as typing is decided when its step runs, not when it is
 * fed.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <functional>

#include "engine/core/run_state.h"
#include "engine/input/input_feed.h"

namespace sirrel {
namespace {

using Keys = std::bitset<32>;

struct State {
  /// What was fed. A step that returns false is not taken before the next tick, and holds back those behind it.
  std::deque<std::function<bool()>> waiting;
  std::vector<Finger> fingers;
  std::vector<Keystroke> keystrokes;
  Keys pressed;
  Keys held;
  Vec2 pointerPosition;
  int presses = 0;
  bool pointerPressed = false;
  bool pointerHeld = false;
  bool pointerReleased = false;
  bool typing = false;
  bool touchScreen = false;
};

RunState<State> state;

// Keys holds 32 bits, so the value of each key must stay below 32.
size_t Bit(KeyboardKey key) { return static_cast<size_t>(key); }

// The pointer is good only until a finger is added or erased, as the vector may then move its
// elements.
Finger* Find(int id) {
  const auto found = std::ranges::find(state->fingers, id, &Finger::id);
  return found == state->fingers.end() ? nullptr : &*found;
}

void Feed(std::function<void()> step) {
  state->waiting.emplace_back([step = std::move(step)] {
    step();
    return true;
  });
}

// If id 1 is lifted and pressed again between two ticks, the first tick shows it ended and this
// step stays in the queue. The next tick erases the old finger, and the step then adds the new
// one.
void FeedPress(const Finger& fresh) {
  state->waiting.emplace_back([fresh] {
    Finger* earlier = Find(fresh.id);
    if (earlier == nullptr) {
      state->fingers.emplace_back(fresh).press = ++state->presses;
      return true;
    }
    // An id stands for one finger in each tick, so the earlier one is seen out first.
    if (!earlier->IsOver()) earlier->phase = Finger::Phase::CANCELLED;
    return false;
  });
}

// The finger is looked up when the step runs, so a press fed just before is found. One that is
// over keeps its phase.
void FeedChange(int id, std::function<void(Finger&)> change) {
  Feed([id, change = std::move(change)] {
    if (Finger* finger = Find(id); finger != nullptr && !finger->IsOver()) change(*finger);
  });
}

void ForgetLastTick() {
  // This must come before the loop, which would turn ended fingers into still ones that stay for
  // good.
  std::erase_if(state->fingers, std::mem_fn(&Finger::IsOver));
  for (Finger& finger : state->fingers) {
    finger.phase = Finger::Phase::STILL;
    finger.isNew = false;
  }
  state->keystrokes.clear();
  state->pressed.reset();
}

void FollowPointer() {
  const bool wasHeld = state->pointerHeld;
  state->pointerPressed = Input::KeyPressed(KeyboardKey::ENTER);
  state->pointerHeld = Input::KeyHeld(KeyboardKey::ENTER);
  bool oldest = true;
  for (const Finger& finger : state->fingers) {
    if (finger.standIn) continue;
    if (std::exchange(oldest, false)) state->pointerPosition = finger.position;
    state->pointerPressed |= finger.isNew;
    state->pointerHeld |= !finger.IsOver();
  }
  // A tap that begins and ends in one tick was not held before, so the press counts too, and both
  // pressed and released are true.
  state->pointerReleased = (wasHeld || state->pointerPressed) && !state->pointerHeld;
}

}  // namespace

const std::vector<Finger>& Input::Fingers() { return state->fingers; }
const Finger* Input::FindFinger(int id) { return Find(id); }

bool Input::PointerPressed() { return state->pointerPressed; }
bool Input::PointerHeld() { return state->pointerHeld; }
bool Input::PointerReleased() { return state->pointerReleased; }
Vec2 Input::PointerPosition() { return state->pointerPosition; }

// Typing only hides the keys; held goes on being tracked, so a key still down when typing ends
// reads as held again.
bool Input::KeyPressed(KeyboardKey key) { return !state->typing && state->pressed[Bit(key)]; }
bool Input::KeyHeld(KeyboardKey key) { return !state->typing && state->held[Bit(key)]; }

void Input::SetTyping(bool typing) { state->typing = typing; }
bool Input::IsTyping() { return state->typing; }
const std::vector<Keystroke>& Input::Keystrokes() { return state->keystrokes; }

bool Input::TouchScreenInUse() { return state->touchScreen; }

void Input::Step() {
  ForgetLastTick();
  CatchUp();
  FollowPointer();
}

void Input::CatchUp() {
  while (!state->waiting.empty() && state->waiting.front()()) state->waiting.pop_front();
}

void InputFeed::Press(int id, Vec2 position) { FeedPress({.id = id, .position = position, .start = position}); }

void InputFeed::PressStandIn(int id, Vec2 position) {
  FeedPress({.id = id, .position = position, .start = position, .standIn = true});
}

void InputFeed::Move(int id, Vec2 position) {
  FeedChange(id, [position](Finger& finger) {
    // A new finger stays BEGAN for its first tick even if it moves, though its position follows.
    if (!finger.isNew && position != finger.position) finger.phase = Finger::Phase::MOVED;
    finger.position = position;
  });
}

void InputFeed::Lift(int id) {
  FeedChange(id, [](Finger& finger) { finger.phase = Finger::Phase::ENDED; });
}

void InputFeed::Cancel(int id) {
  FeedChange(id, [](Finger& finger) { finger.phase = Finger::Phase::CANCELLED; });
}

void InputFeed::PressKey(KeyboardKey key) {
  if (key == KeyboardKey::NONE) return;
  Feed([key] {
    if (state->typing) state->keystrokes.push_back({.key = key});
    if (!state->typing && !state->held[Bit(key)]) state->pressed.set(Bit(key));
    // Set while typing as well, so that the repeats of a key that is still down when typing ends
    // do not count as a fresh press.
    state->held.set(Bit(key));
  });
}

void InputFeed::ReleaseKey(KeyboardKey key) {
  Feed([key] { state->held.reset(Bit(key)); });
}

void InputFeed::Type(std::string text) {
  Feed([text = std::move(text)] {
    if (state->typing) state->keystrokes.push_back({.text = text});
  });
}

void InputFeed::LetGo() {
  Feed([] {
    state->held.reset();
    for (Finger& finger : state->fingers) {
      if (!finger.IsOver() && !finger.standIn) finger.phase = Finger::Phase::CANCELLED;
    }
  });
}

// Takes effect at once, without waiting in the queue.
void InputFeed::SetTouchScreenInUse(bool inUse) { state->touchScreen = inUse; }

}  // namespace sirrel
