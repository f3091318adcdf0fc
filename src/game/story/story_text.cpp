/*
 * Reads a level's text files and finds members in them. What is missing is logged or raised as an
 * event, and the caller goes on with an empty result.
 */
#include "game/story/story_text.h"

#include <cctype>

#include "engine/core/content_files.h"
#include "engine/core/log.h"

namespace sirrel {

Json StoryText::Read(std::string_view folder, std::string_view stem, int level) {
  const std::string number = std::to_string(level);
  // Folder "A", stem "B" and level 4 give "text/A/Scene4/B4.json".
  const std::string path =
      "text/" + std::string(folder) + "/Scene" + number + "/" + std::string(stem) + number + ".json";
  Json json = Json::Parse(ReadContent(path).value_or(""));
  if (!json.IsObject()) LogError(path + " is missing or malformed");
  return json;
}

Json StoryText::Member(const Json& record, std::string_view name) {
  // The exact name wins over spellings in another case, but an empty member counts as absent and
  // the search goes on.
  if (Json exact = record[name]; !exact.IsEmpty()) return exact;
  // Taken as unsigned, because std::tolower is undefined for the negative values that a plain char
  // can hold.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const std::string& key : record.Keys()) {
    if (std::ranges::equal(key, name, sameLetter)) return record[key];
  }
  return {};
}

void StoryText::Miss(const std::string& message, const std::string& wanted) {
  Log(message);
  Missed.Raise(wanted.empty() ? message : message + ": " + wanted);
}

}  // namespace sirrel
