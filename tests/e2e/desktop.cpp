/*
 * Starts a virtual X server, waits for the display number it announces, starts the game on that
 * display, then places and sizes the game's window through xdotool. Each step needs the one before
 * it. Pictures come straight from the screen dump that the server keeps in the folder, and they
 * match the window only because it was moved to the upper left corner.
 */
#include "e2e/desktop.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/core/strings.h"
#include "engine/graphics/screen.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

/// A field of the header of a window dump, which is a row of big-endian words.
size_t HeaderWord(const std::string& dump, size_t index) {
  // Copied rather than cast, since the bytes of a string need not be aligned for a word. Index 12
  // reads bytes 48 to 51.
  uint32_t word = 0;
  std::memcpy(&word, &dump.at(index * sizeof word), sizeof word);
  return ntohl(word);
}

}  // namespace

Desktop::Desktop(const std::string& executable, const std::string& folder)
    : folder(folder),
      server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder, "-nocursor", "-noreset"},
             folder + "/server.log") {
  const auto announced = [&] {
    const std::string log = server.Output();
    for (const std::string_view line : Split(log, "\n")) {
      // The number is a line of digits among whatever else is logged. Without the closing newline,
      // the 1 of a half-written 12 could be taken for it.
      if (log.ends_with('\n') && line.find_first_not_of("0123456789") == line.npos) {
        display = "DISPLAY=:" + std::string(line);
      }
    }
    // A dead server ends the wait as well, and the display left empty then tells the failure.
    return !display.empty() || !server.IsRunning();
  };
  if (!Await(announced) || display.empty()) throw std::runtime_error("Xvfb did not start: " + server.Output());
  // The graphics driver leaks, and the sound is not for anyone's speakers.
  game = std::make_unique<Process>(
      std::vector<std::string>{"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", display,
                               "XDG_DATA_HOME=" + folder, "ASAN_OPTIONS=detect_leaks=0", "ALSOFT_DRIVERS=null",
                               executable},
      folder + "/game.log");
  const auto findsWindow = [&] {
    return Do({"search", "--onlyvisible", "--name", "^The Sirrel$", "windowmove", "0", "0", "windowsize",
               std::to_string(kWidth), std::to_string(kHeight), "windowfocus"});
  };
  if (!Await(findsWindow)) throw std::runtime_error("No window came up: " + game->Output());
}

std::string Desktop::DataFile(const std::string& name) const {
  return ReadFile(folder + "/Tavrin/Sirrel/" + name, SIZE_MAX).bytes;
}

Bitmap Desktop::Picture() const {
  constexpr size_t kHeaderSize = 0, kBytesPerLine = 12, kColourCount = 19, kColourSize = 12;
  const std::string dump = ReadFile(folder + "/Xvfb_screen0", SIZE_MAX).bytes;
  // The pixels follow the header and the colour map: a header of 160 bytes and 256 colours would
  // put them at 160 + 256 * 12 = 3232.
  const size_t start = HeaderWord(dump, kHeaderSize) + HeaderWord(dump, kColourCount) * kColourSize;
  // A row spans the whole screen of 1280 pixels, not the 640 of the window.
  const size_t stride = HeaderWord(dump, kBytesPerLine);
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto* bgr = reinterpret_cast<const uint8_t*>(&dump.at(start + y * stride + x * sizeof(Pixel)));
      picture.At(x, y) = {bgr[2], bgr[1], bgr[0], 255};
    }
  }
  return picture;
}

Vec2 Desktop::ToPixels(Vec2 screenPoint) {
  // Screen points count upwards and pixels downwards: a y of Screen::kHeight becomes row 0, and a
  // y of 0 becomes row 360.
  return Vec2{screenPoint.x, Screen::kHeight - screenPoint.y} * (kHeight / Screen::kHeight);
}

void Desktop::Click(Vec2 screenPoint) const {
  const Vec2 pixel = ToPixels(screenPoint);
  Do({"mousemove", std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)), "click", "1"});
}

bool Desktop::Do(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"env", display, "xdotool"});
  return Process(arguments, folder + "/xdotool.log").ExitStatus() == 0;
}

bool Desktop::Await(const std::function<bool()>& condition, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    // There is no game yet while the server starts, so its end counts only once it exists. The
    // condition is tried at least once, whatever the limit.
    if (std::chrono::steady_clock::now() > end || (game && !game->IsRunning())) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace sirrel
