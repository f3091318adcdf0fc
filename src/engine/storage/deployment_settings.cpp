#include "engine/storage/deployment_settings.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace sirrel {

DeploymentSettings DeploymentSettings::Read() {
  constexpr size_t kMaxBytes = 64 << 10;
  const FileContents file = ReadFile(DataPath("settings.json"), kMaxBytes);
  const Json values = Json::Parse(file.bytes);
  // The parser's own message would quote the text, which may hold a password.
  if (file.status != FileContents::MISSING && !values.IsObject()) {
    LogError("settings.json is not a readable JSON object");
  }
  return {values, file.readableByOthers};
}

}  // namespace sirrel
