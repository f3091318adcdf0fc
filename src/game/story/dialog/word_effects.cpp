#include "game/story/dialog/word_effects.h"

namespace sirrel {
namespace {

constexpr const char* kBouncing = "bouncing";

TweenOptions Throb(float seconds) {
  return {.seconds = seconds, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG, .name = kBouncing};
}

}  // namespace

REGISTER(Dialog_WordEffects_Bounce)
REGISTER(Dialog_WordEffect_SmoothScaling)
REGISTER(Dialog_WordEffects_Shock)
REGISTER(Dialog_WordEffects_TextAlteration)

void Dialog_WordEffects::Enabled() {
  if (!currentLine) currentLine = object->Parent()->GetInChildren<Dialog_Line>();
  Listen(currentLine->LineStarted, &Dialog_WordEffects::Reset);
  Listen(currentLine->ActivateWordEffect, &Dialog_WordEffects::ActivateWordEffects);
}

void Dialog_WordEffects::ActivateWordEffects(const std::string& wordToEffects) {
  if (wordToEffects != object->name) return;
  SetOpacity(1);
  Animate();
}

void Dialog_WordEffects::Reset() {
  SetOpacity(0);
  Tween().Stop(kBouncing);
  // A word stopped mid-bounce would otherwise come up at that size the next time.
  object->SetLocalScale(Vec3{1});
}

void Dialog_WordEffects::SetOpacity(float alpha) {
  for (const Ref<Text>& text : object->GetAllInChildren<Text>()) text->color.a = alpha;
}

// Every step is named, the throb too: the next line's reset must stop the whole chain, or the hidden word would go on
// bouncing and throbbing, and swell its next bounce.
void Dialog_WordEffects_Bounce::Animate() {
  Bounce(1.8f, [this] { Bounce(1.4f, [this] { Tween().ScaleTo(Vec3{1.2f}, Throb(1.2f)); }); });
}

void Dialog_WordEffects_Bounce::Bounce(float scale, std::function<void()> then) {
  const auto revert = [this, then = std::move(then)] {
    Tween().ScaleTo(Vec3{1}, {.seconds = 0.4f, .name = kBouncing, .done = then});
  };
  Tween().ScaleTo(Vec3{scale}, {.seconds = 0.5f, .ease = Ease::OUT_BOUNCE, .name = kBouncing, .done = revert});
}

void Dialog_WordEffect_SmoothScaling::Animate() { Tween().ScaleTo(object->LocalScale() * 1.1f, Throb(1.5f)); }

void Dialog_WordEffects_Shock::Enabled() {
  Dialog_WordEffects::Enabled();
  anchoredPositions.clear();
  for (const Ref<Object>& letter : object->Children()) anchoredPositions.push_back(letter->LocalPosition());
}

void Dialog_WordEffects_Shock::Animate() {
  for (int i = 0; i < object->ChildCount(); ++i) object->Child(i)->SetLocalPosition(anchoredPositions[i]);
}

}  // namespace sirrel
