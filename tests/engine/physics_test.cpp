/*
 * Runs bodies and colliders through short scenes and checks where things come to rest, which
 * contacts are reported and what queries find. Most scenes put Crate on a floor or platform, let
 * it settle with Pass and empty its diary before the part that matters. ContactDiary keeps the
 * reports in order, so an expected list also rules out reports that should not come. Platforms are
 * moved by tweens, and Crate must follow through physics.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what begins and ends on its object.
class ContactDiary : public Behaviour {
 public:
  // Leaves the diary empty, so the next call gives only what came after this one.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  int stays = 0;

 private:
  void TriggerEntered(Collider& other) override { lines.push_back("enter " + other.object->name); }
  // Counted and not written down, since it comes again on later ticks and would swamp the diary.
  void TriggerStayed(Collider& /*other*/) override { ++stays; }
  void TriggerExited(Collider& other) override { lines.push_back("exit " + other.object->name); }
  void CollisionBegan(Collider& other) override { lines.push_back("hit " + other.object->name); }
  void CollisionEnded(Collider& other) override { lines.push_back("leave " + other.object->name); }

  std::vector<std::string> lines;
};

REGISTER(ContactDiary)

const std::string kFloor = R"(
- {name: Floor, layer: Walkable, Outline: {points: [[-20, 0], [0, 0], [20, 0], [20, -5], [0, -6], [-20, -5]]},
   OutlineCollider: {}}
)";
// One unit high and starting at 0.6, Crate drops 0.1 and rests at 0.5 on ground at 0.
const std::string kCrate = R"(
- {name: Crate, at: [0, 0.6], Body: {freezeRotation: true}, BoxCollider: {friction: 0}, ContactDiary: {}}
)";

class PhysicsTest : public SceneTest {
 protected:
  static Vec3 Crate() { return Named("Crate")->Position(); }
  static std::vector<std::string> Diary(std::string_view name = "Crate") { return The<ContactDiary>(name)->Take(); }
  static void Move(std::string_view name, Vec3 to, float seconds) {
    // The tween belongs to the diary's behaviour but moves another object. Linear ease keeps the
    // speed even.
    The<ContactDiary>()->Tween(Named(name)).MoveTo(to, {.seconds = seconds, .ease = Ease::LINEAR});
  }
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheGround) {
  // Each shape reaches 0.5 below its centre, so one resting height fits all. The fall from 30 with
  // ninefold gravity is fast, and a bounce or a gap in the contact would add lines to the diary.
  for (const char* shape : {"BoxCollider: {}", "CircleCollider: {}", "CapsuleCollider: {size: [2, 1]}",
                            "PolygonCollider: {points: [[-1, -0.5], [-1, 1], [0, 0.4], [1, 1], [1, -0.5]]}"}) {
    Play(kFloor + "- {name: Crate, at: [3, 30], Body: {gravityScale: 9}, ContactDiary: {}, " + shape + "}");
    Pass(3);
    EXPECT_NEAR(Crate().y, 0.5f, 0.03f) << shape;
    EXPECT_THAT(Diary(), ElementsAre("hit Floor")) << shape;
  }
}

TEST_F(PhysicsTest, ImpulsesAndForcesActByMass) {
  Play("- {name: Crate, Body: {mass: 2, gravityScale: 0}, CircleCollider: {}}");
  The<Body>()->AddImpulse({4, 0});
  The<Body>()->AddForce({0, 120});
  // The impulse gives 4 / 2 = 2 units per second, which is 2 units after 60 ticks. The force gives
  // 120 / 2 = 60, but acts for one tick of 1/60 s, so the speed is 1.
  Ticks(60);
  EXPECT_NEAR(Crate().x, 2, 0.01f);
  EXPECT_NEAR(Crate().y, 1, 0.01f);
}

TEST_F(PhysicsTest, ATriggerReportsToItsObjectAndItsBodyUntilTheOtherIsGone) {
  Play(R"(
- {name: Zone, BoxCollider: {trigger: true, size: [4, 4]}}
- {name: Wall, BoxCollider: {}}
- {name: Unseen, layer: Scanner, BoxCollider: {trigger: true}}
- name: Bat
  Body: {type: kinematic}
  ContactDiary: {enabled: false}
  children: [{name: Ear, CircleCollider: {trigger: true}, ContactDiary: {}}, {name: Wing, at: [0, 9], BoxCollider: {}}]
)");
  Ticks(3);
  // Bat's own diary is disabled and is told all the same, while Unseen, on the Scanner layer, is
  // not reported at all.
  EXPECT_THAT(Diary("Bat"), ElementsAre("enter Zone", "enter Wall"));
  EXPECT_THAT(Diary("Ear"), ElementsAre("enter Zone", "enter Wall"));
  // The first tick enters and the other two stay, for two colliders: 2 * 2 = 4.
  EXPECT_EQ(The<ContactDiary>("Ear")->stays, 4);

  The<Collider>("Zone")->SetEnabled(false);
  Named("Wall")->Destroy();
  Ticks(1);
  // The diary reads the other object's name, so the destroyed Wall must still be readable when its
  // exit is reported.
  EXPECT_THAT(Diary("Ear"), ElementsAre("exit Zone", "exit Wall"));
}

TEST_F(PhysicsTest, ResizingMirroringAndReparentingReportNothing) {
  Play(kFloor + kCrate + "- {name: Zone, BoxCollider: {trigger: true, size: [4, 4]}}");
  Pass(1);
  Diary();
  // Crate goes on touching the floor and the zone through all of these changes, so a shape that is
  // rebuilt must not show up as leaving and entering again.
  The<BoxCollider>("Crate")->SetSize({2, 1});
  The<BoxCollider>("Crate")->SetOffset({1, 0});
  Ticks(2);
  Named("Crate")->SetAngles({0, 180, 0});
  Ticks(2);
  Named("Crate")->SetParent(Named("Zone"));
  Ticks(2);
  EXPECT_THAT(Diary(), IsEmpty());
  // Two wide and offset by 1, the box spans 0 to 2; the half turn about y mirrors it to -2 to 0.
  EXPECT_NEAR(The<Collider>("Crate")->Bounds().min.x, -2, 0.01f);
}

TEST_F(PhysicsTest, WhatShrinksToNothingLetsGoAndGrowsBack) {
  Play(kCrate + "- {name: Leaf, at: [0, -0.5], BoxCollider: {size: [4, 1]}}");
  Pass(1);
  The<ContactDiary>()->Tween(Named("Leaf")).ScaleTo(Vec3{0}, {.seconds = 1});
  Pass(2);
  EXPECT_LT(Crate().y, -2);
  // At scale zero there is nothing left to stand on or to find.
  EXPECT_THAT(Physics::AtPoint({0, -0.5f}), IsEmpty());
  Named("Leaf")->SetLocalScale(Vec3{1});
  // Without a tick in between, the query must already see the collider at its full size.
  EXPECT_EQ(Physics::AtPoint({1, -0.5f}).size(), 1);
}

TEST_F(PhysicsTest, AOneWayPlatformHoldsOnlyFromAboveAndCanBeIgnored) {
  // Both shapes have their top at 2.2, so Crate rests on either at 2.7.
  for (const char* shape :
       {"BoxCollider: {size: [4, 0.4], oneWay: true}", "EdgeCollider: {points: [[-2, 0.2], [2, 0.2]], oneWay: true}"}) {
    Play(kFloor + kCrate + "- {name: Plank, at: [0, 2], " + shape + "}");
    Ticks(20);
    Diary();
    The<Body>()->AddImpulse({0, 9});
    Pass(3);
    EXPECT_NEAR(Crate().y, 2.7f, 0.03f) << shape;
    // No hit is written on the way up, so passing through from below counts as no contact.
    EXPECT_THAT(Diary(), ElementsAre("leave Floor", "hit Plank")) << shape;
    Physics::IgnoreCollision(*The<Collider>("Crate"), *The<Collider>("Plank"));
    Pass(2);
    EXPECT_NEAR(Crate().y, 0.5f, 0.03f) << shape;
  }
}

TEST_F(PhysicsTest, ALiftCarriesItsRiderOnceWhetherOrNotItIsItsChild) {
  for (const bool child : {false, true}) {
    Play(kCrate + "- {name: Lift, at: [0, -0.5], BoxCollider: {size: [3, 1]}}");
    // With x frozen and no friction, the sideways ride can come only from being carried.
    The<Body>()->freezeX = true;
    Pass(1);
    Diary();
    if (child) Named("Crate")->SetParent(Named("Lift"));
    // The second stop takes the lift down 12 units in a second, and Crate must not lose contact on
    // the way. As a child it must not get the movement twice, once from its parent and once from
    // the ride. Its centre stays 0.5 + 0.5 = 1 above the lift's.
    for (const Vec3 stop : {Vec3{6, 8, 0}, Vec3{-3, -4, 0}}) {
      Move("Lift", stop, 1);
      Pass(1.1f);
      EXPECT_LT(Distance(Crate(), stop + Vec3{0, 1, 0}), 0.05f) << child;
    }
    EXPECT_THAT(Diary(), IsEmpty());
  }
}

TEST_F(PhysicsTest, APlatformThatSinksFastSetsItsRiderDownOnALedge) {
  Play(kCrate + R"(
- {name: Deck, at: [0, -0.2], BoxCollider: {size: [3, 0.4], oneWay: true}}
- {name: Ledge, at: [0, -4.9], BoxCollider: {size: [4, 0.4], oneWay: true}}
)");
  Pass(1);
  // Almost 20 units per second is about a third of a unit per tick. The ledge's top is at -4.7, so
  // Crate should stop at -4.2 while the deck sinks on through.
  Move("Deck", {0, -20, 0}, 1);
  Pass(2);
  EXPECT_NEAR(Crate().y, -4.2f, 0.05f);
}

TEST_F(PhysicsTest, ADoorShovesAndACrusherPressesNothingThroughTheFloor) {
  Play(kFloor + kCrate + R"(
- {name: Door, at: [-2, 2], BoxCollider: {size: [1, 4]}}
- {name: Crusher, at: [4, 6], BoxCollider: {size: [6, 4]}}
)");
  The<Body>()->freezeX = true;
  Pass(1);
  Move("Door", {3, 2, 0}, 1);
  Pass(1.5f);
  // The door ends at 3 with its face at 3.5, so it pushes Crate to 4 although x is frozen.
  EXPECT_NEAR(Crate().x, 4, 0.05f);
  Diary();
  // The crusher's underside comes down to 0, level with the floor, which leaves no room for Crate;
  // it must still not be driven into the ground.
  Move("Crusher", {4, 2, 0}, 0.2f);
  Pass(1);
  EXPECT_THAT(Diary(), testing::Contains("hit Crusher"));
  EXPECT_NEAR(Crate().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOfTheirLayers) {
  Play(kFloor + R"(
- {name: Ramp, layer: Walkable, at: [10, 0], turn: [0, 180, 0], PolygonCollider: {points: [[0, 0], [2, 0], [2, 2]]}}
- {name: Blob, layer: Enemy, at: [0, 2], CircleCollider: {trigger: true}}
)");
  // Blob is a trigger with its top at 2.5 and is found too. The half turn mirrors the ramp, which
  // at x 9 is 1 high, so a ray from 5 travels 4 and meets a slope facing 45 degrees. A ray
  // starting inside the floor gives distance 0 and a normal against its direction.
  const struct {
    Vec2 from;
    LayerSet layers;
    const char* name;
    float distance;
    Vec2 normal;
  } cases[] = {{{0, 5}, LayerSet::All(), "Blob", 2.5f, {0, 1}},
               {{0, 5}, {"Walkable"}, "Floor", 5, {0, 1}},
               {{9, 5}, {"Walkable"}, "Ramp", 4, Direction(45)},
               {{5, -1}, {"Walkable"}, "Floor", 0, {0, 1}}};
  for (const auto& each : cases) {
    const RayHit hit = Physics::Raycast(each.from, {0, -1}, 6, each.layers);
    ASSERT_TRUE(hit) << each.name;
    EXPECT_EQ(hit.collider->object->name, each.name);
    EXPECT_NEAR(hit.distance, each.distance, 1e-3f) << each.name;
    EXPECT_LT(Distance(hit.normal, each.normal), 1e-3f) << each.name;
  }
  // The floor is 5 below, just out of reach.
  EXPECT_FALSE(Physics::Raycast({5, 5}, {0, -1}, 4.9f));
  // A ray without direction still finds the collider it starts in.
  EXPECT_TRUE(Physics::Raycast({0, 2}, {}, kInfinity, {"Enemy"}));
  // Blob's lowest point is at 1.5, so the rectangle overlaps it by 0.1.
  EXPECT_THAT(Physics::Overlapping(Rect{{-1, -1}, {1, 1.6f}}),
              ElementsAre(The<Collider>("Floor"), The<Collider>("Blob")));
}

}  // namespace
}  // namespace sirrel
