#include "game/story/dialog/bubble_placement.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"

namespace sirrel {
namespace {

constexpr Vec2 kPadding{104, 76};
constexpr Vec2 kLeastSize{420, 130};
/// Leaves room for the tail and the name, and keeps clear of the letterbox and the HUD.
constexpr Vec2 kScreenMargin{64, 150};
constexpr float kTailLength = 54;
/// How far inside the card's edge the tail starts, and how far from a corner.
constexpr float kTailInset = 14;
constexpr float kCornerRoom = 62;
constexpr float kGreatestTailLean = 25;
/// The card stands this share of its width off the speaker's middle.
constexpr float kOffCentre = 0.16f;
/// Pushed down this far by the screen's top, the card has moved all the way beside the head.
constexpr float kGiveWayDepth = 50;
/// Between the cards of one speaker's two bubbles.
constexpr float kCardGap = 24;

Vec2 Nearest(const Rect& area, Vec2 point) {
  return {std::min(std::max(point.x, area.min.x), area.max.x), std::min(std::max(point.y, area.min.y), area.max.y)};
}

Rect Shrunk(const Rect& area, Vec2 margin) { return {area.min + margin, area.max - margin}; }

struct Tail {
  Vec2 root;
  float degrees = 0;
};

Tail TailTowards(const Rect& card, Vec2 target) {
  const Vec2 away = target - card.Centre();
  const Vec2 beyond = Vec2{std::abs(away.x), std::abs(away.y)} - card.Size() / 2;
  // The top edge carries the name, so the tail leaves by it only for a speaker straight above.
  const bool sideways = beyond.x > (away.y > 0 ? 0 : beyond.y);
  const Vec2 outward = sideways ? Vec2{Sign(away.x), 0} : Vec2{0, Sign(away.y)};
  const Rect roots = Shrunk(card, sideways ? Vec2{kTailInset, kCornerRoom} : Vec2{kCornerRoom, kTailInset});
  const Vec2 root = Nearest(roots, target + outward * Length(card.Size()));
  const float lean = AngleBetween(Heading(outward), Heading(target - root));
  return {root, Heading(outward) + std::clamp(lean, -kGreatestTailLean, kGreatestTailLean)};
}

}  // namespace

REGISTER(Dialog_BubblePlacement)

void Dialog_BubblePlacement::Enabled() {
  bubble = Get<DialogCanvasFunctions>();
  all->emplace_back(this);
  Listen(bubble->Spoke, &Dialog_BubblePlacement::BeginLine);
}

void Dialog_BubblePlacement::BeginLine() {
  const Vec2 size = bubble->textBox->PreferredSize() + kPadding;
  card->Resize({std::max(size.x, kLeastSize.x), std::max(size.y, kLeastSize.y)});
  side = SpeakerOnScreen().x < Screen::Width() * 0.52f ? 1 : -1;
  voiceDue = true;
}

void Dialog_BubblePlacement::LateStep() {
  if (!speaker || !bubble->IsVisible()) return;
  const bool seen = !IsUpstaged();
  Get<Canvas>()->SetEnabled(seen);
  if (std::exchange(voiceDue, false) && seen) Get<SoundSource>()->Play();
  Place();
}

bool Dialog_BubblePlacement::IsUpstaged() const {
  const auto remoteness = [](const Dialog_BubblePlacement& each) {
    return Distance(each.SpeakerOnScreen(), Screen::Size() / 2);
  };
  return std::ranges::any_of(*all, [&](const Ref<Dialog_BubblePlacement>& other) {
    return other && other->speaker && other->object->name == object->name && other->bubble->IsVisible() &&
           remoteness(*other) < remoteness(*this);
  });
}

Vec2 Dialog_BubblePlacement::SpeakerOnScreen() const {
  return Camera::Shown() ? Canvas::ToScreen(*speaker) : Screen::Size() / 2;
}

void Dialog_BubblePlacement::Place() {
  const Vec2 body = SpeakerOnScreen();
  const float reach = Camera::Shown() ? Distance(body, Canvas::ToScreen(*speaker, {0, height})) : 0;
  const Vec2 size = card->size;
  const Rect centres = Shrunk({{}, Screen::Size()}, kScreenMargin + size / 2);

  const float wantedY = body.y + reach + kTailLength + size.y / 2;
  const float givenWay = InverseLerp(0, kGiveWayDepth, wantedY - centres.max.y);
  const float aside = Lerp(size.x * kOffCentre, size.x / 2 + kTailLength + reach / 2, givenWay);
  Vec2 centre = Nearest(centres, {body.x + side * aside, wantedY});
  const Vec2 mouth = body + Vec2{0, reach * 0.6f};
  if (Rect::Around(centre, size).Contains(mouth)) {
    centre = Nearest(centres, {body.x + side * size.x * kOffCentre, body.y - kTailLength - size.y / 2});
  }
  if (clearOf && clearOf->bubble->IsVisible()) centre = StandClear(centre, size, centres, mouth);
  placed = Rect::Around(centre, size);
  const Tail tail = TailTowards(Rect::Around(centre, size), mouth + Vec2{side * reach * 0.2f, 0});

  bubble->bubbleHolder->SetLocalPosition({tail.root, 0});
  card->object->SetLocalPosition({centre - tail.root, 0});
  for (const Ref<Object>& layer : tails) {
    layer->SetLocalPosition({tail.root - centre, 0});
    layer->SetLocalAngles({0, 0, tail.degrees});
  }
}

// Beside the other card, on its own side first, else above or below it.
Vec2 Dialog_BubblePlacement::StandClear(Vec2 centre, Vec2 size, const Rect& centres, Vec2 mouth) const {
  const Rect other = clearOf->placed;
  const auto clear = [&](Vec2 at) {
    const Rect card = Rect::Around(at, size);
    return !card.Overlaps(other.Grown(kCardGap / 2)) && !card.Contains(mouth);
  };
  if (clear(centre)) return centre;
  const Vec2 apart = (other.Size() + size) / 2 + Vec2{kCardGap, kCardGap};
  for (const Vec2 at :
       {Vec2{other.Centre().x + side * apart.x, centre.y}, Vec2{other.Centre().x - side * apart.x, centre.y},
        Vec2{centre.x, other.Centre().y + apart.y}, Vec2{centre.x, other.Centre().y - apart.y}}) {
    if (const Vec2 kept = Nearest(centres, at); clear(kept)) return kept;
  }
  return centre;
}

}  // namespace sirrel
