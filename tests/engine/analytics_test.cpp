/*
 * Sends analytics events and checks both places they reach: analytics.jsonl in the data folder and
 * a loopback HTTP endpoint. The tests share no state of their own. Relaunch stands between sending
 * and checking wherever an endpoint is set up, so events sent just before the end count too.
 */
#include "engine/services/analytics.h"

#include "engine/core/strings.h"
#include "support/data_files.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using AnalyticsTest = SceneTest;

TEST_F(AnalyticsTest, TheFileKeepsTheNewestEventsWithinItsBound) {
  const std::string padding(1000, 'x');
  for (int i = 0; i < 700; ++i) {
    Analytics::Custom(padding, {{"number", i}});
    ASSERT_LE(FileSize(DataPath("analytics.jsonl")), Analytics::kMaxFileBytes);
  }
  const std::string file = DataFile("analytics.jsonl");
  const std::vector<std::string_view> lines = Split(file, "\n");
  ASSERT_GT(lines.size(), 100u);
  // With n lines left, the first must carry number 700 - n and the rest follow without a gap: 150
  // lines would have to run from 550 to 699.
  int expected = 700 - static_cast<int>(lines.size());
  for (const std::string_view line : lines) EXPECT_EQ(Json::Parse(line)["parameters"]["number"].Int(), expected++);
}

TEST_F(AnalyticsTest, EventsArePostedToTheEndpointEvenJustBeforeTheEnd) {
  const LoopbackServer server("http");
  server.WriteAnalyticsSettings();
  Analytics::Design("first");
  // The quotes and the line break need escaping in JSON and must come back unchanged.
  Analytics::Custom("\"last\"\n");
  Relaunch();
  const std::vector<Json> posts = server.Received("post");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0]["body"]["name"].Text(), "first");
  EXPECT_EQ(posts[1]["body"]["name"].Text(), "\"last\"\n");
}

// If each post were waited for, this would take over twenty minutes.
TEST_F(AnalyticsTest, ASilentEndpointHoldsUpNeitherTheGameNorItsEnd) {
  const LoopbackServer server("silent");
  server.WriteAnalyticsSettings();
  for (int i = 0; i < 300; ++i) Analytics::Design("event");
  Relaunch();
  EXPECT_EQ(Split(DataFile("analytics.jsonl"), "\n").size(), 300u);
}

}  // namespace
}  // namespace sirrel
