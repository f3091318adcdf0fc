/*
 * Turns the program's words into an Options value and holds the usage text. Parse goes through the
 * words once: bare flags are set on the spot, any other word with two dashes takes the next word
 * as its value through Set, and the rest fill first the command and then the subject. What cannot
 * be placed ends in a Fault. Nothing here checks that an option suits the command, so one that a
 * command does not read is simply stored.
 */
#include "playtest/options.h"

#include "engine/core/fault.h"
#include "engine/core/settings.h"

namespace sirrel {
namespace {

/// Values are read as content is, so "3,4" is a point.
template <class T>
T Read(const std::string& option, const std::string& text) {
  // The brackets make a list of the text: "3,4" is parsed as "[3,4]", while "2.5" goes in as it
  // is.
  return ReadAs<T>(Node::Parse(text.find(',') != std::string::npos ? "[" + text + "]" : text, option));
}

// The first name stands for false and the second for true, so their order in a call matters. Only
// the exact spelling passes: "Buttons" is refused where "buttons" is meant.
bool Choice(const std::string& option, const std::string& text, const char* no, const char* yes) {
  if (text != no && text != yes) throw Fault(option + " is either " + no + " or " + yes);
  return text == yes;
}

// An option given twice keeps its last value, except that taps and drags add up in one list, in
// the order of the command line.
void Set(Options& options, const std::string& option, const std::string& value) {
  if (option == "--data") return void(options.data = value);
  if (option == "--seed") return void(options.seed = Read<int>(option, value));
  if (option == "--size") return void(options.size = Read<Vec2>(option, value));
  if (option == "--out") return void(options.out = value);
  if (option == "--at") return void(options.at = Read<Vec2>(option, value));
  if (option == "--look") return void(options.look = Read<Vec2>(option, value));
  // The floor keeps the zoom above zero: "--zoom 0" gives 0.1.
  if (option == "--zoom") return void(options.zoom = std::max(0.1f, Read<float>(option, value)));
  if (option == "--area") return void(options.area = Read<Rect>(option, value));
  if (option == "--after") return void(options.after = Read<float>(option, value));
  // An empty `onto` is what marks a touch as a tap, and so a drag below must name both ends.
  if (option == "--tap") return options.touches.push_back({value, ""});
  if (option == "--drag") {
    const size_t colon = value.find(':');
    // Refuses "A", ":B" and "A:". The split is at the first colon, so "A:B:C" drags from "A" onto
    // "B:C".
    if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) throw Fault("--drag is FROM:ONTO");
    return options.touches.push_back({value.substr(0, colon), value.substr(colon + 1)});
  }
  if (option == "--hold") return void(options.hold = Read<float>(option, value));
  if (option == "--frames") return void(options.frames = std::max(1, Read<int>(option, value)));
  if (option == "--every") return void(options.every = Read<float>(option, value));
  if (option == "--seconds") return void(options.seconds = Read<float>(option, value));
  if (option == "--reading") return void(options.reading = Read<float>(option, value));
  if (option == "--scheme") return void(options.buttons = Choice(option, value, "swipes", "buttons"));
  if (option == "--cutscenes") return void(options.skipCutscenes = Choice(option, value, "watch", "skip"));
  if (option == "--from-torch") return void(options.fromTorch = Read<int>(option, value));
  if (option == "--shots") return void(options.shots = value);
  if (option == "--sound") return void(options.sound = value);
  if (option == "--route") return void(options.route = value);
  throw Fault("unknown option " + option);
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& words) {
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // The flags without a value have to be matched before the general test for two dashes, which
    // would swallow the next word as their value. A new flag of this kind belongs in this chain,
    // and an option with a value in Set.
    if (word == "--window") {
      options.window = true;
    } else if (word == "--draw") {
      options.draw = true;
    } else if (word == "--keys") {
      options.keys = true;
    } else if (word == "--sloppy") {
      options.sloppy = true;
    } else if (word == "--trace") {
      options.trace = true;
    } else if (word.starts_with("--")) {
      // The step forward also keeps the loop from reading the value as a word of its own. The
      // value is taken whatever it looks like, so "--out --draw" names a file "--draw" and does
      // not turn drawing on.
      if (++i == words.size()) throw Fault(word + " needs a value");
      Set(options, word, words[i]);
    } else if (options.subject.empty()) {
      (options.command.empty() ? options.command : options.subject) = word;
    } else {
      // A third bare word ends up here: "shot 3 4" fails at "4", since the command and the subject
      // are both filled.
      throw Fault("unexpected '" + word + "'");
    }
  }
  // Without any words this is all defaults and an empty command, which main then refuses.
  return options;
}

// The defaults in brackets are plain text. Those for --after, --hold, --reading and --size repeat
// the initialisers in Options, so a change to one needs the same change in the other.
const char* Options::Usage() {
  return R"(Runs The Sirrel's scenes without a player. SCENE is a build index, or a scene file of your own.

sirrel-playtest shot SCENE --out F.png      What the player would see.
    --at X,Y               begin a level there, past its intro
    --look X,Y             point the camera there for the picture
    --zoom F               and magnify it so many times
    --after SECONDS        how long the scene runs first (2)
    --tap NAME|X,Y         then tap that object or screen point, and wait a second; may be repeated
    --drag FROM:ONTO       or drag from one such to another, as onto an enemy to stun it; in turn with the taps
    --hold SECONDS         keep each of those touches down so long (0.1), as to hold a conversation away
    --frames N --every S   a sheet of N pictures, S seconds apart (0.1)
sirrel-playtest map SCENE --out F.png       The whole scene, with its colliders and triggers.
    --area L,B,R,T         only that part
sirrel-playtest lint [SCENE]                Checks every scene and template, or one scene.
sirrel-playtest monkey SCENE --seconds N    Random fingers.
    --at X,Y               begin a level there
sirrel-playtest play LEVEL|campaign         A bot follows the route in content/routes.
    --scheme swipes|buttons   --cutscenes watch|skip
    --from-torch K         play to that torch, then go on as a new run of the program would; also for monkey
    --keys                 play as on a laptop, with the keys and a mouse
    --sloppy               react late and touch off the mark
    --seconds N            stop after so long
    --reading SECONDS      how long it reads each line of a conversation before it taps on (1.5)
    --shots DIR            save a picture every few seconds (--every)
    --draw                 draw those pictures, for the report, without saving them
    --sound F.wav          record the sound
    --window               show the run at real speed
    --route FILE           follow another route
    --out F.png            a picture of where the bot got stuck, or of where --seconds ended
    --trace                print each goal, hit and death
sirrel-playtest resume --data DIR           Starts the game from those files, and reports where it goes on.

Every command takes --data DIR (else a temporary folder), --seed N and --size W,H (1280,720). The last line of output
is a JSON report, and the exit code is 0 only when that says "ok".
)";
}

}  // namespace sirrel
