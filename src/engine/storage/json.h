#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sirrel {

/// A read-only JSON value that is cheap to copy. Whatever is missing or of another type reads as empty, so
/// `json["mail"]["port"].Int(587)` needs no checks on the way.
class Json {
 public:
  /// Empty unless `text` is well-formed.
  static Json Parse(std::string_view text);

  bool IsEmpty() const { return !node; }
  bool IsObject() const;

  Json operator[](std::string_view key) const;
  /// An object's keys, sorted.
  std::vector<std::string> Keys() const;
  /// An array's elements.
  std::vector<Json> Items() const;

  std::string Text() const;
  bool Bool() const;
  float Number(float fallback = 0) const;
  int Int(int fallback = 0) const { return ExactInt().value_or(fallback); }
  /// Nothing unless the value is a whole number that fits.
  std::optional<int> ExactInt() const;

 private:
  Json Child(const void* child) const;

  std::shared_ptr<const void> node;  // Points at one value and keeps its whole document alive.
};

/// `text` as a JSON string with its quotation marks. Bytes that are not UTF-8 are replaced.
std::string JsonQuoted(std::string_view text);

}  // namespace sirrel
