/*
 * A level's conversations are read from JSON into nested plain structs, from initiators through
 * dialogs down to lines. `Dialog_Loader` keeps the result for lookups by key and id, while its
 * static check reads the data afresh.
 */
#include "game/story/dialog/dialog_data.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "game/story/story_text.h"

namespace sirrel {

REGISTER(Dialog_Loader)

Line Line::From(const Json& json) {
  const auto text = [&](std::string_view name) { return StoryText::Member(json, name).Text(); };
  // The order must match the fields of `Line`: all four are strings, so a swap would still
  // compile.
  return {text("character"), text("line"), text("wordsForEmphasys"), text("cameraEffect")};
}

Dialog Dialog::From(const Json& json) {
  return {StoryText::Member(json, "id").Int(), StoryText::Member(json, "useDialogCamera").Bool(),
          StoryText::List<Line>(json, "lines")};
}

DialogInitiator DialogInitiator::From(const Json& json) {
  return {StoryText::Member(json, "dialogInitiator").Text(), StoryText::List<Dialog>(json, "dialogs")};
}

DialogInitiators DialogInitiators::From(const Json& json) {
  return {StoryText::List<DialogInitiator>(json, "dialogInitiators")};
}

// Looks only in the first group with this key; a later group of the same key is not searched. The
// result points into this object's own vectors and is good only while they stay unchanged.
const Dialog* DialogInitiators::Find(std::string_view initiator, int id) const {
  const DialogInitiator* group = StoryText::First(dialogInitiators, &DialogInitiator::dialogInitiator, initiator);
  return group != nullptr ? StoryText::First(group->dialogs, &Dialog::id, id) : nullptr;
}

void Dialog_Loader::Enabled() {
  if (level < 1 || level > 6) Log("Dialog_Loader:Error:OnEnable -> Level must be between 0 and 6");
  // Replaces the earlier data, so pointers from `Find` do not outlive another enabling.
  dialogInitiators = Read();
}

DialogInitiators Dialog_Loader::Read() const {
  return DialogInitiators::From(StoryText::Read("DialogSystem", "dialogs", level));
}

void Dialog_Loader::Require(std::string_view initiator, const std::vector<int>& ids) {
  const Ref<Dialog_Loader> loader = FindComponent<Dialog_Loader>(Search::ALL);
  if (!loader) return;
  // Read here rather than taken from the loader, whose own copy is empty until it has been
  // enabled.
  const DialogInitiators all = loader->Read();
  for (const int id : ids) {
    if (!all.Find(initiator, id)) throw Fault("no dialog \"" + std::string(initiator) + "\" " + std::to_string(id));
  }
}

}  // namespace sirrel
