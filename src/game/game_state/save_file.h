#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/game_state/save_records.h"

namespace sirrel {

/// What loading a save file found.
enum class SaveFound { INTACT, MISSING, DAMAGED };

/// The file in the data folder that keeps one of the save records.
///
/// While the disk refuses to be written, the record in memory is newer than the file and loading leaves it alone. So
/// a player with a full disk still restarts at the last torch.
class SaveFile {
 public:
  /// Any of them could not be written or deleted.
  static inline Event<> WriteFailed;

  SaveFile() = default;
  explicit SaveFile(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }

  /// If this fails, the old file is still there.
  template <class Record>
  bool Save(const Record& record) {
    outdated = !WriteFileAtomically(DataPath(name), EncodeSave(record));
    if (outdated) WriteFailed.Raise();
    return !outdated;
  }

  /// Where the file is missing or damaged, the default record takes its place at once.
  template <class Record>
  SaveFound Load(Record& record) {
    if (outdated) {
      Save(record);
      return SaveFound::INTACT;
    }
    const FileContents file = ReadFile(DataPath(name), kMaxBytes);
    const std::optional<Record> decoded = DecodeSave<Record>(file.bytes);
    record = decoded.value_or(Record{});
    if (decoded) return SaveFound::INTACT;

    const bool missing = file.status == FileContents::MISSING;
    if (!missing) SetAsideAsDamaged(DataPath(name));
    Save(record);
    return missing ? SaveFound::MISSING : SaveFound::DAMAGED;
  }

  /// Whether there was anything to delete.
  bool Delete() {
    const bool removed = RemoveFile(DataPath(name));
    const bool stillThere = FileSize(DataPath(name)) > 0;
    if (stillThere) WriteFailed.Raise();
    return std::exchange(outdated, stillThere) || removed || stillThere;
  }

 private:
  static constexpr size_t kMaxBytes = 4 << 20;

  std::string name;
  bool outdated = false;
};

}  // namespace sirrel
