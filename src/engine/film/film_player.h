#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace sirrel {

class Film;

/// Plays a film of content/films once, and stays on its last frame. Its clock is the game's, and it decodes only the
/// frames that are drawn.
class FilmPlayer : public Component {
 public:
  FilmPlayer();
  ~FilmPlayer() override;

  /// Opens the film at its first frame. One that is missing or damaged is logged, and is never prepared.
  void Prepare(const std::string& clip);
  bool IsPrepared() const { return film != nullptr; }

  /// In seconds; 0 until it is prepared.
  float Length() const;
  float PlaybackPosition() const;
  void Play();
  /// Holds the frame that is showing.
  void Stop();
  void SkipToLastFrame();

  /// The frame that is due, for drawing. It must be prepared.
  const BitmapSource& Frame();

 private:
  std::unique_ptr<Film> film;
  LivePicture picture;
  int decoded = -1;
  float position = 0;
  std::optional<double> playingSince;
};

}  // namespace sirrel
