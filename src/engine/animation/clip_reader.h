#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"

namespace sirrel {

/// Turns the poses, keys and waves of a file's states into tracks, and gathers the channels that they use.
class ClipReader {
 public:
  ClipReader(const Node& file, Animation& animation) : file(file), animation(animation) {}

  Clip Read(const Node& state);

 private:
  /// Keys without times, by channel.
  using Pose = std::map<int, Key>;

  /// An entry of a section of this file, or of those that it borrows from; never `other`.
  const Node* Look(std::string_view section, std::string_view name, const Node* other = nullptr) const;
  /// The state, after all those that it is `like`.
  std::vector<const Node*> Lineage(const Node& state) const;
  std::vector<int> ChannelsNamed(std::string_view name, const Node& place);
  /// Reads a track's value, such as `12 out_back`.
  void ReadValue(std::string_view track, const Node& value, Pose& pose);
  void ReadPose(const Node& source, Pose& pose, int depth = 0);
  void AddPoses(const Node& sequence, const Pose& base, const Clip& clip);
  void AddKeys(const Node& keys, const Clip& clip);
  void AddWave(const Node& source, const Clip& clip);

  const Node& file;
  Animation& animation;
  /// Those of the clip being read, by channel.
  std::map<int, Track> tracks;
};

/// A map's entries; none for a missing one.
const std::vector<Node>& EntriesOf(const Node* map);
/// Rejects any entry whose name is not among the words of `names`.
void AllowOnly(const Node& map, std::string_view names);
/// A single value that counts as written at `place`.
Node WithText(const Node& place, std::string_view text);
/// The time that an entry's name gives, in a clip of that length: `0.4`, `25%` or `end`.
float ReadMoment(const Node& entry, float seconds);

}  // namespace sirrel
