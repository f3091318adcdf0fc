#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "game/characters/shield/shield.h"
#include "game/characters/shield/shield_button.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/world/draggable/draggable_object.h"
#include "game/world/party/button_draggable.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

constexpr Vec2 kHangsAbove{0, Interactive_DraggableObject::kHover};
constexpr int kTicksBetweenBolts = 20;
constexpr float kDragSeconds = 0.6f;

struct Holding {
  Place on;
  float seconds = 1;
  FIELDS(on, seconds)
};

struct Dragging {
  Place what;
  /// Points for the object to pass on its way.
  std::vector<Place> via;
  Place onto;
  FIELDS(what, via, onto)
};

struct Seating {
  std::string bird;
  Place on;
  FIELDS(bird, on)
};

struct Errand {
  /// Part of the name of the party member's button.
  std::string who;
  Place to;
  FIELDS(who, to)
};

/// Stops, and lets the camera come to rest, as anyone does before pointing at something.
void Settle(Bot& bot) {
  bot.Steer(0);
  bot.Wait(0.35f);
  bot.React();
}

/// Takes the finger that is down from `from` to a point that may be moving, and returns where it ends.
Vec2 Slide(Bot& bot, Vec2 from, const std::function<Vec2()>& goal) {
  for (float spent = 0; spent < kDragSeconds + 0.2f; spent += Time::kTick) {
    bot.hands.Move(Lerp(from, goal(), Clamp01(spent / kDragSeconds)));
    bot.Step();
  }
  return goal();
}

void Hold(Bot& bot, const Holding& holding) {
  Settle(bot);
  bot.hands.Press(bot.Aim(bot.OnScreen(holding.on)));
  bot.Wait(holding.seconds);
  bot.hands.Lift();
  bot.Step();
}

void Touch(Bot& bot, const Place& place) {
  Settle(bot);
  bot.hands.Tap(bot.Aim(bot.OnScreen(place)));
  bot.Step();
}

void Drag(Bot& bot, const Dragging& dragging) {
  Settle(bot);
  Vec2 finger = bot.Aim(bot.OnScreen(dragging.what));
  bot.hands.Press(finger);
  bot.Step();
  std::vector<Place> way = dragging.via;
  way.push_back(dragging.onto);
  for (const Place& place : way) {
    const Vec2 miss = bot.Aim({});
    finger =
        Slide(bot, finger, [&] { return bot.OnScreen({.name = {}, .point = bot.Locate(place) - kHangsAbove}) + miss; });
  }
  bot.hands.Lift();
  bot.Wait(0.5f);
}

/// Casts bolts from where it hovers until the bird is stunned, snatches it, and carries it to the stool.
void Seat(Bot& bot, const Seating& seating) {
  const Ref<Interactive_DraggableObject> bird = bot.Need(seating.bird)->Get<Interactive_DraggableObject>();
  while (!bird->dragging) {
    bot.hands.Lift();
    for (int tick = 0; !bird->IsEnabled(); ++tick) {
      if (tick % kTicksBetweenBolts == 0) bot.hands.Attack();
      bot.Step();
    }
    bot.React();
    bot.hands.Press(bot.Aim(Hands::OnScreen(bird->Position().XY())));
    bot.Wait(0.05f);
  }
  const Vec2 stool = bot.Aim(Hands::OnScreen(bot.Locate(seating.on) - kHangsAbove));
  Slide(bot, Hands::OnScreen(bird->Position().XY()), [stool] { return stool; });
  bot.hands.Lift();
  bot.Wait(0.6f);
}

Ref<Button> PartyButton(const std::string& who) {
  for (const Ref<Button_Draggable>& member : FindComponents<Button_Draggable>()) {
    const Ref<Button> button = member->Get<Button>();
    if (Contains(button->object->name, who) && member->IsRunning() && button->IsWithinReach()) return button;
  }
  return nullptr;
}

void Send(Bot& bot, const Errand& errand) {
  Settle(bot);
  bot.WaitUntil([&] { return !Sentence_Presentation::currentlyActive && PartyButton(errand.who); });
  const Vec2 home = bot.Aim(PartyButton(errand.who)->Middle());
  const Vec2 miss = bot.Aim({});
  bot.hands.Press(home);
  bot.Step();
  Slide(bot, home, [&] { return bot.OnScreen(errand.to) + miss; });
  bot.hands.Lift();
  bot.Wait(0.4f);
}

/// Waits out any cool-down first, and leaves alone a shield that is up unless it is to be `fresh`.
void Shield(Bot& bot, const std::string& how) {
  const Ref<Tamino_Shield> shield = FindComponent<Tamino_Shield>();
  if (shield->IsActive() && how != "fresh") return;
  bot.WaitUntil([&] { return shield->canActivate; });
  bot.React();
  bot.Press<Button_SpecialSirrel>();
}

}  // namespace

GOAL("touch", Touch)
GOAL("hold", Hold)
GOAL("drag", Drag)
GOAL("seat", Seat)
GOAL("send", Send)
GOAL("shield", Shield)

}  // namespace sirrel
