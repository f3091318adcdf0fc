#pragma once

#include "engine/storage/json.h"

namespace sirrel {

/// What whoever installs the game has put in settings.json in the data folder. The game never writes that file.
struct DeploymentSettings {
  /// Empty values when the file is missing or malformed.
  static DeploymentSettings Read();

  Json values;
  bool readableByOthers = false;  ///< If so, no secret in the file may be used.
};

}  // namespace sirrel
