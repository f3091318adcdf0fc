#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/picture.h"
#include "engine/particles/particle.h"
#include "engine/scene/tintable.h"

namespace sirrel {

/// Whether a call also reaches the particle systems below the object.
enum class Reach { WITH_CHILDREN, ALONE };

/// A source of particles. They turn and scale with its object. Whether it plays and emits depends on the clock alone;
/// far from the camera it makes no particles unless they collide, and catches up when the camera comes near.
class Particles : public Drawable, public Tintable {
 public:
  /// Where they are born: within `area`, on the rim of its ellipse, or all over the camera's view, which they never
  /// leave.
  NESTED_ENUM(Shape, ELLIPSE, BOX, RING, VIEW)

  Particles();

  /// Plays whenever its object is activated.
  bool autoplay = true;
  bool loop = true;
  /// Starts as if it had long been playing.
  bool prewarm = false;
  /// How long it emits, or the length of a loop.
  float duration = 1;
  /// Particles a second, for each unit that it moves, and at the start of each loop.
  float rate = 0;
  float ratePerUnit = 0;
  int burst = 0;
  /// While false it plays on, but makes particles only by `Emit`.
  bool emission = true;
  /// Its object goes once it has played out.
  bool destroyWhenDone = false;

  Shape shape = Shape::ELLIPSE;
  /// The shape's width and height.
  Vec2 area;
  /// They set off within a fan of `spread` degrees about `direction`, or straight out from the centre if `radial`.
  float direction = 90;
  float spread = 360;
  bool radial = false;
  Spread speed;
  Spread life{1, 1};
  /// Units a second squared, downwards.
  float gravity = 0;
  /// The rate at which they lose speed: at 3, nearly all within a second.
  float drag = 0;
  /// How far they stray from their course, to and fro.
  float wander = 0;
  float wanderPeriod = 3;
  /// They move with the object, instead of staying behind in the world.
  bool local = false;

  /// Each takes one of these, scaled by `size`, and lengthened along its x axis by `stretch`.
  std::vector<Picture> pictures;
  Spread size{0.3f, 0.3f};
  float stretch = 1;
  Spread angle;
  /// Degrees a second.
  Spread spin;
  /// Their x axis points the way they fly.
  bool aligned = false;
  /// Each is born in `color` times one of the `palette`.
  Color color;
  std::vector<Color> palette;
  /// Factors over a particle's life, evenly spaced.
  std::vector<float> sizes{1};
  std::vector<Color> colors{kWhite};
  std::vector<float> alphas{1, 1, 0};
  /// How deeply they flicker, from 0 to 1.
  float twinkle = 0;
  bool additive = false;

  /// A particle that touches a solid collider of these layers ends there, and this object's behaviours get
  /// `ParticleHit`.
  bool colliding = false;
  LayerSet collidesWith = LayerSet::All();

  SETTINGS(autoplay, loop, prewarm, duration, rate, ratePerUnit, burst, emission, destroyWhenDone, shape, area,
           direction, spread, radial, speed, life, gravity, drag, wander, wanderPeriod, local, pictures, size, sizes,
           stretch, angle, spin, aligned, color, palette, colors, alphas, twinkle, additive, colliding, collidesWith)

  /// Starts emitting, unless it already is.
  void Play(Reach reach = Reach::WITH_CHILDREN);
  /// Stops emitting; the particles live out their lives.
  void Stop(Reach reach = Reach::WITH_CHILDREN);
  void Clear(Reach reach = Reach::WITH_CHILDREN);
  OPERATIONS(Play, Stop, Clear)
  /// Makes that many at once, playing or not.
  void Emit(int count);

  bool IsEmitting() const { return emitting; }
  /// Whether it is emitting, or any of its particles could still be alive.
  bool IsPlaying() const { return emitting || clock < aliveUntil; }

  Color Tint() const override { return tint; }
  void SetTint(Color newTint) override { tint = newTint; }
  void Draw(DrawList& list) override;

  /// A phase of the tick.
  static void StepAll();

 private:
  void Enabled() override;
  void Disabled() override;
  Rect MeasureBounds() const override;

  template <class Work>
  void Across(Reach reach, Work work);
  void Begin();
  void Step(const Rect& view);
  /// Makes the particles of the `seconds` just past.
  void EmitOver(float seconds, Vec2 travelled);
  void Bear(double moment, Vec2 shift);
  void Collide(float seconds);
  /// How far from its object a particle can get.
  float Range() const;
  Vec2 PlaceOf(const Particle& particle, float age) const;
  Vec2 VelocityOf(const Particle& particle, float age) const;

  std::vector<Particle> particles;
  Color tint;
  double clock = 0;
  double began = 0;
  double aliveUntil = 0;
  int burstsMade = 0;
  /// The part of a particle that is still owed.
  float owed = 0;
  /// Seconds of emission that were left out, or that prewarming asks for.
  float backlog = 0;
  std::optional<Vec2> lastPosition;
  bool emitting = false;
  RosterPlace place;
};

}  // namespace sirrel
