#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace sirrel {

struct Animation;
class Sprite;

void ReadSetting(Setting setting, std::shared_ptr<const Animation>& value);

/// Runs the state machines of a file of content/animations on its object; see docs/animation.md.
///
/// Switched off, it holds still; when its object is deactivated it starts afresh. Naming a parameter or state that the
/// file lacks is a fault.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  /// A file's name, or the animation in full. Change it with `Swap`.
  std::shared_ptr<const Animation> animation;
  /// The object with the jointed sprite; by default the first on or below this one.
  Ref<Object> figure;
  /// The state to begin in, if not the first.
  std::string start;
  float speed = 1;
  /// Goes on while the game is paused.
  bool realTime = false;
  /// For an actor in a cutscene: it plays what it is told to, calls no operations and heeds no parameters.
  bool staged = false;
  /// Begins somewhere within a looping first clip, by where it stands, so that a crowd does not move as one.
  bool scatter = false;
  SETTINGS(animation, figure, start, speed, realTime, staged, scatter)

  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
  bool Bool(std::string_view name) const { return Int(name) != 0; }
  void SetInt(std::string_view name, int value);
  int Int(std::string_view name) const;
  /// A trigger stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { SetInt(name, 1); }
  void ResetTrigger(std::string_view name) { SetInt(name, 0); }

  /// Enters a state at once, from its beginning, in whichever machine has it.
  void Play(std::string_view state);
  /// Starts afresh with another animation.
  void Swap(std::shared_ptr<const Animation> other);

  /// The name of the main machine's state, which is also its clip's.
  const std::string& CurrentClip() const;

  /// A phase of the tick: transitions, objects' tracks and events.
  static void StepAll();
  /// A later phase: poses the figures that can be seen.
  static void PoseAll();

 private:
  struct Playhead;
  struct Run;

  void Built() override;
  void Enabled() override;
  void Disabled() override;
  void Lint() override;

  /// Throws a `Fault` if it has no animation.
  Run& Current() const;
  int ParameterNamed(std::string_view name) const;
  void Rewind();
  void Enter(Playhead& head, int state);
  bool TakeTransition(Playhead& head);
  void Advance(Playhead& head, float seconds);
  void FireCues(Playhead& head);
  void Step();
  void Pose(const Rect& view);

  /// Shared with whatever step is under way, since an event may swap the animation.
  std::shared_ptr<Run> run;
  RosterPlace place;
};

/// A setting that names an animation, for `Animator::Swap`.
using AnimationAsset = std::shared_ptr<const Animation>;

}  // namespace sirrel
