// The player's data folder, held by one game at a time.
#pragma once

#include <string>

#include "platform/device/storage/DiskFolder.h"
#include "platform/device/storage/SqlitePreferences.h"

namespace device {

class DataDirectory {
 public:
  // Makes the folder if need be. Throws DeviceError when it can't be written or another game holds it.
  explicit DataDirectory(const std::string& path);

  // "tarsivo" in the user's data folder.
  static std::string Default();

  engine::Folder& files() { return files_; }
  engine::PreferenceBackend& preferences() { return preferences_; }

 private:
  // The system lets go of it when the process ends, however it ends.
  class Lock {
   public:
    explicit Lock(const std::string& path);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

   private:
    int descriptor_;
  };

  Lock lock_;
  DiskFolder files_;
  SqlitePreferences preferences_;
};

}  // namespace device
