/*
 * Runs the game's window on SDL with OpenGL ES 3 and sets the beat of its loop. AwaitTick hands
 * out the ticks that are owed; once they are used up it shows a picture, asks the pacer for a
 * sleep and a new number of ticks, and then takes in events. During a wait for mail, KeepAlive
 * shows pictures and empties the event queue instead. They all share Window::Parts, whose members
 * depend on their order.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/core/content_files.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/pacer.h"
#include "engine/platform/window_input.h"
#include "engine/services/mail.h"

namespace sirrel {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kLeastWidth = 480, kLeastHeight = 270;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")."); }

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

/// SDL's video, on a real display.
struct Video {
  Video() {
    // Left to itself, SDL falls back to a display that nobody can see.
    if (!IsSet("SDL_VIDEODRIVER")) {
      // With both set this is `x11,wayland,`; the last comma is cut off below, and SDL tries the
      // names in that order.
      const std::string drivers =
          std::string(IsSet("DISPLAY") ? "x11," : "") + (IsSet("WAYLAND_DISPLAY") ? "wayland," : "");
      if (drivers.empty()) throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
      // An SDL_VIDEODRIVER that is present but empty would still beat a hint of lower priority.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.substr(0, drivers.size() - 1).c_str(), SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display that can be opened");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

// The attributes must be set before the window is created, because they help to choose its pixel
// format.
SDL_Window* OpenWindow(const Window::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(size, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 resizable = options.heedsPlayer ? SDL_WINDOW_RESIZABLE : 0;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | resizable);
  if (window == nullptr) Fail("No window with OpenGL ES 3 could be opened");
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) Fail("OpenGL ES 3 is not available");
  // Vertical sync stays on, or a desktop screen would tear; the pacer keeps sixty ticks a second all the same. A
  // picture that is late for the display goes out at once where that is possible.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  return context;
}

Bitmap ReadIcon(const std::string& name) {
  const Picture picture = Picture::Named(name);
  return picture ? ReadPng(ContentPath(picture->file)) : Bitmap();
}

void SetIcon(SDL_Window* window, Bitmap icon) {
  if (icon.Empty()) return;
  // The surface only borrows the pixels, and SDL makes its own copy for the window, so both may go
  // afterwards.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// `measure` picks the unit: SDL_GetWindowSize gives that of mouse positions,
// SDL_GL_GetDrawableSize gives pixels. On a dense display a window of 1280 by 720 may have 2560 by
// 1440 pixels.
Vec2 Measure(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0, height = 0;
  measure(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. So SDL is up before the window
// opens, the renderer is made and destroyed while the context exists, and context and window are
// gone before SDL quits.
struct Window::Parts {
  explicit Parts(const Options& options)
      : icon(std::async(std::launch::async, ReadIcon, options.icon)),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext),
        heedsPlayer(options.heedsPlayer) {}

  /// Finding it reads the index of all pictures, which is done while the display and the driver start.
  std::future<Bitmap> icon;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Renderer renderer;
  /// Opened after the first picture, which it would hold up.
  std::optional<SoundDevice> sound;
  WindowInput input;
  Pacer pacer;
  bool heedsPlayer;
  // Starting at one lets the first tick run before the first picture.
  int ticksOwed = 1;
  int picturesShown = 0;
  bool closed = false;
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
  SetIcon(parts->window.get(), parts->icon.get());
  SDL_StopTextInput();
  // The first tick comes before any TakeEvents of the loop, so the screen needs its size here.
  if (parts->heedsPlayer) Screen::Fit(Measure(parts->window.get(), SDL_GL_GetDrawableSize));
  SetMailWaitHook([this] { KeepAlive(); });
}

// The hook holds `this`, so it must go before the parts do.
Window::~Window() { SetMailWaitHook({}); }

// If the pacer grants 3 ticks, this call and the next two return for them, and the one after shows
// a picture.
bool Window::AwaitTick() {
  if (parts->ticksOwed == 0) {
    Present();
    // The clock is read after Present, since swapping buffers may wait for the display and that
    // time counts too.
    const Pacer::Turn turn = parts->pacer.Next(Seconds(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::this_thread::sleep_for(Seconds(turn.sleep));
    parts->ticksOwed = turn.ticks;
    // Events are read after the sleep, so that the coming tick gets the latest input.
    TakeEvents(parts->heedsPlayer);
  }
  --parts->ticksOwed;
  return !parts->closed;
}

int Window::PicturesShown() const { return parts->picturesShown; }

void Window::Present() {
  if (!parts->sound && parts->picturesShown > 0) parts->sound.emplace();
  if (parts->sound) parts->sound->Update(Sound::Voices());
  SDL_Window* window = parts->window.get();
  // A minimized window is neither drawn nor counted, but its sound is still updated.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0) {
    const Vec2 pixels = Measure(window, SDL_GL_GetDrawableSize);
    parts->renderer.Draw(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    SDL_GL_SwapWindow(window);
    ++parts->picturesShown;
  }
}

void Window::TakeEvents(bool heedPlayer) {
  if (heedPlayer && Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Closing counts even when the player is not heeded; other events are then taken off the queue
    // and dropped.
    parts->closed |= event.type == SDL_QUIT;
    if (heedPlayer) parts->input.Handle(event, Measure(parts->window.get(), SDL_GetWindowSize));
  }
  if (heedPlayer) Screen::Fit(Measure(parts->window.get(), SDL_GL_GetDrawableSize));
}

// Impatient clicks are dropped: they were not meant for whatever comes next.
void Window::KeepAlive() {
  // The wait drops events, releases among them, so whatever is held must be let go first.
  if (parts->heedsPlayer) InputFeed::LetGo();
  TakeEvents(false);
  Present();
}

// SDL allocates the path, which ends in a separator, and returns null on failure.
std::string PlayerFolder(const std::string& studio, const std::string& game) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(studio.c_str(), game.c_str()), SDL_free);
  return path ? path.get() : "";
}

}  // namespace sirrel
