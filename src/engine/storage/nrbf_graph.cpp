/*
 * Builds and inspects graphs whose objects sit in one vector and refer to each other by index. A
 * list takes two nodes, an instance and the array it links to; AddList makes the pair and ItemsOf
 * checks it and returns the used part. Classes are compared by address, so a graph must be
 * inspected with the same Class objects it was built with.
 */
#include "engine/storage/nrbf_graph.h"

#include <algorithm>
#include <bit>

namespace sirrel::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr size_t kSmallestCapacity = 4;

// Positions in the members that ListOf declares; the two must change together.
enum ListMember { ITEMS, SIZE };

std::string QualifiedName(Type type, std::string_view library) {
  if (type.kind == Type::INSTANCE) return (type.instanceOf->name + ", ").append(library);
  return std::string(type.kind == Type::INT32 ? "System.Int32, " : "System.Single, ").append(kSystemLibrary);
}

}  // namespace

Class ListOf(Type item, std::string_view library) {
  return {.name = "System.Collections.Generic.List`1[[" + QualifiedName(item, library) + "]]",
          .members = {{"_items", {item.kind, item.instanceOf, true}},
                      {"_size", {Type::INT32}},
                      {"_version", {Type::INT32}}},
          .isSystem = true};
}

Link Graph::Add(Type type, std::vector<Value> values) {
  nodes.push_back({type, std::move(values)});
  return {static_cast<uint32_t>(nodes.size() - 1)};
}

Link Graph::AddInstance(const Class& type, std::vector<Value> members) {
  return Add({Type::INSTANCE, &type}, std::move(members));
}

// Five items get an array of 8 slots, three get 4, and an empty list gets an array without slots.
Link Graph::AddList(const Class& listClass, std::vector<Value> items) {
  const Type arrayType = listClass.members[ITEMS].type;
  // Taken before the resize, after which the size is the capacity.
  const auto count = static_cast<int32_t>(items.size());
  // Spare slots hold zero for numbers and stay null for instances.
  Value spare;
  if (arrayType.kind == Type::INT32) spare = 0;
  if (arrayType.kind == Type::SINGLE) spare = 0.0f;
  // The capacity and the version are those of a list that has grown one item at a time.
  if (count > 0) items.resize(std::max(kSmallestCapacity, std::bit_ceil(items.size())), spare);
  return AddInstance(listClass, {Add(arrayType, std::move(items)), count, count});
}

std::optional<std::span<const Value>> Graph::MembersOf(const Value& value, const Class& type) const {
  const Link* link = std::get_if<Link>(&value);
  if (!link) return std::nullopt;
  const Node& node = nodes[link->index];
  if (node.type.isArray || node.type.instanceOf != &type) return std::nullopt;
  return node.values;
}

std::optional<std::span<const Value>> Graph::ItemsOf(const Value& value, const Class& listClass) const {
  const auto members = MembersOf(value, listClass);
  const Link* link = members ? std::get_if<Link>(&(*members)[ITEMS]) : nullptr;
  if (!link) return std::nullopt;
  const Node& array = nodes[link->index];
  // MembersOf has matched the class, whose declared kind for this member is an integer; std::get
  // would throw on another.
  const int32_t count = std::get<int32_t>((*members)[SIZE]);
  if (!array.type.isArray || array.type.kind != listClass.members[ITEMS].type.kind) return std::nullopt;
  // The sign is tested first, because a negative count would become huge in the cast.
  if (count < 0 || static_cast<size_t>(count) > array.values.size()) return std::nullopt;
  // A view into the graph and not a copy: with a count of 5 and 8 slots, it covers the first 5.
  return std::span(array.values).first(count);
}

}  // namespace sirrel::nrbf
