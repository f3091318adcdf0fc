/*
 * Reads JSON through nlohmann::json behind an untyped pointer. Parse makes the document, Child
 * points at a value within it, and ValueOf gives the pointer its type back. An empty Json stands
 * in as a null value, so the accessors fall through to their fallbacks without a check for null.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace sirrel {
namespace {

using Value = nlohmann::json;

const Value& ValueOf(const std::shared_ptr<const void>& node) {
  static const Value nothing;
  return node ? *static_cast<const Value*>(node.get()) : nothing;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Json json;
  Value document = Value::parse(text, nullptr, /*allow_exceptions=*/false);
  // A document that is just null reads as empty, like malformed text.
  if (!document.is_discarded() && !document.is_null()) json.node = std::make_shared<Value>(std::move(document));
  return json;
}

Json Json::Child(const void* child) const {
  Json json;
  // This shares ownership of the document but points at the child, so a child may outlive the Json
  // it came from.
  if (!static_cast<const Value*>(child)->is_null()) json.node = {node, child};
  return json;
}

bool Json::IsObject() const { return ValueOf(node).is_object(); }

Json Json::operator[](std::string_view key) const {
  const Value& value = ValueOf(node);
  // On a value that is not an object, find gives end(), so chained look-ups stay empty.
  const auto member = value.find(key);
  return member == value.end() ? Json{} : Child(&*member);
}

std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (const auto& member : ValueOf(node).items()) keys.push_back(member.key());
  return keys;
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  if (!ValueOf(node).is_array()) return items;
  for (const Value& item : ValueOf(node)) items.push_back(Child(&item));
  return items;
}

std::string Json::Text() const { return ValueOf(node).is_string() ? ValueOf(node).get<std::string>() : ""; }

bool Json::Bool() const { return ValueOf(node).is_boolean() && ValueOf(node).get<bool>(); }

float Json::Number(float fallback) const { return ValueOf(node).is_number() ? ValueOf(node).get<float>() : fallback; }

std::optional<int> Json::ExactInt() const {
  if (!ValueOf(node).is_number()) return std::nullopt;
  // A double holds each 32-bit integer exactly. 587.0 is accepted, while 587.5 and 3000000000 are
  // not. The range comes first, since casting a number that does not fit is undefined.
  const double number = ValueOf(node).get<double>();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  if (!fits || number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

std::string JsonQuoted(std::string_view text) {
  // The default handler would throw on invalid UTF-8.
  return Value(text).dump(-1, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace);
}

}  // namespace sirrel
