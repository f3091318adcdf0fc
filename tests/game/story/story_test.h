/*
 * Builds a scene with the story systems, a camera and two actors, and then swaps the loaded texts
 * for fixed ones, so that tests can name the exact words they expect. Set has to run before Chat
 * and Reads, which rely on what it built.
 */
#pragma once

#include "engine/storage/json.h"
#include "game/story/dialog/dialog_canvas_functions.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_data.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {

/// The real story systems and two actors, with words of the test's own.
class StoryTest : public SceneTest {
 protected:
  static constexpr Vec2 kAnywhere{700, 400};
  // Ids are not positions: 5 comes before 2, and 2 has no lines at all.
  static constexpr const char* kDialogs = R"({"dialogInitiators": [
    {"dialogInitiator": "Chat", "dialogs": [
      {"id": 5, "useDialogCamera": true, "lines": [
        {"character": "Tamino", "line": "one", "wordsForEmphasys": "Aha!"},
        {"character": "Papageno", "line": "two", "wordsForEmphasys": "Eek!"},
        {"character": "Nobody", "line": "three"}]},
      {"id": 2}]}]})";
  // Id 1 is left out, so a range from 0 to 2 meets a gap.
  static constexpr const char* kRemarks = R"({"initiators": [
    {"initiator": "Aside", "sentences": [
      {"id": 0, "character": "Tamino", "lines": [{"line": "first"}, {"line": "second"}]},
      {"id": 2, "character": "Papageno", "lines": [{"line": "third"}]}]}]})";

  static void Set(const std::string& more = "", int index = kPlayground) {
    Play(R"(
- use: kit/systems
- use: story/systems
- {name: Camera, tag: MainCamera, Camera: {}, Camera_Earthquake: {}}
- {use: story/actors/tamino, at: [-2, 0]}
- {use: story/actors/papageno, at: [2, 0], turn: [0, 180, 0]}
)" + more + "\n- use: kit/keepers",
         index);
    // The loaders come with the scene, so their texts can be swapped only after Play; another Play
    // needs the swap again.
    The<Dialog_Loader>()->dialogInitiators = DialogInitiators::From(Json::Parse(kDialogs));
    The<Sentence_Loader>()->sentenceInitiators = SentenceInitiators::From(Json::Parse(kRemarks));
    Ticks(1);
  }

  static void Chat() { Dialog_Presentation::StartDialog("Chat", 5); }
  static bool Talking() { return Dialog_Presentation::dialogActive; }

  /// What can be read in the bubble of that name.
  static std::string Reads(std::string_view name) {
    // Visibility is asked first, so that text left in a hidden bubble does not count as shown.
    const Ref<DialogCanvasFunctions> bubble = The<DialogCanvasFunctions>(name);
    return bubble->IsVisible() ? bubble->textBox->text : "(hidden)";
  }
};

}  // namespace sirrel
