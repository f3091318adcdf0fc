#pragma once

#include "game/characters/sound/character_sounds.h"
#include "game/story/level_cutscenes/level4_outro.h"

namespace sirrel {

/// The ladies' sounds.
class AudioController_Ladies : public CharacterSounds {
 public:
  SoundClip spearReady;
  SoundClip strongAttackReady;
  SoundClip death;
  SoundClip flying;
  SETTINGS(spearReady, strongAttackReady, death, flying)

 private:
  void Enabled() override;
};

/// The Queen's sounds.
class AudioController_Queen : public CharacterSounds {
 public:
  SoundClip magic;
  SoundClip flying;
  SoundClip laugh;
  SoundClip telekinesis;
  /// Tells her when to laugh, if the scene has it.
  Ref<Cutscene_Level4_Outro> outroCutscene;
  SETTINGS(magic, flying, laugh, telekinesis, outroCutscene)

 private:
  void Enabled() override;
};

}  // namespace sirrel
