#pragma once

#include <string_view>

namespace sirrel {

struct Setting;
struct SoundAsset;

/// A setting that names a baked sound, such as `tamino/jump` or `music/menu`. It may be left empty.
class SoundClip {
 public:
  SoundClip() = default;
  /// Throws a `Fault` if the content has no such sound.
  explicit SoundClip(std::string_view name);

  explicit operator bool() const { return asset != nullptr; }
  bool operator==(const SoundClip&) const = default;

  /// Empty and 0 for an empty clip.
  std::string_view Name() const;
  float Length() const;
  const SoundAsset* Asset() const { return asset; }

 private:
  const SoundAsset* asset = nullptr;
};

void ReadSetting(Setting setting, SoundClip& value);

}  // namespace sirrel
