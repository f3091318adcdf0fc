#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sirrel {

/// A piece of a YAML file that remembers where it was written.
struct Node {
  enum class Kind { EMPTY, SCALAR, LIST, MAP };

  Kind kind = Kind::EMPTY;
  /// Its name in the map that holds it.
  std::string key;
  std::string text;
  /// A list's items or a map's entries, in file order.
  std::vector<Node> items;
  const std::string* file = nullptr;
  int line = 0;

  /// Throws a `Fault` that names the file and line if the text is malformed.
  static Node Parse(const std::string& yaml, const std::string& fileName);
  /// The content file `path` + ".yaml", parsed once and kept. Safe on any thread.
  static const Node& Load(const std::string& path);

  bool IsEmpty() const { return kind == Kind::EMPTY; }
  bool IsScalar() const { return kind == Kind::SCALAR; }
  bool IsList() const { return kind == Kind::LIST; }
  bool IsMap() const { return kind == Kind::MAP; }

  /// The map's entry of that name, or null.
  const Node* Find(std::string_view name) const;
  /// "file:line".
  std::string Place() const;
  /// Throws a `Fault` that names the file and line.
  [[noreturn]] void Reject(const std::string& why) const;
};

}  // namespace sirrel
