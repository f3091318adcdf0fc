/*
 * Checks when particles are emitted, what they hit and how many are drawn. Time is moved on by
 * Pass and Ticks, and the results are read from the emitter's state, from HitListener or from a
 * count of quads. The counts are lower bounds.
 */
#include "engine/particles/particles.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

/// Writes down what its particles touch.
class HitListener : public Behaviour {
 public:
  std::string lastHit;

 private:
  void ParticleHit(Object& other) override { lastHit = other.name; }
};
REGISTER(HitListener)

class ParticlesTest : public SceneTest {
 protected:
  // Draws what overlaps the camera's view into a list of its own and counts the quads, so
  // particles outside the view should not add to the number.
  static size_t QuadsDrawn() {
    DrawList list;
    list.Begin(1280, 720);
    list.SetView(The<Camera>()->View());
    for (Drawable* each : Drawable::InView(list.View())) each->Draw(list);
    return list.Quads().size();
  }
};

TEST_F(ParticlesTest, PlaysByTheClockWithOrWithoutItsChildren) {
  Play(
      R"(- {name: Burst, Particles: {autoplay: false, loop: false, duration: 0.5, rate: 9, life: 1, destroyWhenDone: true},
             children: [{name: Child, Particles: {autoplay: false}}]})");
  const Ref<Particles> burst = The<Particles>();
  // Without autoplay this second must not use up the burst's duration of 0.5 s.
  Pass(1);
  Named("Burst")->Call("Play");
  EXPECT_TRUE(The<Particles>("Child")->IsEmitting());
  // Emission ends at 0.5 s, but particles live for 1 s, so the burst still plays.
  Pass(0.6f);
  EXPECT_FALSE(burst->IsEmitting());
  EXPECT_TRUE(burst->IsPlaying());
  burst->Stop(Reach::ALONE);
  EXPECT_TRUE(The<Particles>("Child")->IsEmitting());
  Pass(1);
  // By 1.6 s the last particle is gone, and the burst has destroyed its object, which empties the
  // reference.
  EXPECT_FALSE(burst);
}

TEST_F(ParticlesTest, ADistantSourceIsInFullFlowWhenTheCameraArrives) {
  Play("- {name: Camera, Camera: {}}\n- {at: [200, 0], Particles: {rate: 20, life: 2, speed: 1, pictures: fx/white}}");
  Pass(5);
  EXPECT_EQ(QuadsDrawn(), 0);
  Named("Camera")->SetPosition({200, 0, 0});
  Ticks(1);
  // A rate of 20 and a life of 2 s make about 40 particles at once. They must be there after one
  // tick, with no time to build up in view.
  EXPECT_GE(QuadsDrawn(), 35);
}

TEST_F(ParticlesTest, ABeamPassesTriggersAndEndsAtTheFirstSolid) {
  Play(R"(
- {HitListener: {}, Particles: {rate: 20, direction: 0, spread: 0, speed: 30, colliding: true}}
- {name: Zone, at: [3, 0], BoxCollider: {trigger: true}}
- {name: Wall, at: [6, 0], BoxCollider: {size: [0.1, 2]}}
- {name: Behind, at: [9, 0], BoxCollider: {}})");
  Pass(1);
  // At speed 30 the beam could reach all three within the second. A hit on Behind would show here
  // if it came after Wall.
  EXPECT_EQ(The<HitListener>()->lastHit, "Wall");
  Named("Wall")->Destroy();
  Pass(1);
  EXPECT_EQ(The<HitListener>()->lastHit, "Behind");
}

TEST_F(ParticlesTest, MotesFillTheViewWhereverItGoes) {
  Play("- {name: Camera, at: [900, 50], Camera: {}}\n- use: fx/motes");
  Ticks(1);
  EXPECT_GE(QuadsDrawn(), 20);
}

}  // namespace
}  // namespace sirrel
