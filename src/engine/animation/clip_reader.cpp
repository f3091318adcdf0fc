/*
 * Reads a state of an animation's content into a `Clip`. `Read` goes from the most distant state
 * that this one is `like` down to the state itself, so the nearer setting wins, and then builds
 * the tracks from the pose, the sequence of poses, the keys and the waves, in that order. The
 * tracks gather by channel in `tracks`, which is emptied for each state. Channels and pictures go
 * into the shared `Animation` instead, where later states find them by the same index.
 */
#include "engine/animation/clip_reader.h"

#include "engine/core/strings.h"

namespace sirrel {
namespace {

using Property = Channel::Property;

// Bounds the chains of `borrow` and `like` and the nesting of poses, so that one which leads back
// to itself comes to an end.
constexpr int kDeepestLikeness = 16;

/// A word that can end a track's name, and the channels that it stands for.
struct PropertyName {
  std::string_view word;
  bool ofPieces;
  std::vector<Property> properties;
};

const std::vector<Property>& PropertiesNamed(std::string_view word, bool ofObject, const Node& place) {
  static const PropertyName kNames[] = {
      {"turn", true, {Property::TURN}},
      {"x", true, {Property::X}},
      {"y", true, {Property::Y}},
      {"scale", true, {Property::SCALE_X, Property::SCALE_Y}},
      {"sx", true, {Property::SCALE_X}},
      {"sy", true, {Property::SCALE_Y}},
      {"alpha", true, {Property::ALPHA}},
      {"shown", true, {Property::SHOWN}},
      {"active", false, {Property::SHOWN}},
      {"z", false, {Property::Z}},
      {"turnY", false, {Property::TURN_Y}},
      {"color", false, {Property::RED, Property::GREEN, Property::BLUE}},
      {"fade", false, {Property::FADE}},
      {"picture", false, {Property::PICTURE}},
      {"cameraSize", false, {Property::CAMERA}},
  };
  for (const PropertyName& name : kNames) {
    // Objects may use every word of the table, pieces only those marked for them. A word with
    // several properties gives a channel for each, so `scale` sets both directions.
    if (name.word == word && (ofObject || name.ofPieces)) return name.properties;
  }
  place.Reject(std::string(ofObject ? "an object" : "a piece") + " has no '" + std::string(word) + "' to animate");
}

void ReadEasing(const Node& word, Key& key) {
  key.step = word.text == "step";
  if (!key.step) key.ease = ReadAs<Ease>(word);
}

/// The entries of a map by time, or of a list spread evenly over the clip, each with its time.
std::vector<std::pair<float, const Node*>> Timed(const Node& sequence, const Clip& clip) {
  if (sequence.IsScalar()) return {{0.0f, &sequence}};
  std::vector<std::pair<float, const Node*>> timed;
  // Without a loop the last entry falls on the end: 5 entries over 2 seconds are 0.5 apart. In a
  // loop the last runs on into the first and needs a gap too, so they are 0.4 apart and the last
  // is at 1.6. A single entry would leave no gap, hence the least of 1.
  const auto gaps = static_cast<float>(std::max<size_t>(1, sequence.items.size() - (clip.loop ? 0 : 1)));
  for (const Node& item : sequence.items) {
    const float evenly = clip.seconds * static_cast<float>(timed.size()) / gaps;
    const float time = sequence.IsMap() ? ReadMoment(item, clip.seconds) : evenly;
    // This also refuses a list of two or more in a state of no length, where every entry would
    // fall at 0.
    if (!timed.empty() && time <= timed.back().first) item.Reject("times must rise, within the state's `seconds`");
    timed.emplace_back(time, &item);
  }
  return timed;
}

template <class Value>
int IndexIn(std::vector<Value>& values, const Value& value) {
  // Entries are only ever appended, so an index given out earlier stays right.
  const auto index = std::ranges::find(values, value) - values.begin();
  if (index == std::ssize(values)) values.push_back(value);
  return static_cast<int>(index);
}

/// A wave as content gives it, for a chain of tracks.
struct WaveSettings {
  float by = 0;
  float period = 0;
  float phase = 0;
  float lag = 0.15f;
  float grow = 1;
  FIELDS(by, period, phase, lag, grow)
};

}  // namespace

const std::vector<Node>& EntriesOf(const Node* map) {
  static const std::vector<Node> kNone;
  // Null stands for a section that is not there, so callers can pass on what `Find` gives them.
  return map != nullptr ? Setting{*map}.Items(Node::Kind::MAP) : kNone;
}

void AllowOnly(const Node& map, std::string_view names) {
  const std::vector<std::string_view> allowed = Split(names, " ");
  for (const Node& entry : EntriesOf(&map)) {
    if (std::ranges::count(allowed, entry.key) == 0) {
      entry.Reject("'" + entry.key + "' is none of: " + std::string(names));
    }
  }
}

Node WithText(const Node& place, std::string_view text) {
  // Keeps the key, file and line of `place`, so a mistake in a part of the text is still reported
  // where it was written.
  return {Node::Kind::SCALAR, place.key, std::string(text), {}, place.file, place.line};
}

float ReadMoment(const Node& entry, float seconds) {
  if (entry.key == "end") return seconds;
  const bool share = entry.key.ends_with('%');
  // In a state of 2 seconds `25%` gives 0.5, `1.5` gives 1.5 and `end` gives 2.
  const auto number = ReadAs<float>(WithText(entry, entry.key.substr(0, entry.key.size() - (share ? 1 : 0))));
  const float time = share ? number / 100 * seconds : number;
  if (time < 0 || time > seconds) entry.Reject(entry.key + " lies outside the state's `seconds`");
  return time;
}

const Node* ClipReader::Look(std::string_view section, std::string_view name, const Node* other) const {
  const Node* source = &file;
  for (int depth = 0; source != nullptr && depth < kDeepestLikeness; ++depth) {
    const Node* entries = source->Find(section);
    const Node* found = entries != nullptr ? entries->Find(name) : nullptr;
    // Passing over `other` lets a state be `like` one of its own name: the search goes on to the
    // borrowed file instead of finding the same state again.
    if (found != nullptr && found != other) return found;
    const Node* lender = source->Find("borrow");
    source = lender != nullptr ? &Node::Load("animations/" + lender->text) : nullptr;
  }
  return nullptr;
}

std::vector<const Node*> ClipReader::Lineage(const Node& state) const {
  std::vector<const Node*> lineage{&state};
  while (const Node* like = lineage.front()->Find("like")) {
    const Node* model = Look("states", like->text, lineage.front());
    if (model == nullptr || lineage.size() > kDeepestLikeness) like->Reject("no state '" + like->text + "' to be like");
    // Put in front, so the list runs from the most distant model to the state itself and `Read`
    // can let later entries replace earlier ones.
    lineage.insert(lineage.begin(), model);
  }
  return lineage;
}

std::vector<int> ClipReader::ChannelsNamed(std::string_view name, const Node& place) {
  const bool ofObject = Contains(name, ":");
  const size_t mark = name.rfind(ofObject ? ':' : '.');
  // `arm` and `arm.turn` are the same channel, since `turn` is the default for a piece. A colon
  // marks an object, as in `lamp:color`, which gives three channels. Without a mark, `substr` up
  // to `npos` below takes the whole name.
  const std::string_view word = mark == std::string_view::npos ? "turn" : name.substr(mark + 1);
  std::vector<int> channels;
  for (const Property property : PropertiesNamed(word, ofObject, place)) {
    channels.push_back(IndexIn(animation.channels, {std::string(name.substr(0, mark)), ofObject, property}));
  }
  return channels;
}

void ClipReader::ReadValue(std::string_view track, const Node& value, Pose& pose) {
  const std::vector<std::string_view> words = Split(Setting{value}.Text(), " ");
  if (words.empty() || words.size() > 2) value.Reject("expected a value, and perhaps an easing");
  const Node first = WithText(value, words.front());
  for (const int index : ChannelsNamed(track, value)) {
    const Channel& channel = animation.channels[index];
    // Starts from an empty key, so an easing inherited from another pose does not linger under the
    // new value.
    Key& key = pose[index] = {};
    if (words.size() > 1) ReadEasing(WithText(value, words.back()), key);
    // `rest` leaves the key as just reset, with at most an easing.
    if (first.text == "rest") continue;
    switch (channel.property) {
      case Property::SHOWN: key.value = ReadAs<bool>(first) ? 1 : 0; break;
      // `color` stands for three channels, and each takes its own part of the same text.
      case Property::RED: key.value = ReadAs<Color>(first).r; break;
      case Property::GREEN: key.value = ReadAs<Color>(first).g; break;
      case Property::BLUE: key.value = ReadAs<Color>(first).b; break;
      case Property::PICTURE: key.value = IndexIn(animation.pictures, ReadAs<Picture>(first)); break;
      default: key.value = ReadAs<float>(first);
    }
  }
}

void ClipReader::ReadPose(const Node& source, Pose& pose, int depth) {
  if (depth > kDeepestLikeness) source.Reject("a pose is like itself");
  for (const Node& entry : EntriesOf(source.IsScalar() ? nullptr : &source)) {
    if (entry.key == "like") {
      ReadPose(entry, pose, depth + 1);
    } else {
      ReadValue(entry.key, entry, pose);
    }
  }
  // Words apply from left to right, so in `crouch aim` the channels that both set come from `aim`.
  // `rest` adds nothing, unless a pose has that name.
  for (const std::string_view word : Split(source.text, " ")) {
    if (const Node* named = Look("poses", word)) {
      ReadPose(*named, pose, depth + 1);
    } else if (word != "rest") {
      source.Reject("there is no pose '" + std::string(word) + "'");
    }
  }
}

void ClipReader::AddPoses(const Node& sequence, const Pose& base, const Clip& clip) {
  std::vector<std::pair<Key, Pose>> frames;
  for (const auto& [time, source] : Timed(sequence, clip)) {
    // Each frame starts from the state's own pose, not from the frame before.
    auto& [timing, pose] = frames.emplace_back(Key{time}, base);
    const size_t gap = source->text.rfind(' ');
    const std::string last = source->text.substr(gap + 1);
    // The last of several words is an easing unless a pose bears that name. A single word is
    // always read as a pose.
    const bool eased = gap != std::string::npos && Look("poses", last) == nullptr;
    if (eased) ReadEasing(WithText(*source, last), timing);
    ReadPose(eased ? WithText(*source, source->text.substr(0, gap)) : *source, pose);
    // The sequence replaces the single keys that `Read` made from the base pose.
    for (const auto& entry : pose) tracks[entry.first].keys.clear();
  }
  for (auto& [channel, track] : tracks) {
    if (!track.keys.empty()) continue;
    for (const auto& [timing, pose] : frames) {
      // A channel gets a key in every frame once one frame sets it. Where a frame does not mention
      // it, an empty key stands in, or the values on either side would run through that frame.
      Key key = pose.contains(channel) ? pose.at(channel) : Key{};
      // The frame's easing is for channels that have none of their own.
      if (!key.ease && !key.step) key = {0, key.value, timing.ease, timing.step};
      key.time = timing.time;
      track.keys.push_back(key);
    }
  }
}

void ClipReader::AddKeys(const Node& keys, const Clip& clip) {
  // Keys for a track replace whatever the poses gave it, rather than mixing with them.
  for (const int channel : ChannelsNamed(keys.key, keys)) tracks[channel].keys.clear();
  for (const auto& [time, value] : Timed(keys, clip)) {
    Pose pose;
    ReadValue(keys.key, *value, pose);
    for (const auto& [channel, key] : pose) tracks[channel].keys.push_back({time, key.value, key.ease, key.step});
  }
}

void ClipReader::AddWave(const Node& source, const Clip& clip) {
  // A plain number is the amplitude, and the rest keeps its defaults.
  const auto chain = source.IsScalar() ? WaveSettings{ReadAs<float>(source)} : ReadAs<WaveSettings>(source);
  Wave wave{chain.by, chain.period > 0 ? chain.period : clip.seconds, chain.phase};
  if (wave.period <= 0) source.Reject("a wave needs a period, or its state `seconds`");
  for (const std::string_view name : Split(source.key, "> ")) {
    for (const int channel : ChannelsNamed(name, source)) tracks[channel].waves.push_back(wave);
    // Each further track in the chain swings by `grow` times as much and `lag` later. With `by`
    // 10, `grow` 0.5 and `lag` 0.15, three tracks get 10, 5 and 2.5, at phases 0, -0.15 and -0.3.
    wave.amplitude *= chain.grow;
    wave.phase -= chain.lag;
  }
}

Clip ClipReader::Read(const Node& state) {
  Clip clip;
  Pose base;
  const Node* sequence = nullptr;
  std::map<std::string, const Node*> keys;
  std::map<std::string, const Node*> waves;
  for (const Node* source : Lineage(state)) {
    if (const Node* seconds = source->Find("seconds")) clip.seconds = ReadAs<float>(*seconds);
    if (const Node* loop = source->Find("loop")) clip.loop = ReadAs<bool>(*loop);
    if (const Node* fade = source->Find("fade")) clip.fade = ReadAs<float>(*fade);
    if (const Node* pose = source->Find("pose")) ReadPose(*pose, base);
    // A nearer sequence replaces an inherited one as a whole, whereas keys and waves are replaced
    // name by name.
    if (const Node* poses = source->Find("poses")) sequence = poses;
    for (const Node& entry : EntriesOf(source->Find("keys"))) keys[entry.key] = &entry;
    for (const Node& entry : EntriesOf(source->Find("waves"))) waves[entry.key] = &entry;
  }
  // `Clip::ValueOf` and `Animator::Advance` divide a loop's time by its length.
  if (clip.loop && clip.seconds <= 0) state.Reject("a loop needs `seconds`");

  tracks.clear();
  for (const auto& [channel, key] : base) tracks[channel].keys = {key};
  if (sequence != nullptr) AddPoses(*sequence, base, clip);
  // The map goes by name, so `arm.scale` comes before `arm.sx`, which then replaces just its own
  // direction.
  for (const auto& entry : keys) AddKeys(*entry.second, clip);
  for (const auto& entry : waves) AddWave(*entry.second, clip);
  for (auto& [index, track] : tracks) {
    const Channel& channel = animation.channels[index];
    track.channel = index;
    // Channels that cannot take values in between step at every key, whatever easing was written.
    for (Key& key : track.keys) key.step |= channel.IsStepped();
    (channel.ofObject ? clip.objectTracks : clip.pieceTracks).push_back(std::move(track));
  }
  return clip;
}

}  // namespace sirrel
