/*
 * Turns the text and lists of content nodes into typed values. Each overload of ReadSetting either
 * fills its value or rejects the node with a message that tells the expected form. Vectors,
 * colours and rectangles share ReadNumbers, which hands every item back to the float overload.
 * Enumerations are matched by position in the list of names that their macro recorded.
 */
#include "engine/core/settings.h"

#include <cctype>
#include <charconv>

#include "engine/core/strings.h"

namespace sirrel {
namespace {

// Succeeds only if the number takes up the whole text, so "12px" fails, as do an empty text and a
// leading space.
template <class T, class... Format>
bool ParseWhole(std::string_view text, T& value, Format... format) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, format...);
  return result.ec == std::errc{} && result.ptr == end;
}

/// Reads a list of at least `least` numbers into the first of `fields`.
void ReadNumbers(Setting setting, size_t least, std::initializer_list<float*> fields, const char* form) {
  const std::vector<Node>& items = setting.node.items;
  if (!setting.node.IsList() || items.size() < least || items.size() > fields.size()) {
    setting.node.Reject(std::string("expected ") + form);
  }
  // Fields past the last item keep what they held: [x, y] leaves z alone, and [r, g, b] leaves
  // alpha at the 1 set beforehand.
  for (size_t i = 0; i < items.size(); ++i) ReadSetting(setting.Part(items[i]), *fields.begin()[i]);
}

}  // namespace

const std::string& Setting::Text() const {
  if (node.IsList() || node.IsMap()) node.Reject("expected a single value");
  return node.text;
}

const std::vector<Node>& Setting::Items(Node::Kind kind) const {
  // An empty node passes as either kind, so a key without a value reads as an empty list or map.
  if (!node.IsEmpty() && node.kind != kind)
    node.Reject(kind == Node::Kind::LIST ? "expected a list" : "expected a map");
  return node.items;
}

void ReadSetting(Setting setting, bool& value) {
  value = setting.Text() == "true";
  if (!value && setting.Text() != "false") setting.node.Reject("expected true or false");
}

void ReadSetting(Setting setting, int& value) {
  if (!ParseWhole(setting.Text(), value)) setting.node.Reject("'" + setting.Text() + "' is not a whole number");
}

void ReadSetting(Setting setting, float& value) {
  if (!ParseWhole(setting.Text(), value)) setting.node.Reject("'" + setting.Text() + "' is not a number");
}

void ReadSetting(Setting setting, std::string& value) { value = setting.Text(); }

void ReadSetting(Setting setting, Vec2& value) {
  if (!setting.node.IsScalar()) return ReadNumbers(setting, 2, {&value.x, &value.y}, "[x, y]");
  value.x = value.y = ReadAs<float>(setting.node);
}

void ReadSetting(Setting setting, Vec3& value) {
  if (!setting.node.IsScalar()) return ReadNumbers(setting, 2, {&value.x, &value.y, &value.z}, "[x, y] or [x, y, z]");
  value = Vec3{ReadAs<float>(setting.node)};
}

void ReadSetting(Setting setting, Color& value) {
  constexpr const char* kForm = R"("#rrggbb", "#rrggbbaa" or [r, g, b, a])";
  value.a = 1;
  if (!setting.node.IsScalar()) return ReadNumbers(setting, 3, {&value.r, &value.g, &value.b, &value.a}, kForm);
  // Opaque alpha is added to the short form: "#ff8000" becomes "#ff8000ff", which gives the bytes
  // 255, 128, 0 and 255. The length check then leaves exactly eight digits, which fit in 32 bits.
  const std::string text = setting.Text() + (setting.Text().size() == 7 ? "ff" : "");
  unsigned bits = 0;
  if (text.size() != 9 || text[0] != '#' || !ParseWhole(std::string_view(text).substr(1), bits, 16)) {
    setting.node.Reject(std::string("expected ") + kForm);
  }
  const auto byte = [bits](int shift) { return static_cast<int>((bits >> shift) & 0xff); };
  value = Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

void ReadSetting(Setting setting, Rect& value) {
  ReadNumbers(setting, 4, {&value.min.x, &value.min.y, &value.max.x, &value.max.y}, "[left, bottom, right, top]");
}

int detail::ReadEnum(Setting setting, std::string_view names) {
  // The letters are unsigned because toupper is undefined for negative values.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); };
  int index = 0;
  // The index is cast straight to the enumeration, so its values must count up from 0 with none
  // assigned by hand. For "LEFT, RIGHT" the text "right" gives 1.
  for (const std::string_view name : Split(names, ", ")) {
    if (std::ranges::equal(name, setting.Text(), sameLetter)) return index;
    ++index;
  }
  setting.node.Reject("'" + setting.Text() + "' is none of " + std::string(names));
}

}  // namespace sirrel
