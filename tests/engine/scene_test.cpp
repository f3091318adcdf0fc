/*
 * Plays short scenes written as text and checks the life of objects, references, copies, loading
 * and error reports. Diarist writes each callback into a shared diary as "object:event ", so a
 * single string shows both what ran and in which order. TakeDiary returns and empties it, which is
 * why tests call it before the step they are about. Faults are gathered apart from the diary and
 * read with TakeFaults.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include "engine/scene/action.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

RunState<std::string> diary;
Event<int> bell;

class Diarist : public Behaviour {
 public:
  int number = 0;
  Ref<Diarist> friendOf;
  SETTINGS(number, friendOf)
  OPERATIONS(Wave)

 protected:
  void Note(const std::string& what) { *diary += object->name + ":" + what + " "; }

 private:
  void Woken() override { Note("woken"); }
  // Listening is started anew on every enabling and has no counterpart in Disabled, since it ends
  // with the disabling by itself.
  void Enabled() override {
    Note("enabled");
    Listen(bell, &Diarist::Hear);
  }
  void Started() override { Note("started"); }
  void Disabled() override { Note("disabled"); }
  // friendOf is read before Note is entered, so an empty reference leaves no entry in the diary.
  void Hear(int peal) { Note(std::to_string(peal + friendOf->number)); }
  void Wave() { Note("wave"); }
};
REGISTER(Diarist)

class Herald : public Diarist {
 public:
  NESTED_ENUM(Mood, CALM, LOUD)

  Mood mood = Mood::CALM;
  Template offspring;
  Action greeting;
  // Names just the additions; number, friendOf and the operation Wave still come from Diarist.
  SETTINGS(mood, offspring, greeting)
};
REGISTER(Herald)

std::string TakeDiary() { return std::exchange(*diary, ""); }

TEST_F(SceneTest, BehavioursWakeInFileOrderAndInactiveOnesWait) {
  Play("[{name: A, Diarist: , children: [{name: B, active: false, Diarist: }]}, {name: C, Diarist: {enabled: false}}]");
  // A is woken and enabled before C is looked at. B gets no call while its object is inactive,
  // whereas C, whose object is active, is woken but not enabled.
  EXPECT_EQ(TakeDiary(), "A:woken A:enabled C:woken ");
  Named("B")->SetActive(true);
  Ticks(2);
  // Play runs no tick, so A has not started yet and starts after B has woken.
  EXPECT_EQ(TakeDiary(), "B:woken B:enabled A:started B:started ");

  const Ref<Diarist> child = The<Diarist>("B");
  Named("A")->Destroy();
  // Destroying takes effect in the next tick; until then references to the object and its children
  // still hold.
  EXPECT_TRUE(child);
  Ticks(1);
  EXPECT_EQ(TakeDiary(), "A:disabled B:disabled ");
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, AnEmptyReferenceEndsOnlyThatHandlerAndListeningEndsWithDisabling) {
  Play("[{name: A, Diarist: }, {name: B, Diarist: {friendOf: C}}, {name: C, Diarist: {number: 3, friendOf: .}}]");
  The<Diarist>("C")->SetEnabled(false);
  TakeDiary();
  bell.Raise(10);
  // B hears 10 + 3 = 13. C is disabled and hears nothing, but its number can still be read. A's
  // failure does not keep the bell from B.
  EXPECT_EQ(TakeDiary(), "B:13 ");
  EXPECT_THAT(TakeFaults(), ElementsAre("Diarist on A: used an empty reference to Diarist"));
}

TEST_F(SceneTest, CopiesInheritSettingsAndReferToTheirOwnParts) {
  Play(R"(
- name: Maker
  Herald:
    number: 4
    mood: loud
    greeting: Maker.Wave
    offspring: {name: Copy, Diarist: {friendOf: Part}, children: [{name: Part, Diarist: }]})");
  const Ref<Herald> herald = The<Herald>();
  EXPECT_EQ(herald->number, 4);
  EXPECT_EQ(herald->mood, Herald::Mood::LOUD);
  // The first copy leaves another object named Part in the scene, so the second would be caught if
  // it looked the name up outside its own children.
  herald->offspring.Spawn();
  const Ref<Object> second = herald->offspring.Spawn({.at = Vec3{1, 2, 0}});
  EXPECT_EQ(second->Get<Diarist>()->friendOf->object, second->Child(0));
  TakeDiary();
  herald->greeting.Run();
  EXPECT_EQ(TakeDiary(), "Maker:wave ");
}

TEST_F(SceneTest, MistakesInContentAreReportedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"Nonesuch: {}", "unknown class"},
      {"Diarist: {numbr: 1}", "no setting 'numbr'"},
      {"Diarist: {number: 1.5}", "not a whole number"},
      {"Diarist: {friendOf: Nobody}", "no object 'Nobody'"},
      {"Diarist: {friendOf: Twin}", "give one an id"},
      {"Herald: {greeting: Bow}", "no operation 'Bow'"},
      {"Herald: {offspring: no/such}", "there is no content/templates/no/such.yaml"},
      {"set: {Nobody: {at: [1, 1]}}", "no component or descendant"},
      {"layer: Attic", "unknown layer"},
  };
  for (const auto& [mistake, message] : cases) {
    // The mistake stands on the third line. The two Twins above it make a reference to that name
    // ambiguous and do no harm in the other cases.
    Play("- name: Twin\n- name: Twin\n- " + mistake);
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("test scene:3"), HasSubstr(message)))) << mistake;
  }
}

TEST_F(SceneTest, HalfTurnsMirrorAndReparentingKeepsThePoseEvenAtScaleZero) {
  Play(R"(
- {name: Mirror, at: [10, 0], turn: [0, 180, 0], scale: 2, children: [{name: Hand, at: [1, 1], turn: 30}]}
- {name: Flat, scale: 0})");
  const Ref<Object> hand = Named("Hand");
  // Scale 2 makes (1, 1) into (2, 2), the half turn makes it (-2, 2), and adding 10 gives (8, 2).
  // In the plane x alone is negated, hence the negative determinant.
  EXPECT_EQ(hand->Position(), Vec3(8, 2, 0));
  EXPECT_LT(hand->Placement().Determinant(), 0);
  hand->SetParent(nullptr);
  EXPECT_EQ(hand->Position(), Vec3(8, 2, 0));
  EXPECT_EQ(hand->Angles(), Vec3(0, 180, 30));
  EXPECT_EQ(hand->LocalScale(), Vec3{2});
  hand->SetParent(Named("Flat"));
  // Under scale 0 every local position lands on the parent, so the old pose cannot be kept; the
  // result must still be a number and not a division by zero.
  EXPECT_EQ(hand->Position(), Vec3{0});

  const Vec3 nonsense{std::nanf("")};
  EXPECT_THROW(hand->SetLocalPosition(nonsense), Fault);
  EXPECT_THROW(hand->SetLocalAngles(nonsense), Fault);
  EXPECT_THROW(hand->SetLocalScale(nonsense), Fault);
}

TEST_F(SceneTest, ABackgroundLoadWaitsForItsReleaseAndKeptObjectsCrossOver) {
  Scenes::Define(3, Node::Parse("[{name: New}]", "next"));
  Play("[{name: Old}, {name: Kept}]");
  Named("Kept")->KeepAcrossScenes();
  Scenes::LoadInBackground(Scenes::IndexOf("Scenes/Levels/Scene_Level1"));
  // Asked for while the background load is pending, this load must not win: Old is still there
  // once the other is ready, and the release leads to Scene_Level1.
  Scenes::Load(1);
  ASSERT_TRUE(PassUntil([] { return Scenes::BackgroundProgress() == Scenes::kReady; }));
  EXPECT_TRUE(Named("Old"));
  Scenes::ReleaseBackgroundLoad();
  Ticks(1);
  EXPECT_EQ(Scenes::ActiveName(), "Scene_Level1");
  EXPECT_TRUE(Named("New") && Named("Kept") && !Named("Old"));
}

}  // namespace
}  // namespace sirrel
