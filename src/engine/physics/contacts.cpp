/*
 * Compares the touching pairs of now with those of the last report, and tells the behaviours on
 * both sides what began, stayed or ended. Hooks run in the middle of this and may destroy or
 * switch off colliders, which can lead back into `Forget`. So the loops walk over local lists, and
 * `standing` is filled again contact by contact.
 */
#include "engine/physics/contacts.h"

#include <tuple>

#include "engine/physics/physics.h"
#include "engine/physics/presence.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

using Hook = void (Behaviour::*)(Collider&);

// The trigger flag is part of the key, so a pair that turns from solid to trigger ends one contact
// and enters another.
auto Key(const Contact& contact) { return std::tuple(contact.firstSerial, contact.secondSerial, contact.trigger); }
bool Before(const Contact& a, const Contact& b) { return Key(a) < Key(b); }
bool Holds(const std::vector<Contact>& sorted, const Contact& contact) {
  return std::binary_search(sorted.begin(), sorted.end(), contact, Before);
}

bool IsPair(const std::pair<Ref<Collider>, Ref<Collider>>& pair, const Collider& a, const Collider& b) {
  const Collider* first = pair.first.Pointer();
  const Collider* second = pair.second.Pointer();
  return (first == &a && second == &b) || (first == &b && second == &a);
}

void Tell(Collider& own, Collider& other, Hook hook) {
  const auto tell = [&](Object& object) {
    if (object.IsActive()) TellBehaviours(object, [&](Behaviour& behaviour) { (behaviour.*hook)(other); });
  };
  // Looked up before the first hook runs, so that a hook which reparents the collider doesn't
  // change whose body is told.
  const Ref<Body> body = own.AttachedBody();
  tell(*own.object);
  // A body on the collider's own object has been told already and must not hear it twice.
  if (body && body->object != own.object) tell(*body->object);
}

void TellBoth(const Contact& contact, Hook hook) {
  if (!contact.first || !contact.second) return;
  Tell(*contact.first, *contact.second, hook);
  Tell(*contact.second, *contact.first, hook);
}

Hook EndHook(const Contact& contact) {
  return contact.trigger ? &Behaviour::TriggerExited : &Behaviour::CollisionEnded;
}

}  // namespace

// Puts the lower serial first, so that a pair found as (5, 2) and as (2, 5) has one key and is
// merged by `Report`.
Contact::Contact(const Presence& a, const Presence& b, bool trigger)
    : first(a.collider), second(b.collider), firstSerial(a.serial), secondSerial(b.serial), trigger(trigger) {
  if (firstSerial < secondSerial) return;
  std::swap(first, second);
  std::swap(firstSerial, secondSerial);
}

void Contacts::Ignore(Collider& a, Collider& b, bool ignore) {
  // The pair itself is taken out as well, so ignoring it twice leaves a single entry, and `ignore`
  // as false simply leaves it out. Pairs that have lost a collider go at the same time.
  std::erase_if(ignored, [&](const auto& pair) { return !pair.first || !pair.second || IsPair(pair, a, b); });
  if (ignore) ignored.emplace_back(a, b);
}

bool Contacts::MayMeet(const Collider& a, const Collider& b) const {
  return Physics::LayersMeet(a.object->layer, b.object->layer) &&
         std::ranges::none_of(ignored, [&](const auto& pair) { return IsPair(pair, a, b); });
}

void Contacts::Report(std::vector<Contact> now) {
  std::sort(now.begin(), now.end(), Before);
  // `unique` drops only neighbours, and `Holds` searches by halves, so both depend on the sort
  // above.
  now.erase(std::unique(now.begin(), now.end(), [](auto& a, auto& b) { return Key(a) == Key(b); }), now.end());
  const std::vector<Contact> before = std::exchange(standing, {});
  for (const Contact& contact : before) {
    if (!Holds(now, contact)) TellBoth(contact, EndHook(contact));
  }
  for (const Contact& contact : now) {
    const bool stayed = Holds(before, contact);
    // An earlier report may have switched one of the two off.
    const bool running = contact.first->IsRunning() && contact.second->IsRunning();
    // A contact that stayed is kept even if one side has stopped running, so that its end can
    // still be reported later. A new one in that state never began, so it is dropped and no end
    // follows.
    if (stayed || running) standing.push_back(contact);
    if (!running) continue;
    if (contact.trigger) {
      TellBoth(contact, stayed ? &Behaviour::TriggerStayed : &Behaviour::TriggerEntered);
    } else {
      TellBoth(contact, stayed ? &Behaviour::CollisionStayed : &Behaviour::CollisionBegan);
    }
  }
}

void Contacts::Forget(Collider& collider) {
  const auto involves = [&](const Contact& contact) { return contact.first == collider || contact.second == collider; };
  std::vector<Contact> ended;
  std::ranges::copy_if(standing, std::back_inserter(ended), involves);
  // Taken out before anyone is told, so that a later report doesn't end these contacts a second
  // time.
  std::erase_if(standing, involves);
  if (Stage::IsClearing()) return;
  for (const Contact& contact : ended) {
    const Ref<Collider> other = contact.first == collider ? contact.second : contact.first;
    // Only the other side hears of it, with the collider that is going as the argument.
    if (other) Tell(*other, collider, EndHook(contact));
  }
}

}  // namespace sirrel
