/*
 * Drives preferences through ticks, which write changes to preferences.json, and through Relaunch,
 * which reads the file back. Damaged texts and a full disk are staged between those steps. The
 * JSON test covers reads that find nothing usable.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/json.h"
#include "support/data_files.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using PreferencesTest = SceneTest;

TEST_F(PreferencesTest, AreWrittenInTheTickThatChangedThemAndOutlastTheRun) {
  Preferences::Set("a \"b\"", -7);
  Preferences::Set("gone", 1);
  Preferences::Delete("gone");
  Ticks(1);
  const Json written = Json::Parse(DataFile("preferences.json"));
  EXPECT_EQ(written.Keys(), std::vector<std::string>{"a \"b\""});

  Relaunch();
  EXPECT_EQ(Preferences::Get("a \"b\""), -7);
  // With the file removed first, a needless write would show as its return.
  RemoveFile(DataPath("preferences.json"));
  Preferences::Set("a \"b\"", -7);
  Ticks(1);
  EXPECT_FALSE(HasDataFile("preferences.json")) << "Nothing changed, so nothing is written";
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  // One bad value costs the whole file: the good "a" beside "b": "2" is given up too. 1e12 is
  // whole but beyond 32 bits, and the last text is valid JSON refused for being longer than 1 MiB.
  const std::string texts[] = {"",
                               R"({"a": 1)",
                               "[1]",
                               R"({"a": 1, "b": "2"})",
                               R"({"a": 1.5})",
                               R"({"a": 1e12})",
                               std::string(200'000, '['),
                               R"({"a": 1})" + std::string(1 << 20, ' ')};
  for (const std::string& text : texts) {
    PutDataFile("preferences.json", text);
    Relaunch();
    EXPECT_FALSE(Preferences::Has("a")) << text.substr(0, 30);
    EXPECT_FALSE(HasDataFile("preferences.json"));
    // Each round replaces the copy set aside in the round before. EXPECT_TRUE keeps a failure from
    // printing a megabyte of text.
    EXPECT_TRUE(DataFile("preferences.json.damaged") == text);
  }
}

TEST_F(PreferencesTest, AFailedFlushIsToldOnceKeepsTheOldFileAndIsMadeGoodLater) {
  Preferences::Set("level", 1);
  Ticks(1);
  const std::string before = DataFile("preferences.json");
  int failures = 0;
  Count(Preferences::FlushFailed, failures);
  {
    const FullDisk full;
    Preferences::Set("level", 2);
    Ticks(5);
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(DataFile("preferences.json"), before);
  EXPECT_FALSE(HasDataFile("preferences.json.new"));
  // The file still holds 1 here, so the 2 must be written from memory during the relaunch, now
  // that the disk has room.
  Relaunch();
  EXPECT_EQ(Preferences::Get("level"), 2);
}

TEST(JsonTest, WhatIsMissingOrOfAnotherTypeReadsAsEmpty) {
  // The parsed document is a temporary that is gone after this line, so the value taken from it
  // must stay valid without it.
  const Json lines = Json::Parse(R"({"lines": [{"id": 3, "text": "Zoë"}, null]})")["lines"];
  ASSERT_EQ(lines.Items().size(), 2u);
  const Json line = lines.Items()[0];
  EXPECT_EQ(line["text"].Text(), "Zoë");
  EXPECT_EQ(line["id"].Int(), 3);
  EXPECT_EQ(line["text"].Int(9), 9);
  EXPECT_EQ(line["id"].Text(), "");
  EXPECT_TRUE(line.Items().empty() && lines.Keys().empty());
  EXPECT_TRUE(lines["id"].IsEmpty() && line["no"]["such"].IsEmpty() && lines.Items()[1].IsEmpty());
}

}  // namespace
}  // namespace sirrel
