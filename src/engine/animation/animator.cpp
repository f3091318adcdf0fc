/*
 * Runs an object's state machines in two phases. `StepAll` takes transitions, moves clips on,
 * writes object tracks and fires cues; `PoseAll` then layers the machines' piece tracks and poses
 * the figure. What changes as it plays sits in a `Run`, which `Built` makes and `Rewind` resets.
 * Behaviours and cues called on the way may play, rewind or swap this same animator, so a step
 * holds on to its `Run` and checks afterwards that it is still the current one.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"

namespace sirrel {
namespace {

/// How many states of no length a machine may pass through in one tick.
constexpr int kMostHops = 4;

RunState<Roster<Animator>> animators;

// Goes from `from` to `to` as `share` rises from 0 to 1: from 10 to 20 at a share of 0.25 it gives
// 20 - 10 * 0.75 = 12.5. Stepped channels have nothing in between and jump at once.
float Melt(const Channel& channel, float from, float to, float share) {
  if (channel.IsStepped() || share >= 1) return to;
  const bool angle = channel.property == Channel::Property::TURN;
  return to + (angle ? AngleBetween(to, from) : from - to) * (1 - share);
}

}  // namespace

/// Where one machine is.
struct Animator::Playhead {
  // Both point into the animation that the `Run` shares in owning, so they hold only as long as
  // that `Run` does.
  const Animation::Machine* machine = nullptr;
  const Animation::State* state = nullptr;
  /// Counts the states entered, so that a step notices when an event has moved the machine on.
  int entries = 0;
  // Seconds since the state was entered, not wrapped at the end of a lap.
  double time = 0;
  bool ended = false;
  /// Its objects have been given the clip's last values, and are left alone.
  bool settled = false;
  /// The cues fired since the state was entered, over all laps.
  size_t fired = 0;
  /// By channel: what this machine last added to the pose beneath it, and what it added when the state was entered.
  std::vector<float> added{};
  std::vector<float> addedBefore{};
  bool meltsPieces = false;
  /// By object track: the value when the state was entered.
  std::vector<float> objectsBefore{};

  /// How far the pose that it found has melted into the clip's.
  float Share() const {
    // The first state after a rewind has no earlier one to melt from and applies in full. A fade
    // of 0 returns 1 before it could be a divisor.
    const float fade = entries > 1 ? state->clip.fade : 0;
    return time >= fade ? 1 : Eased(Ease::OUT_SINE, static_cast<float>(time) / fade);
  }
};

struct Animator::Run {
  std::shared_ptr<const Animation> animation;
  Rig rig;
  std::vector<int> parameters{};
  std::vector<Playhead> heads{};
  bool everPosed = false;
  bool posed = false;
};

REGISTER(Animator)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Built() {
  if (!animation) return;
  Ref<Sprite> jointed;
  for (const Ref<Sprite>& sprite : (figure ? figure : object)->GetAllInChildren<Sprite>(Search::ALL)) {
    if (!jointed && sprite->Pieces().PieceCount() > 0) jointed = sprite;
  }
  // `Swap` can come in mid-movement, so the figure goes back to rest before the new `Rig` is made
  // from it.
  if (jointed) jointed->Pieces().Rest();
  run = std::make_shared<Run>(Run{animation, Rig(*animation, *object, jointed)});
  Rewind();
}

void Animator::Lint() {
  if (!animation || staged) return;
  for (const Animation::Machine& machine : animation->machines) {
    for (const Animation::State& state : machine) {
      for (const Animation::Cue& cue : state.cues) {
        const Ref<Object> target = Rig::Locate(*object, cue.path);
        if (cue.playsState) {
          const Ref<Animator> actor = target->GetInChildren<Animator>(Search::ALL);
          if (!actor) throw Fault(target->Path() + " has no animator to play '" + cue.name + "'");
          // `Play` throws if the actor lacks the state, which makes it the check; it also really
          // enters that state.
          actor->Play(cue.name);
        } else if (!target->Offers(cue.name)) {
          throw Fault("the clip " + state.name + " calls '" + cue.name + "', which " + target->Path() + " lacks");
        }
      }
    }
  }
}

void Animator::Enabled() { animators->Join(*this, place); }

void Animator::Disabled() {
  if (run && !object->IsActive()) Rewind();
}

void Animator::Swap(std::shared_ptr<const Animation> other) {
  animation = std::move(other);
  // `start` names a state of the old animation, and `Rewind` would throw if the new one lacked it.
  start.clear();
  run = nullptr;
  Built();
}

// Resets the same `Run` rather than making another, so a step under way sees the rewind by
// `entries` being 0. The number of heads does not change then, and its reference to one stays
// valid.
void Animator::Rewind() {
  run->parameters.assign(animation->parameters.size(), 0);
  run->heads.resize(animation->machines.size());
  run->posed = run->everPosed = false;
  for (size_t i = 0; i < run->heads.size(); ++i) {
    // Only the main machine heeds `start`; overlays begin in their first state.
    const int first = i == 0 && !start.empty() ? Animation::FindState(animation->machines[i], start) : 0;
    if (first < 0) throw Fault("there is no state '" + start + "' to start in");
    run->heads[i] = {.machine = &animation->machines[i], .state = &animation->machines[i][first]};
    run->heads[i].added.resize(animation->channels.size());
  }
}

Animator::Run& Animator::Current() const {
  if (!run) throw Fault(Describe() + " has no animation");
  return *run;
}

int Animator::ParameterNamed(std::string_view name) const {
  const int index = Current().animation->FindParameter(name);
  if (index < 0) throw Fault(Describe() + " has no parameter '" + std::string(name) + "'");
  return index;
}

bool Animator::HasParameter(std::string_view name) const { return Current().animation->FindParameter(name) >= 0; }

void Animator::SetInt(std::string_view name, int value) { Current().parameters[ParameterNamed(name)] = value; }

int Animator::Int(std::string_view name) const { return Current().parameters[ParameterNamed(name)]; }

const std::string& Animator::CurrentClip() const { return Current().heads.front().state->name; }

void Animator::Play(std::string_view state) {
  // The main machine comes first, so a name that an overlay shares with it is played in the main
  // one.
  for (Playhead& head : Current().heads) {
    if (const int index = Animation::FindState(*head.machine, state); index >= 0) return Enter(head, index);
  }
  throw Fault(Describe() + " has no state '" + std::string(state) + "'");
}

void Animator::Enter(Playhead& head, int state) {
  // On the first entry `state` is merely where the machine is to begin, so no state has been left.
  const Animation::State* left = head.entries++ > 0 ? head.state : nullptr;
  const Animation::State& entered = (*head.machine)[state];
  head.state = &entered;
  head.time = 0;
  head.fired = 0;
  head.ended = head.settled = false;
  head.addedBefore = head.added;
  // Unless the figure was posed in the last pose phase, `added` is out of date and nobody saw that
  // pose, so the new one applies at once.
  head.meltsPieces = run->posed;
  head.objectsBefore.clear();
  // Read from the objects themselves, so the melt begins wherever they are now, even if something
  // else moved them.
  for (const Track& track : entered.clip.objectTracks) head.objectsBefore.push_back(run->rig.Read(track.channel));

  // A behaviour told below may swap the animation, which would otherwise free `entered` and `left`
  // while the loop still reads them.
  const std::shared_ptr<Run> kept = run;
  for (const std::string& group : entered.groups) {
    // A group that both states share was not entered anew. From a state in `ground` to one in
    // `ground` and `fast`, only `fast` is told.
    if (left != nullptr && std::ranges::count(left->groups, group) > 0) continue;
    TellBehaviours(*object, [&](Behaviour& behaviour) { behaviour.EnteredStateGroup(group); });
  }
}

bool Animator::TakeTransition(Playhead& head) {
  std::vector<int>& values = run->parameters;
  const auto holds = [&](const Animation::Condition& each) {
    // When staged no condition holds, which leaves the transitions without any, such as a bare
    // `end`.
    return !staged && (values[each.parameter] == each.value) == each.equal;
  };
  for (const Animation::Transition& transition : head.state->transitions) {
    if ((transition.atEnd && !head.ended) || !std::ranges::all_of(transition.conditions, holds)) continue;
    // Triggers are used up before `Enter`, so one that a behaviour sets in answer to the new state
    // is kept.
    for (const Animation::Condition& each : transition.conditions) {
      if (animation->parameters[each.parameter].second == Animation::ParameterKind::TRIGGER) values[each.parameter] = 0;
    }
    Enter(head, transition.state);
    return true;
  }
  return false;
}

void Animator::Advance(Playhead& head, float seconds) {
  const Clip& clip = head.state->clip;
  const auto laps = [&] { return std::floor((head.time + Time::kSlack) / clip.seconds); };
  const double lapsBefore = clip.loop ? laps() : 0;
  head.time += seconds;
  // For a loop this is true just in the step that completes a lap: with laps of 0.5 seconds, going
  // from 0.4 to 0.6 sets it and going on to 0.7 clears it. A clip that does not loop stays ended.
  head.ended = clip.loop ? laps() > lapsBefore : head.time >= clip.seconds - Time::kSlack;
  // The time has to run on even when settled, since cues and transitions depend on it.
  if (head.settled) return;

  const std::shared_ptr<Run> kept = run;
  const int entries = head.entries;
  const float share = head.Share();
  head.settled = !clip.loop && head.ended && share >= 1;
  // Activating an object wakes its behaviours, and they may move this machine on.
  for (size_t i = 0; i < clip.objectTracks.size() && head.entries == entries; ++i) {
    const Track& track = clip.objectTracks[i];
    // Object tracks do not build on the machines beneath, so rest also serves as the value that
    // waves swing about.
    const float rest = kept->rig.Rest()[track.channel];
    const float value = clip.ValueOf(track, head.time, rest, rest);
    // Waves go on after the last key, so a clip that has them on an object never settles.
    head.settled &= track.waves.empty();
    kept->rig.Write(track.channel, Melt(kept->animation->channels[track.channel], head.objectsBefore[i], value, share));
  }
}

void Animator::FireCues(Playhead& head) {
  const Animation::State& state = *head.state;
  // Comparing addresses is enough because `Step` keeps the old `Run` alive, so a new one cannot be
  // given its place in memory.
  const Run* const before = run.get();
  for (const int entries = head.entries; !state.cues.empty() && head.entries == entries && run.get() == before;) {
    // With 3 cues and 7 fired, the next is cue 1 of lap 2. In a clip of 2 seconds, with that cue
    // at 0.5, it is due at 4.5.
    const size_t lap = head.fired / state.cues.size();
    const Animation::Cue& cue = state.cues[head.fired % state.cues.size()];
    const double due = static_cast<double>(lap) * state.clip.seconds + cue.time;
    if ((lap > 0 && !state.clip.loop) || due > head.time + Time::kSlack) return;
    // Counted before the call: a cue may enter another state, which sets `fired` to 0, and
    // counting afterwards would skip that state's first cue.
    ++head.fired;
    // Cues passed over while staged still count, so they do not all fire once it is no longer
    // staged.
    if (staged) continue;
    const Ref<Object> target = Rig::Locate(*object, cue.path);
    if (cue.playsState) {
      target->GetInChildren<Animator>(Search::ALL)->Play(cue.name);
    } else if (!target->Call(cue.name)) {
      throw Fault(target->Path() + " has no operation '" + cue.name + "'");
    }
  }
}

void Animator::Step() {
  const float seconds = (realTime ? Time::kTick : Time::Delta()) * speed;
  // With no time passing, not even transitions are taken, and triggers stay set until it does.
  if (!run || seconds <= 0) return;
  const std::shared_ptr<Run> kept = run;
  const auto isCurrent = [&] { return run == kept && IsRunning(); };
  for (Playhead& head : kept->heads) {
    // A behaviour that switches the object off and on again rewinds the machine, which then begins in the next tick.
    const auto goesOn = [&] { return isCurrent() && head.entries > 0; };
    if (head.entries == 0 && isCurrent()) {
      Enter(head, static_cast<int>(head.state - head.machine->data()));
      if (scatter && head.state->clip.loop) {
        // The fraction of a weighted sum of x and y picks the place in the lap. At (10, 0) the sum
        // is 3.77, so a clip of 2 seconds starts at 1.54.
        head.time = std::fmod(std::abs(Dot(Position().XY(), {0.377f, 0.613f})), 1.0f) * head.state->clip.seconds;
        // Cues before the starting point count as fired, or they would all go off at once.
        head.fired = std::ranges::count_if(head.state->cues, [&](const auto& cue) { return cue.time < head.time; });
      }
    }
    for (int hop = 0; hop < kMostHops && goesOn(); ++hop) {
      const bool moved = TakeTransition(head);
      // The first hop goes on even without a transition, since the current state must advance.
      // Later hops are only for a state just entered.
      if ((hop > 0 && !moved) || !goesOn()) break;
      Advance(head, seconds);
      if (goesOn()) FireCues(head);
      // A state with length takes up the tick. One without has ended at once, so its `end` can
      // lead on in the next hop; the limit stops such states from leading to each other for ever.
      if (head.state->clip.seconds > 0) break;
    }
  }
}

void Animator::Pose(const Rect& view) {
  if (!run) return;
  // The first pose is made even out of view, so the figure does not stay as it was built.
  run->posed = !std::exchange(run->everPosed, true) || run->rig.IsWatched(view);
  if (!run->posed) return;

  // Shared by all animators to spare allocations. Both are filled before they are read, so nothing
  // carries over.
  static std::vector<float> values;
  static std::vector<float> beneath;
  const std::vector<float>& rest = run->rig.Rest();
  values = rest;
  for (Playhead& head : run->heads) {
    beneath = values;
    const Clip& clip = head.state->clip;
    for (const Track& track : clip.pieceTracks) {
      values[track.channel] = clip.ValueOf(track, head.time, rest[track.channel], beneath[track.channel]);
    }
    const float share = head.meltsPieces ? head.Share() : 1;
    for (size_t i = 0; i < values.size(); ++i) {
      // The melt starts from what this machine used to add, put on top of the present pose
      // beneath. With 10 beneath, 5 added before and 30 as the clip's value, half way gives 30 -
      // 15 * 0.5 = 22.5. Channels without a track in the new state melt back to the pose beneath
      // in the same way.
      if (share < 1) values[i] = Melt(animation->channels[i], beneath[i] + head.addedBefore[i], values[i], share);
      head.added[i] = values[i] - beneath[i];
    }
  }
  run->rig.PosePieces(values);
}

void Animator::StepAll() {
  animators->ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::PoseAll() {
  // The camera may yet move in this tick.
  constexpr float kMargin = 2;
  const Ref<Camera> camera = Camera::Shown();
  // Without a camera the view has no bounds.
  const Rect view = camera ? camera->View().Grown(kMargin) : Rect{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
  animators->ForEach([&](Animator& animator) { animator.Pose(view); });
}

}  // namespace sirrel
