/*
 * Claims the folder before anything in it is opened, and picks its default place. The lock is an
 * flock on the folder itself, and is the first member: it is taken before the preferences open and
 * let go after they are destroyed.
 */
#include "platform/device/storage/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device/DeviceError.h"

namespace device {

DataDirectory::Lock::Lock(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Opening a folder for reading doesn't show that files can be made in it, so access asks that
  // first.
  if (!error && (access(path.c_str(), W_OK | X_OK) != 0 ||
                 (descriptor_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0)) {
    error.assign(errno, std::generic_category());
  }
  if (error) {
    throw DeviceError(fmt::format("The data folder {} can't be written ({}). Choose another with --data-dir.",
                                  path, error.message()));
  }
  // A file system that knows no locks is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // No destructor runs for an object whose constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw DeviceError(
        fmt::format("Another game is already using the data folder {}. Close it, or choose another folder "
                    "with --data-dir.",
                    path));
  }
}

DataDirectory::Lock::~Lock() { close(descriptor_); }

DataDirectory::DataDirectory(const std::string& path)
    : lock_(path), files_(std::filesystem::absolute(path)), preferences_(files_.Location() + "/prefs.db") {}

std::string DataDirectory::Default() {
  // A relative value is passed over in favour of HOME; "/srv/data" gives "/srv/data/tarsivo".
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return fmt::format("{}/tarsivo", data);
  if (const char* home = std::getenv("HOME"); home && *home)
    return fmt::format("{}/.local/share/tarsivo", home);
  throw DeviceError("HOME is not set, so there is no data folder. Name one with --data-dir.");
}

}  // namespace device
