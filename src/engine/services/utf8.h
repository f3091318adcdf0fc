#pragma once

#include <string>
#include <string_view>

namespace sirrel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The characters of `text`. Each byte that is not part of a valid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Control characters are the C0 and C1 ranges, delete, and the line and paragraph separators.
bool HasControlCharacters(std::string_view text);
std::string WithoutControlCharacters(std::string_view text);

/// `word` with its first character in upper case, in any script that has one.
std::string Capitalised(std::string_view word);

}  // namespace sirrel
