#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sirrel {

/// Where the character restarts, and which level is resumed after the opening film.
struct PlayerData {
  static constexpr int kFirstLevelIndex = 3;
  static constexpr int kLastLevelIndex = 8;

  float CurrentHP() const { return currentHP; }
  void CurrentHP(float value) { currentHP = value; }
  Vec3 StartingPosition() const { return {startingPositionX, startingPositionY, 0}; }
  void StartingPositionX(float value) { startingPositionX = value; }
  void StartingPositionY(float value) { startingPositionY = value; }
  int SceneToLoadIndex() const { return sceneToLoadIndex; }
  void SceneToLoadIndex(int value) { sceneToLoadIndex = value; }
  bool operator==(const PlayerData&) const = default;

  float currentHP = 3;
  float startingPositionX = 0;
  float startingPositionY = 0;
  int sceneToLoadIndex = kFirstLevelIndex;
};

/// The place of a lit torch, by which it knows itself again.
struct Checkpoint_Position {
  bool operator==(const Checkpoint_Position&) const = default;

  float x = 0;
  float y = 0;
  float z = 0;
};

using CheckpointList = std::vector<Checkpoint_Position>;

/// The pieces of stardust that have been collected in one level. An id may occur twice.
struct StardustData {
  bool operator==(const StardustData&) const = default;

  std::vector<int> stardustIDsToDisable;
};

/// A record as the MS-NRBF stream of its save file.
std::string EncodeSave(const PlayerData& record);
std::string EncodeSave(const CheckpointList& record);
std::string EncodeSave(const StardustData& record);

/// The record in a stream; nothing if the stream is malformed, of another type, or holds values that cannot be played.
template <class Record>
std::optional<Record> DecodeSave(std::string_view stream);
template <>
std::optional<PlayerData> DecodeSave(std::string_view stream);
template <>
std::optional<CheckpointList> DecodeSave(std::string_view stream);
template <>
std::optional<StardustData> DecodeSave(std::string_view stream);

}  // namespace sirrel
