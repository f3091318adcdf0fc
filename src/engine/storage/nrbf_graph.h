#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the published binary format MS-NRBF, as far as save files need it: classes, arrays, 32-bit
/// integers and floats.
namespace sirrel::nrbf {

struct Class;

/// What a member or an array's slot is declared to hold.
struct Type {
  enum Kind { INT32, SINGLE, INSTANCE };

  Kind kind = INT32;
  const Class* instanceOf = nullptr;
  bool isArray = false;
};

/// A field of a class.
struct Member {
  std::string name;
  Type type;
};

/// The description of a class. Graphs point at it, so it must outlive them.
struct Class {
  std::string name;
  std::vector<Member> members;
  bool isSystem = false;  ///< Belongs to the format's own library and not to the game's.
};

/// A reference to another object of the same graph.
struct Link {
  uint32_t index = 0;
};

/// The contents of a member or a slot; null by default.
using Value = std::variant<std::monostate, int32_t, float, Link>;

/// An instance, with its values in the order of its class's members, or an array.
struct Node {
  Type type;
  std::vector<Value> values;
};

/// A root object and all that it refers to.
struct Graph {
  Link Add(Type type, std::vector<Value> values);
  Link AddInstance(const Class& type, std::vector<Value> members);
  /// `listClass` comes from ListOf.
  Link AddList(const Class& listClass, std::vector<Value> items);

  /// Nothing unless `value` links to an instance of `type`. Its numbers are then of the declared kinds.
  std::optional<std::span<const Value>> MembersOf(const Value& value, const Class& type) const;
  /// The used slots, or nothing unless `value` links to a consistent list of that class.
  std::optional<std::span<const Value>> ItemsOf(const Value& value, const Class& listClass) const;

  std::vector<Node> nodes;
  Link root;
};

/// The format's standard generic list. `library` is the name of the game's library.
Class ListOf(Type item, std::string_view library);

/// The graph as one stream.
std::string Write(const Graph& graph, std::string_view library);

/// The graph in `stream`, or nothing if the stream is malformed or holds a class that is not among `known`.
/// Memory and depth are bounded whatever the stream claims.
std::optional<Graph> Read(std::string_view stream, std::span<const Class* const> known);

}  // namespace sirrel::nrbf
