// The preference store's file: one SQLite table, written ahead, so that a commit is whole or absent however
// the process ends.
#pragma once

#include <memory>
#include <string>

#include "platform/device/storage/Mending.h"
#include "platform/engine/Preferences.h"

namespace device {

class SqlitePreferences : public engine::PreferenceBackend {
 public:
  // A file that is not a sound store (or an empty one whose log holds its commits) is logged and kept aside
  // as it was, with ".corrupt" added to its name, and a new one takes its place, holding every entry that
  // could still be read from it and, under engine::kSalvageReportKey, how many were kept and lost: see
  // Mending.h. Any other failure, also one while the new file is made, throws DeviceError and leaves the file
  // where it is. `steps` hears of each step of a mending that changes a file.
  explicit SqlitePreferences(
      const std::string& file, const FileSteps& steps = [](std::string_view) {});
  ~SqlitePreferences() override;

  // Every row, of whatever type: a BLOB reads as the text of its bytes and a NULL as a NaN, so that a value
  // damaged in either way is still seen to be there.
  engine::PreferenceMap Load() override;
  void Commit(const engine::PreferenceChanges& changes) override;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace device
