/*
 * Turns the three save records into streams and back. Encoding builds a graph, sets its root and
 * writes it; decoding reads a graph against the same class layouts and then checks the values. A
 * change to a layout therefore alters both what is written and what is accepted. Failure at any
 * step gives nothing, not a half-filled record.
 */
#include "game/game_state/save_records.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/storage/nrbf_graph.h"

namespace sirrel {
namespace {

using nrbf::Class;
using nrbf::Graph;
using nrbf::Type;
using nrbf::Value;

constexpr std::string_view kLibrary = "Sirrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr Type kInt{Type::INT32};
constexpr Type kFloat{Type::SINGLE};

// The order matters: the encoder passes its values in this order and the decoder reads them by
// index, with health at 0 and the scene at 3.
const Class kPlayer{
    "PlayerData",
    {{"currentHP", kFloat}, {"startingPositionX", kFloat}, {"startingPositionY", kFloat}, {"sceneToLoadIndex", kInt}}};
const Class kPosition{"Checkpoint_Position", {{"x", kFloat}, {"y", kFloat}, {"z", kFloat}}};
const Class kPositionList = nrbf::ListOf({Type::INSTANCE, &kPosition}, kLibrary);
const Class kIdList = nrbf::ListOf(kInt, kLibrary);
const Class kStardust{"Data_StardustData+StardustData", {{"stardustIDsToDisable", {Type::INSTANCE, &kIdList}}}};

float Float(const Value& value) { return std::get<float>(value); }
bool IsFinite(const Value& value) { return std::isfinite(Float(value)); }

}  // namespace

std::string EncodeSave(const PlayerData& record) {
  Graph graph;
  graph.root = graph.AddInstance(
      kPlayer, {record.currentHP, record.startingPositionX, record.startingPositionY, record.sceneToLoadIndex});
  return nrbf::Write(graph, kLibrary);
}

std::string EncodeSave(const CheckpointList& record) {
  Graph graph;
  std::vector<Value> positions;
  // Each position becomes an instance of its own, and the list then holds what AddInstance
  // returned for it.
  for (const auto& [x, y, z] : record) positions.emplace_back(graph.AddInstance(kPosition, {x, y, z}));
  graph.root = graph.AddList(kPositionList, std::move(positions));
  return nrbf::Write(graph, kLibrary);
}

std::string EncodeSave(const StardustData& record) {
  Graph graph;
  const std::vector<int>& ids = record.stardustIDsToDisable;
  // The id list is added first, because the outer instance takes it as its single member.
  graph.root = graph.AddInstance(kStardust, {graph.AddList(kIdList, {ids.begin(), ids.end()})});
  return nrbf::Write(graph, kLibrary);
}

template <>
std::optional<PlayerData> DecodeSave(std::string_view stream) {
  const auto graph = nrbf::Read(stream, std::array{&kPlayer});
  const auto members = graph ? graph->MembersOf(graph->root, kPlayer) : std::nullopt;
  if (!members) return std::nullopt;

  const std::span<const Value> values = *members;
  const int scene = std::get<int32_t>(values[3]);
  // Both ends count as levels: 3 and 8 pass, while 2 and 9 reject the whole record.
  const bool isLevel = scene >= PlayerData::kFirstLevelIndex && scene <= PlayerData::kLastLevelIndex;
  if (!isLevel || !IsFinite(values[1]) || !IsFinite(values[2])) return std::nullopt;
  return PlayerData{Float(values[0]), Float(values[1]), Float(values[2]), scene};
}

template <>
std::optional<CheckpointList> DecodeSave(std::string_view stream) {
  const auto graph = nrbf::Read(stream, std::array{&kPositionList, &kPosition});
  const auto items = graph ? graph->ItemsOf(graph->root, kPositionList) : std::nullopt;
  if (!items) return std::nullopt;

  CheckpointList record;
  for (const Value& item : *items) {
    const auto axes = graph->MembersOf(item, kPosition);
    // One position with a missing or non-finite axis rejects the entire list.
    if (!axes || !std::all_of(axes->begin(), axes->end(), IsFinite)) return std::nullopt;
    record.push_back({Float((*axes)[0]), Float((*axes)[1]), Float((*axes)[2])});
  }
  // A list without items skips the loop and gives an empty record, which is a success and differs
  // from nullopt.
  return record;
}

template <>
std::optional<StardustData> DecodeSave(std::string_view stream) {
  const auto graph = nrbf::Read(stream, std::array{&kStardust, &kIdList});
  const auto members = graph ? graph->MembersOf(graph->root, kStardust) : std::nullopt;
  // The list is the only member of kStardust, hence front(). Ids are copied in order, repeats
  // included.
  const auto ids = members ? graph->ItemsOf(members->front(), kIdList) : std::nullopt;
  if (!ids) return std::nullopt;

  StardustData record;
  for (const Value& id : *ids) record.stardustIDsToDisable.push_back(std::get<int32_t>(id));
  return record;
}

}  // namespace sirrel
