#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/graphics/picture.h"

namespace sirrel {

/// A stretch of movement.
struct Clip {
  float seconds = 0;
  bool loop = false;
  /// How long the pose that it finds takes to melt into its own.
  float fade = 0.1f;
  std::vector<Track> pieceTracks;
  std::vector<Track> objectTracks;

  /// A track's value `time` seconds after the clip began. Without keys its waves swing about `beneath`.
  float ValueOf(const Track& track, double time, float rest, float beneath) const;
};

/// A file of content/animations: state machines with their clips. See docs/animation.md.
struct Animation {
  NESTED_ENUM(ParameterKind, BOOL, INT, TRIGGER)

  /// Holds while a parameter has a certain value, or while it has not.
  struct Condition {
    int parameter = 0;
    int value = 0;
    bool equal = false;
  };
  struct Transition {
    int state = 0;
    bool atEnd = false;
    bool byTrigger = false;
    std::vector<Condition> conditions{};
  };
  /// Calls an operation of the object at `path`, or has its animator play a state.
  struct Cue {
    float time = 0;
    std::string path;
    std::string name;
    bool playsState = false;
  };
  struct State {
    std::string name;
    Clip clip;
    std::vector<Cue> cues;
    /// In order of precedence: those from any state, its own, its groups'.
    std::vector<Transition> transitions;
    std::vector<std::string> groups;
  };
  /// The states of one machine; it starts in the first.
  using Machine = std::vector<State>;

  /// Read once and kept. Throws a `Fault` that names the line of any mistake.
  static std::shared_ptr<const Animation> Load(const std::string& name);
  static std::shared_ptr<const Animation> Read(const Node& file);

  /// These two give -1 for an unknown name.
  int FindParameter(std::string_view name) const;
  static int FindState(const Machine& machine, std::string_view name);

  Named<ParameterKind> parameters;
  /// The main machine, then the overlays.
  std::vector<Machine> machines;
  std::vector<Channel> channels;
  /// What the values of picture channels count.
  std::vector<Picture> pictures;
};

/// A file's name, or what it would hold.
void ReadSetting(Setting setting, std::shared_ptr<const Animation>& value);

}  // namespace sirrel
