/*
 * Turns UTF-8 into code points and back; the remaining functions decode, work on whole characters
 * and, where they return text, encode again. Decoding and encoding share one table of sequence
 * lengths. Malformed input is no error: in either direction it turns into the replacement
 * character.
 */
#include "engine/services/utf8.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace sirrel {
namespace {

/// The first character that needs a sequence of 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

// The gap from 0xD800 to 0xDFFF holds the surrogates, which UTF-8 may not encode.
bool IsScalar(char32_t character) { return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF); }

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
}

// Needs a non-empty text. A bad sequence costs only its first byte, so decoding resumes at the
// next: E2 82 41 gives two replacement characters and then "A".
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length of the sequence: E2 is 11100010, so two bytes follow. A
  // stray continuation byte has a single one bit, gives 0 and is rejected.
  const size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacementCharacter;
  // Keeps the payload bits of the lead. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // The first test rejects overlong forms, such as C0 80 for 0.
  if (character < kFirstOfLength[following] || !IsScalar(character)) return kReplacementCharacter;
  text.remove_prefix(following);
  return character;
}

char32_t UpperCase(char32_t character) {
  // A locale of its own, so that the result does not depend on the player's.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? towupper_l(character, unicode) : std::towupper(character);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t character : characters) {
    if (!IsScalar(character)) character = kReplacementCharacter;
    // The search ends at 0 at the latest, because the table begins with 0. For 0x20AC it stops at
    // 2, and the bytes are E2, 82 and AC.
    int following = 3;
    while (character < kFirstOfLength[following]) --following;
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  }
  return text;
}

bool HasControlCharacters(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  return std::any_of(characters.begin(), characters.end(), IsControl);
}

std::string WithoutControlCharacters(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControl);
  return EncodeUtf8(characters);
}

std::string Capitalised(std::string_view word) {
  std::u32string characters = DecodeUtf8(word);
  if (!characters.empty()) characters.front() = UpperCase(characters.front());
  return EncodeUtf8(characters);
}

}  // namespace sirrel
