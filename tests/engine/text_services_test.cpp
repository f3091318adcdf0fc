#include <gtest/gtest.h>

#include "engine/services/pattern.h"
#include "engine/services/utf8.h"

namespace sirrel {
namespace {

TEST(PatternTest, MatchesOnlyTheWholeText) {
  const Pattern pattern(R"(^[a-z.]+(?<!\.)@\w+$)", Pattern::IGNORE_CASE);
  for (const char* text : {"a.b@c", "A@B", "a@bücher"}) EXPECT_TRUE(pattern.Matches(text)) << text;
  for (const char* text : {"", "a.@b", "a@b\n", " a@b", "a@\xC3"}) EXPECT_FALSE(pattern.Matches(text)) << text;
  EXPECT_FALSE(Pattern("(a+)+b|c").Matches(std::string(60, 'a')));
  EXPECT_THROW(Pattern("(a"), std::invalid_argument);
}

TEST(Utf8Test, DecodesWhatIsValidAndReplacesEachByteOfTheRest) {
  EXPECT_EQ(DecodeUtf8("aß€𝄞"), U"aß€𝄞");
  EXPECT_EQ(EncodeUtf8(U"aß€𝄞"), "aß€𝄞");
  // A stray continuation, a cut sequence, an overlong line feed, a surrogate, and one past the last character.
  for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\x8A", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(DecodeUtf8(bad + "z"), std::u32string(bad.size(), kReplacementCharacter) + U"z");
    EXPECT_EQ(DecodeUtf8(bad).size(), bad.size());
  }
}

TEST(Utf8Test, TidiesNames) {
  const char* words[][2] = {{"anna", "Anna"}, {"éloïse", "Éloïse"}, {"čRT", "ČRT"},
                            {"яна", "Яна"},   {"1a", "1a"},         {"", ""}};
  for (const auto& [word, capitalised] : words) EXPECT_EQ(Capitalised(word), capitalised);
  EXPECT_EQ(WithoutControlCharacters("Z\r\no\t\x7F\u0085\u2028ë"), "Zoë");
  EXPECT_TRUE(HasControlCharacters("a\u0085"));
  EXPECT_FALSE(HasControlCharacters("Čas"));  // Its second byte is that of a control character.
}

}  // namespace
}  // namespace sirrel
