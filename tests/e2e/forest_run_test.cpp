/*
 * Runs the play-tester as a separate program and judges the report it returns: a crude route must
 * fail, and a seed must settle how a game goes.
 */
#include "e2e/play_test.h"
#include "support/data_files.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using ForestRunTest = SceneTest;

TEST_F(ForestRunTest, HoldingRightDoesNotGetThrough) {
  PutDataFile("right.yaml", "- {run: 400, within: 150}\n");
  const Json report = PlayTest({"play", "1", "--route", DataPath("right.yaml")});
  // Nearly all of the 150 seconds were played, so the run did not end early.
  EXPECT_GT(report["play_seconds"].Number(), 149);
  EXPECT_EQ(report["torches"].Number(), 0);
}

TEST_F(ForestRunTest, OneSeedGivesOneGameWithOrWithoutDrawing) {
  const Json blind = PlayTest({"play", "1", "--seed", "3"});
  const Json drawn = PlayTest({"play", "1", "--seed", "3", "--shots", DataPath("shots"), "--every", "6"});
  EXPECT_EQ(blind["stardust"].Number(), 15);
  for (const char* figure : {"fingerprint", "game_seconds", "hits", "stardust"}) {
    EXPECT_EQ(drawn[figure].Number(), blind[figure].Number()) << figure;
  }
  // A fingerprint that was the same for every seed would pass the comparisons above, so another
  // seed has to change it.
  EXPECT_NE(PlayTest({"play", "1", "--seed", "4"})["fingerprint"].Number(), blind["fingerprint"].Number());

  EXPECT_LE(drawn["most_draw_calls"].Number(), 40);
  EXPECT_LE(drawn["most_screens_filled"].Number(), 5);
}

}  // namespace
}  // namespace sirrel
