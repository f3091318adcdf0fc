/*
 * Opens the opening film from memory and checks that decoding by frame number does not depend on
 * the frames asked for before. Data cut short must either fail to open or give a shorter film.
 */
#include "engine/film/film.h"

#include <gtest/gtest.h>

#include "engine/core/content_files.h"

namespace sirrel {
namespace {

std::string Opening() { return ReadContent("films/opening.ogv").value(); }

TEST(Film, AFrameIsTheSameHoweverItIsReached) {
  const auto film = Film::Open(Opening());
  ASSERT_TRUE(film);
  const Bitmap first = film->Decode(0);
  film->Decode(4);
  const Bitmap inTurn = film->Decode(5);
  EXPECT_FALSE(inTurn.pixels == first.pixels);

  // Asking far beyond the end and then for frame 5 forces a jump backwards, which must match the
  // earlier decoding exactly.
  film->Decode(film->FrameCount() + 10);
  EXPECT_TRUE(film->Decode(5).pixels == inTurn.pixels);
  const Pixel sun = first.At(first.width * 3 / 4, first.height * 3 / 10);
  EXPECT_GT(sun.r, sun.b) << "the film opens on a sunset";
}

TEST(Film, OneThatIsCutShortIsRefusedOrEndsEarly) {
  const std::string whole = Opening();
  for (const size_t length : {0, 20, 100, 2000}) EXPECT_FALSE(Film::Open(whole.substr(0, length))) << length;
  const auto half = Film::Open(whole.substr(0, whole.size() / 2));
  ASSERT_TRUE(half);
  EXPECT_LT(half->FrameCount(), Film::Open(whole)->FrameCount());
  // The last frame counted must really decode.
  EXPECT_FALSE(half->Decode(half->FrameCount() - 1).Empty());
}

}  // namespace

}  // namespace sirrel
