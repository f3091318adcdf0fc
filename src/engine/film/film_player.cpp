/*
 * Derives the frame to show from the game's clock instead of counting frames. The position is what
 * had been played up to the last stop plus the time since Play, and Frame decodes only when that
 * leads to another frame.
 */
#include "engine/film/film_player.h"

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/film/film.h"
#include "engine/timing/time.h"

namespace sirrel {

REGISTER(FilmPlayer)

FilmPlayer::FilmPlayer() = default;
FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::Prepare(const std::string& clip) {
  film = Film::Open(ReadContent("films/" + clip + ".ogv").value_or(""));
  if (!film) LogError("The film '" + clip + "' cannot be played.");
  decoded = -1;
  position = 0;
  playingSince.reset();
}

float FilmPlayer::Length() const { return film ? static_cast<float>(film->FrameCount() / film->FrameRate()) : 0; }

float FilmPlayer::PlaybackPosition() const {
  // While stopped, the fallback makes the elapsed time 0.
  return std::min(Length(), position + static_cast<float>(Time::Now() - playingSince.value_or(Time::Now())));
}

void FilmPlayer::Play() {
  if (!playingSince) playingSince = Time::Now();
}

void FilmPlayer::Stop() {
  // Must come before the reset, which would lose the time played since Play.
  position = PlaybackPosition();
  playingSince.reset();
}

void FilmPlayer::SkipToLastFrame() { position = Length(); }

const BitmapSource& FilmPlayer::Frame() {
  if (!film) throw Fault("the film is not prepared");
  const int due = static_cast<int>((PlaybackPosition() + Time::kSlack) * film->FrameRate());
  // At the end `due` equals the frame count, such as 50 for two seconds at 25 a second, and Decode
  // clamps it to frame 49.
  if (due != std::exchange(decoded, due)) picture.Show(film->Decode(due));
  return picture;
}

}  // namespace sirrel
