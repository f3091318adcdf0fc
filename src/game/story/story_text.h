#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/json.h"

namespace sirrel {

/// What the dialog files and the remark files have in common.
class StoryText {
 public:
  /// Something asked for words that the level's files lack. The game only logs it; the play-tester fails on it.
  static inline Event<const std::string&> Missed;

  /// The file `<folder>/Scene<level>/<stem><level>` of content/text; logged and empty if missing or malformed.
  static Json Read(std::string_view folder, std::string_view stem, int level);
  /// The member of that name, or else one that differs from it only in case.
  static Json Member(const Json& record, std::string_view name);
  /// Logs `message`. Whoever hears `Missed` also learns what was `wanted`.
  static void Miss(const std::string& message, const std::string& wanted = "");

  /// Makes a record of each element of the member `name`.
  template <class Record>
  static std::vector<Record> List(const Json& record, std::string_view name) {
    std::vector<Record> records;
    for (const Json& item : Member(record, name).Items()) records.push_back(Record::From(item));
    return records;
  }

  /// The first record whose `field` is `value`, or null.
  template <class Record, class Field, class Value>
  static const Record* First(const std::vector<Record>& records, Field Record::*field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found != records.end() ? &*found : nullptr;
  }
};

}  // namespace sirrel
