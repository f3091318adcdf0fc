#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/for_each.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace sirrel {

class Object;

/// A value as content gives it. A type becomes a setting by overloading `ReadSetting`, which rejects a bad node.
struct Setting {
  const Node& node;
  /// The object being set up, from which references are looked up; null outside scenes.
  Object* owner = nullptr;

  Setting Part(const Node& part) const { return {part, owner}; }
  /// The node's text; rejects a list or map.
  const std::string& Text() const;
  /// A list's items, a map's entries, or nothing for an empty node; rejects any other kind than `kind`.
  const std::vector<Node>& Items(Node::Kind kind) const;
};

void ReadSetting(Setting setting, bool& value);
void ReadSetting(Setting setting, int& value);
/// Also "inf".
void ReadSetting(Setting setting, float& value);
void ReadSetting(Setting setting, std::string& value);
/// `[x, y]`, or one number for both.
void ReadSetting(Setting setting, Vec2& value);
/// `[x, y, z]`, `[x, y]` with z as it was, or one number for all three.
void ReadSetting(Setting setting, Vec3& value);
/// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]` from 0 to 1.
void ReadSetting(Setting setting, Color& value);
/// `[left, bottom, right, top]`.
void ReadSetting(Setting setting, Rect& value);

namespace detail {
int ReadEnum(Setting setting, std::string_view names);
}  // namespace detail

/// Declares an enumeration whose values content can name, in either case.
#define NAMED_ENUM(Type, ...)      \
  enum class Type { __VA_ARGS__ }; \
  constexpr std::string_view EnumNames(Type) { return #__VA_ARGS__; }

/// The same inside a class.
#define NESTED_ENUM(Type, ...)     \
  enum class Type { __VA_ARGS__ }; \
  friend constexpr std::string_view EnumNames(Type) { return #__VA_ARGS__; }

template <class T>
requires std::is_enum_v<T>
void ReadSetting(Setting setting, T& value) { value = static_cast<T>(detail::ReadEnum(setting, EnumNames(T{}))); }

#define SIRREL_READ_FIELD(field)        \
  if (setting_.node.key == #field) {    \
    ReadSetting(setting_, this->field); \
    return true;                        \
  }

/// Lists the members of a plain struct that content sets by name, which makes the struct a setting.
#define FIELDS(...)                                 \
  bool ReadField(::sirrel::Setting setting_) {      \
    SIRREL_FOR_EACH(SIRREL_READ_FIELD, __VA_ARGS__) \
    return false;                                   \
  }

template <class T>
requires requires(T& value, Setting setting) { value.ReadField(setting); }
void ReadSetting(Setting setting, T& value) {
  for (const Node& entry : setting.Items(Node::Kind::MAP)) {
    if (!value.ReadField(setting.Part(entry))) entry.Reject("unknown setting '" + entry.key + "'");
  }
}

template <class T>
void ReadSetting(Setting setting, std::optional<T>& value) {
  value.reset();
  if (!setting.node.IsEmpty()) ReadSetting(setting, value.emplace());
}

/// A list; a single scalar counts as a list of one.
template <class T>
void ReadSetting(Setting setting, std::vector<T>& values) {
  values.clear();
  if (setting.node.IsScalar()) return ReadSetting(setting, values.emplace_back());
  for (const Node& item : setting.Items(Node::Kind::LIST)) ReadSetting(setting.Part(item), values.emplace_back());
}

/// A map's entries, in file order.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

template <class T>
void ReadSetting(Setting setting, Named<T>& values) {
  values.clear();
  for (const Node& entry : setting.Items(Node::Kind::MAP)) {
    ReadSetting(setting.Part(entry), values.emplace_back(entry.key, T{}).second);
  }
}

/// Reads a node that belongs to no scene.
template <class T>
T ReadAs(const Node& node) {
  T value{};
  ReadSetting(Setting{node}, value);
  return value;
}

}  // namespace sirrel
