/*
 * Resolves sound names through a catalogue built from `sounds.json`, and lets each clip point at
 * its entry there.
 */
#include "engine/audio/sound_clip.h"

#include <map>

#include "engine/audio/voice.h"
#include "engine/core/content_files.h"
#include "engine/core/fault.h"
#include "engine/core/settings.h"
#include "engine/storage/json.h"

namespace sirrel {
namespace {

using Catalogue = std::map<std::string, SoundAsset, std::less<>>;

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  const Json index = Json::Parse(ReadContent("sounds.json").value_or(""));
  for (const std::string& name : index.Keys()) {
    const Json entry = index[name];
    catalogue[name] = {name, ContentPath(entry["file"].Text()), entry["seconds"].Number(), entry["streamed"].Bool()};
  }
  return catalogue;
}

}  // namespace

SoundClip::SoundClip(std::string_view name) {
  // Read once, when the first clip is made by name, and unchanged afterwards. That keeps the
  // pointers to its entries valid, and makes two clips of the same name equal.
  static const Catalogue catalogue = ReadCatalogue();
  const auto entry = catalogue.find(name);
  if (entry == catalogue.end()) throw Fault("there is no sound '" + std::string(name) + "'");
  asset = &entry->second;
}

std::string_view SoundClip::Name() const { return asset ? asset->name : std::string_view(); }

float SoundClip::Length() const { return asset ? asset->seconds : 0; }

void ReadSetting(Setting setting, SoundClip& value) {
  // Clearing first means that an empty or unknown name does not leave the former clip in place.
  value = {};
  if (setting.node.IsEmpty()) return;
  const std::string& name = setting.Text();
  try {
    value = SoundClip(name);
  } catch (const Fault& fault) {
    // Rejecting through the node ties the message to the setting that holds the bad name.
    setting.node.Reject(fault.what());
  }
}

}  // namespace sirrel
