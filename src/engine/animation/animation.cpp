/*
 * Turns content nodes into an `Animation`: a main machine and its overlays, whose states hold a
 * clip, cues and transitions. One `ClipReader` serves all the machines of a file and adds to the
 * animation's channels and pictures as it goes. A machine's states are all read before its
 * transitions, since those refer to states by index. `Load` keeps what it has read by name, while
 * a setting may also spell an animation out in place.
 */
#include "engine/animation/animation.h"

#include <map>

#include "engine/animation/clip_reader.h"
#include "engine/core/content_files.h"
#include "engine/core/strings.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

using Machine = Animation::Machine;

int StateNamed(const Machine& machine, const std::string& name, const Node& place) {
  const int index = Animation::FindState(machine, name);
  if (index < 0) place.Reject("there is no state '" + name + "'");
  return index;
}

/// `Running`, `!Running`, `state=4`, `state!=4` or `end`.
void ReadCondition(const Animation& animation, std::string_view word, const Node& place,
                   Animation::Transition& transition) {
  if (word == "end") {
    transition.atEnd = true;
    return;
  }
  // Either character separates, so `state!=4` gives `state` and `4`, while `!Running` gives
  // `Running` alone.
  const std::vector<std::string_view> parts = Split(word, "!=");
  Animation::Condition condition{parts.empty() ? -1 : animation.FindParameter(parts.front())};
  if (condition.parameter < 0) place.Reject("'" + std::string(word) + "' names no parameter");
  // A bare name is compared with the default value 0: `Running` holds while the parameter is not
  // 0, `!Running` while it equals 0. `state!=4` holds while it is not 4.
  condition.equal = parts.size() > 1 ? !Contains(word, "!") : word.starts_with('!');
  if (parts.size() > 1) condition.value = ReadAs<int>(WithText(place, parts[1]));
  transition.byTrigger |= animation.parameters[condition.parameter].second == Animation::ParameterKind::TRIGGER;
  transition.conditions.push_back(condition);
}

std::vector<Animation::Transition> ReadTransitions(const Animation& animation, const Machine& machine,
                                                   const Node* map) {
  std::vector<Animation::Transition> transitions;
  for (const Node& entry : EntriesOf(map)) {
    // Alternatives become separate transitions to the same state, so one of them is enough, while
    // the words within one must all hold.
    for (const std::string& alternative : ReadAs<std::vector<std::string>>(entry)) {
      Animation::Transition& transition = transitions.emplace_back();
      transition.state = StateNamed(machine, entry.key, entry);
      for (const auto word : Split(alternative, " ")) ReadCondition(animation, word, entry, transition);
    }
    // YAML takes a leading '!' for a tag, so an unquoted `!Running` arrives here without text.
    if (entry.IsEmpty()) entry.Reject("expected a condition; quote one that begins with '!'");
  }
  return transitions;
}

/// A way out that many states share leads back into the same state only by a trigger, or it would never get going.
void Share(const std::vector<Animation::Transition>& transitions, Machine& machine, int state) {
  for (const Animation::Transition& transition : transitions) {
    if (transition.state != state || transition.byTrigger) machine[state].transitions.push_back(transition);
  }
}

std::vector<Animation::Cue> ReadCues(const Node* map, float seconds) {
  std::vector<Animation::Cue> cues;
  for (const Node& entry : EntriesOf(map)) {
    for (const std::string& text : ReadAs<std::vector<std::string>>(entry)) {
      // `door.Open` calls Open at door, and `door>Open` has its animator play that state. Without
      // a mark, `mark + 1` wraps round to 0, and the whole text becomes the name.
      const size_t mark = text.find_last_of(".>");
      const bool own = mark == std::string::npos;
      cues.push_back({ReadMoment(entry, seconds), own ? "self" : text.substr(0, mark), text.substr(mark + 1),
                      !own && text[mark] == '>'});
    }
  }
  // `FireCues` goes through the cues in order and stops at the first that is not yet due. Cues of
  // the same moment keep their written order.
  std::ranges::stable_sort(cues, {}, &Animation::Cue::time);
  return cues;
}

void ReadGroup(const Animation& animation, const Node& group, Machine& machine) {
  AllowOnly(group, "states to");
  const auto transitions = ReadTransitions(animation, machine, group.Find("to"));
  if (group.Find("states") == nullptr) group.Reject("a group needs states");
  for (const std::string& name : ReadAs<std::vector<std::string>>(*group.Find("states"))) {
    const int state = StateNamed(machine, name, group);
    machine[state].groups.push_back(group.key);
    Share(transitions, machine, state);
  }
}

Machine ReadMachine(const Animation& animation, ClipReader& clips, const Node& source) {
  const std::vector<Node>& states = EntriesOf(source.Find("states"));
  if (states.empty()) source.Reject("an animation needs states");
  Machine machine;
  for (const Node& entry : states) {
    AllowOnly(entry, "like seconds loop fade pose poses keys waves events to final");
    Animation::State& state = machine.emplace_back();
    state.name = entry.key;
    state.clip = clips.Read(entry);
    state.cues = ReadCues(entry.Find("events"), state.clip.seconds);
  }
  // `TakeTransition` takes the first that fits, so the order of appending is the precedence:
  // these, then the state's own, then those of its groups.
  const auto fromAny = ReadTransitions(animation, machine, source.Find("any"));
  for (int i = 0; i < std::ssize(states); ++i) {
    const Node* final = states[i].Find("final");
    // A final state is spared the ways out from any state, but still has its own and its groups'.
    if (final == nullptr || !ReadAs<bool>(*final)) Share(fromAny, machine, i);
    for (const auto& own : ReadTransitions(animation, machine, states[i].Find("to"))) {
      machine[i].transitions.push_back(own);
    }
  }
  for (const Node& group : EntriesOf(source.Find("groups"))) ReadGroup(animation, group, machine);
  return machine;
}

}  // namespace

float Clip::ValueOf(const Track& track, double time, float rest, float beneath) const {
  // `ClipReader::Read` refuses a loop without length, so `fmod` has a divisor above 0. The slack
  // lets a time that rounding left just short of a lap's end count as the start of the next lap.
  const auto moment = static_cast<float>(loop ? std::fmod(time + Time::kSlack / 2, seconds) : time);
  float value = track.keys.empty() ? beneath : track.KeyedAt(moment, loop ? seconds : 0, rest);
  // Waves get the time since the clip began, not the time within the lap, so a period that does
  // not fit the clip causes no jump at the lap's end.
  for (const Wave& wave : track.waves) value += wave.At(static_cast<float>(time));
  return value;
}

int Animation::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find_if(parameters, [&](const auto& each) { return each.first == name; });
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int Animation::FindState(const Machine& machine, std::string_view name) {
  const auto found = std::ranges::find(machine, name, &State::name);
  return found == machine.end() ? -1 : static_cast<int>(found - machine.begin());
}

std::shared_ptr<const Animation> Animation::Read(const Node& file) {
  AllowOnly(file, "borrow parameters poses states groups any overlays");
  const auto animation = std::make_shared<Animation>();
  // Parameters come before the machines, whose conditions look them up by name.
  if (const Node* list = file.Find("parameters")) ReadSetting({*list}, animation->parameters);
  ClipReader clips(file, *animation);
  animation->machines.push_back(ReadMachine(*animation, clips, file));
  for (const Node& overlay : EntriesOf(file.Find("overlays"))) {
    AllowOnly(overlay, "states groups any");
    animation->machines.push_back(ReadMachine(*animation, clips, overlay));
  }
  return animation;
}

std::shared_ptr<const Animation> Animation::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Animation>> known;
  // If `Read` throws, the entry stays null, and the next call tries again.
  auto& entry = known[name];
  if (!entry) entry = Read(Node::Load("animations/" + name));
  return entry;
}

void ReadSetting(Setting setting, std::shared_ptr<const Animation>& value) {
  if (!setting.node.IsScalar()) {
    value = setting.node.IsEmpty() ? nullptr : Animation::Read(setting.node);
  } else if (ContentExists("animations/" + setting.Text() + ".yaml")) {
    value = Animation::Load(setting.Text());
  } else {
    setting.node.Reject("there is no animation '" + setting.Text() + "'");
  }
}

}  // namespace sirrel
