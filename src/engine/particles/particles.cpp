/*
 * Gives birth to particles, removes them and draws them, working out each one's place from its
 * birth values and its age. StepAll steps the enabled systems: each moves its own clock on, emits
 * what is due, checks for hits and drops the dead. Emission keeps time in backlog and fractions of
 * particles in owed, so neither is lost between steps. Particles of a local system are stored in
 * the object's own space and placed when used; the others are placed in the world at birth.
 */
#include "engine/particles/particles.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"

namespace sirrel {
namespace {

/// A longer step is a jump to another place, and leaves no trail.
constexpr float kLongestStep = 4;

RunState<Roster<Particles>> systems;

// A placement that scales by 2 and 8 counts as 4.
float ScaleOf(const Affine& placement) { return std::sqrt(std::abs(placement.Determinant())); }

/// The place within `view` that `point` has when the plane is tiled with copies of it.
Vec2 WrapInto(const Rect& view, Vec2 point) {
  // In a view 20 wide, a point 13 right of the centre comes back 7 left of it.
  const Vec2 offset = point - view.Centre();
  return view.Centre() + Vec2{std::remainder(offset.x, view.Width()), std::remainder(offset.y, view.Height())};
}

Rect ShownView() {
  const Ref<Camera> camera = Camera::Shown();
  return camera ? camera->View() : Rect{};
}

}  // namespace

REGISTER(Particles)

Particles::Particles() { layer = SortLayer::EFFECTS; }

void Particles::Enabled() {
  Drawable::Enabled();
  // Along needs at least one stop, and EmitOver divides by the duration.
  if (sizes.empty() || colors.empty() || alphas.empty() || duration <= 0) {
    throw Fault("particles need a duration, sizes, colors and alphas");
  }
  if (pictures.empty()) pictures = {Picture::Named("fx/dot")};
  systems->Join(*this, place);
  if (autoplay) Begin();
}

void Particles::Disabled() {
  Drawable::Disabled();
  emitting = false;
  Clear(Reach::ALONE);
}

template <class Work>
void Particles::Across(Reach reach, Work work) {
  if (reach == Reach::ALONE) return work(*this);
  for (const Ref<Particles>& system : object->GetAllInChildren<Particles>()) work(*system);
}

void Particles::Play(Reach reach) {
  Across(reach, [](Particles& system) { system.Begin(); });
}

void Particles::Stop(Reach reach) {
  // Particles already in flight live out their lives.
  Across(reach, [](Particles& system) { system.emitting = false; });
}

void Particles::Clear(Reach reach) {
  Across(reach, [](Particles& system) {
    system.particles.clear();
    system.aliveUntil = system.backlog = 0;
  });
}

void Particles::Begin() {
  if (emitting || !object->IsActive()) return;
  emitting = true;
  began = clock;
  burstsMade = 0;
  // The first step then emits a whole life's worth: with lives of up to 3 seconds and a rate of
  // 10, about 30 particles of staggered ages.
  backlog = prewarm ? life.most : 0;
  // Without a last position the first step counts no travel, so a move made while stopped emits
  // nothing.
  lastPosition.reset();
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) Bear(clock, {});
  aliveUntil = clock + life.most;
  BoundsChanged();
}

void Particles::StepAll() {
  if (Time::Delta() <= 0) return;
  const Rect view = ShownView();
  systems->ForEach([&](Particles& system) { system.Step(view); });
}

void Particles::Step(const Rect& view) {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  clock += seconds;
  if (emitting) {
    const Vec2 position = Position().XY();
    const Vec2 travelled = position - lastPosition.value_or(position);
    lastPosition = position;
    if (emission) aliveUntil = clock + life.most;
    // Time spent out of view piles up, but only to the longest life, since anything born earlier
    // would be dead by now. After a minute away, a system with lives of up to 2 seconds makes up
    // for 2 seconds.
    backlog = emission ? std::min(backlog + seconds, std::max(life.most, seconds)) : 0;
    if (emission && (colliding || shape == Shape::VIEW || view.Grown(Range()).Contains(position))) {
      EmitOver(std::exchange(backlog, 0), Length(travelled) < kLongestStep ? travelled : Vec2{});
    }
    emitting = loop || clock < began + duration - Time::kSlack;
  }
  if (!particles.empty()) {
    // Collide marks a hit by setting the life to 0, so it has to run before the dead are erased.
    if (colliding) Collide(seconds);
    std::erase_if(particles, [&](const Particle& particle) { return clock >= particle.born + particle.life; });
    BoundsChanged();
  }
  if (destroyWhenDone && !IsPlaying()) object->Destroy();
}

void Particles::EmitOver(float seconds, Vec2 travelled) {
  // With a duration of 2, a looping system 4.5 seconds in has 3 bursts due, the third born at 4.
  // If several fell due since the last call, only the latest is made.
  const int burstsDue = loop ? static_cast<int>((clock - began) / duration) + 1 : 1;
  if (std::exchange(burstsMade, burstsDue) < burstsDue) {
    for (int i = 0; i < burst; ++i) Bear(began + (burstsDue - 1) * static_cast<double>(duration), {});
  }
  // At 0.4 particles a step, owed runs 0.4, 0.8, 1.2; the third step bears one and carries 0.2 on.
  owed += rate * seconds + ratePerUnit * Length(travelled);
  const int count = static_cast<int>(owed);
  owed -= static_cast<float>(count);
  for (int i = count - 1; i >= 0; --i) {
    // Four particles are born 0.75, 0.5, 0.25 and 0 of the step ago, each where the emitter was
    // then, so a fast one leaves an even trail instead of clumps.
    const float ago = static_cast<float>(i) / static_cast<float>(count);
    Bear(clock - seconds * ago, travelled * -ago);
  }
}

void Particles::Bear(double moment, Vec2 shift) {
  Random& random = colliding ? Chance() : Looks();
  const Vec2 outwards = Direction(random.Between(0, 360));
  // The square root spreads them evenly over the disc; without it they would crowd the middle.
  // Spots lie within half a unit of the centre, so area is the full width and height.
  Vec2 spot = outwards * (shape == Shape::RING ? 0.5f : std::sqrt(random.Between(0, 1)) / 2);
  if (shape == Shape::BOX || shape == Shape::VIEW) spot = {random.Between(-0.5f, 0.5f), random.Between(-0.5f, 0.5f)};
  // A spread of 30 turns the heading by up to 15 degrees either way.
  const Vec2 heading = radial ? outwards : Direction(direction + spread * random.Between(-0.5f, 0.5f));

  const Affine frame = local ? Affine{} : object->Placement();
  Particle& particle = particles.emplace_back();
  particle.born = moment;
  particle.life = life.Draw(random);
  particle.origin = frame.Point(spot * area) + (local ? Vec2{} : shift);
  // Spread over many views' worth of the plane, they fill a view of any size evenly once they are wrapped into it.
  if (shape == Shape::VIEW) particle.origin = spot * 400;
  particle.velocity = frame.Vector(heading * speed.Draw(random));
  particle.size = size.Draw(random) * ScaleOf(frame);
  particle.angle = angle.Draw(random);
  particle.spin = spin.Draw(random);
  particle.phase = random.Between(0, 2 * kPi);
  particle.color = palette.empty() ? color : color * random.Pick(palette);
  particle.picture = random.Below(0, static_cast<int>(pictures.size()));
}

void Particles::Collide(float seconds) {
  const Affine frame = local ? object->Placement() : Affine{};
  std::vector<Ref<Object>> touched;
  for (Particle& particle : particles) {
    const auto age = static_cast<float>(clock - particle.born);
    // A particle born during this step has no earlier place, so its path starts at age 0. Checking
    // the whole path keeps a fast one from skipping a thin collider.
    const Vec2 before = frame.Point(PlaceOf(particle, std::max(0.0f, age - seconds)));
    // Pictures are soft at the rim, so only the middle half of one counts.
    const Rect swept = Rect::Around(before, {}).Including(frame.Point(PlaceOf(particle, age))).Grown(particle.size / 4);
    for (const Ref<Collider>& collider : Physics::Overlapping(swept, collidesWith)) {
      // Passes over colliders on the object that emits and on those it lies within.
      if (collider->IsTrigger() || object->IsWithin(*collider->object)) continue;
      particle.life = 0;
      touched.push_back(collider->object);
    }
  }
  // Told only after the loop, because a behaviour may emit or clear and so change the list being
  // walked. An object hit by several particles is told once for each.
  for (const Ref<Object>& other : touched) {
    TellBehaviours(*object, [&](Behaviour& behaviour) { behaviour.ParticleHit(*other); });
  }
}

float Particles::Range() const {
  // Under drag a particle coasts no farther than speed / drag: at speed 10 and drag 2 that is 5,
  // where a life of 3 seconds would otherwise allow 30.
  const float flight = std::max(speed.most, -speed.least) * (drag > 0 ? std::min(life.most, 1 / drag) : life.most);
  const Vec3 scale = object->WorldScale();
  const float own =
      (flight + std::max(area.x, area.y) + size.most * stretch * 2) * std::max(std::abs(scale.x), std::abs(scale.y));
  return own + wander + std::abs(gravity) * life.most * life.most / 2;
}

Vec2 Particles::PlaceOf(const Particle& particle, float age) const {
  // Drag makes the speed decay exponentially, and this is the time that full speed would need to
  // cover the same distance. Without drag it is simply the age, which also avoids dividing by 0.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
  Vec2 point = particle.origin + particle.velocity * coasted - Vec2{0, fallen};
  if (wander > 0) {
    const float turn = 2 * kPi * age / wanderPeriod;
    const Vec2 stray{std::sin(turn + particle.phase), std::sin(turn * 0.73f + particle.phase * 3)};
    // The stray grows from nothing, so a particle starts exactly at its origin and wanders fully
    // after about a third of wanderPeriod.
    point += stray * (wander * Clamp01(turn / 2));
  }
  return point;
}

// Taken from the places one tick apart, so that gravity, drag and wandering all count.
Vec2 Particles::VelocityOf(const Particle& particle, float age) const {
  return (PlaceOf(particle, age + Time::kTick) - PlaceOf(particle, age)) / Time::kTick;
}

Rect Particles::MeasureBounds() const {
  if (shape == Shape::VIEW) return kEverywhere;
  if (particles.empty()) return Rect::Around(Position().XY(), {});
  Rect cradle = Rect::Around(Position().XY(), {});
  // Particles may stay behind a moving emitter, so the origins of the first and the middle one
  // stand for the trail without a walk through the whole list.
  if (!local) cradle = cradle.Including(particles.front().origin).Including(particles[particles.size() / 2].origin);
  return cradle.Grown(Range());
}

void Particles::Draw(DrawList& list) {
  const Affine frame = local ? object->Placement() : Affine{};
  // The margin puts the seam where wrapped particles jump across outside the view.
  const Rect field = list.View().Grown(size.most);
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(clock - particle.born);
    const float share = age / particle.life;
    Color shade = particle.color * Along(colors, share) * tint;
    // A twinkle of 0.4 moves the alpha between 60 and 100 percent of its course, at a pace that
    // differs with the phase.
    shade.a *=
        Along(alphas, share) * (1 - twinkle * (0.5f + 0.5f * std::sin(age * (3 + particle.phase) + particle.phase)));
    const Vec2 point = shape == Shape::VIEW ? WrapInto(field, PlaceOf(particle, age)) : PlaceOf(particle, age);
    const float turn = particle.angle + particle.spin * age + (aligned ? Heading(VelocityOf(particle, age)) : 0);
    const Vec2 scale = Vec2{stretch, 1} * (particle.size * Along(sizes, share));
    list.AddPicture(pictures[particle.picture], frame * Affine::Of(point, turn, scale),
                    {.color = shade, .additive = additive});
  }
}

}  // namespace sirrel
