#include "game/world/effects/see_through.h"

#include "engine/graphics/sprite.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr float kSeeThrough = 0.4f;
constexpr float kGone = 0.01f;
constexpr const char* kFading = "fading";

}  // namespace

REGISTER(TreeTrunkPuzzle_Transparency)

void TreeTrunkPuzzle_Transparency::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) FadeTo(isFullFade ? 0 : kSeeThrough);
}

void TreeTrunkPuzzle_Transparency::TriggerExited(Collider& other) {
  if (IsCharacter(other) && !isFullFade) FadeTo(1);
}

// From wherever the last fade has got to, so that darting in and out does not make it flicker.
void TreeTrunkPuzzle_Transparency::FadeTo(float alpha) {
  Tween().Stop(kFading);
  Tween().Value(Get<Sprite>()->color.a, alpha, [this](float value) { ChangeAlpha(value); },
                {.ease = Ease::IN_OUT_QUAD, .name = kFading});
}

void TreeTrunkPuzzle_Transparency::ChangeAlpha(float value) {
  Get<Sprite>()->color.a = value;
  if (isFullFade && value <= kGone) object->Destroy();
}

}  // namespace sirrel
