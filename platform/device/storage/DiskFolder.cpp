/*
 * Maps relative paths to files under one root and reports failure by an empty result or false, not
 * by throwing. Paths go through Resolve, which refuses those that point outside by their spelling,
 * and those about to be written go on through Prepare, which makes the parent folders. Write
 * replaces a file whole by way of a draft, while Append adds to it in place and doesn't sync.
 */
#include "platform/device/storage/DiskFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/device/DeviceError.h"

namespace device {
namespace {

namespace fs = std::filesystem;

enum class Mode { Replace, Append };

bool WriteFile(const std::string& file, std::string_view bytes, Mode mode) {
  std::FILE* out = std::fopen(file.c_str(), mode == Mode::Append ? "abe" : "wbe");
  if (!out) return false;
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // A replacement must be on the disk before it takes the old file's name.
  if (mode == Mode::Replace) written = written && std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  // Buffered bytes may fail to reach the file as late as the close, so its result counts too. It
  // comes first in the test so that the file is closed even after a failed write.
  return std::fclose(out) == 0 && written;
}

}  // namespace

std::optional<std::string> DiskFolder::Resolve(std::string_view path) const {
  const fs::path relative(path);
  // A NUL would end the path early once it is passed on as a C string.
  if (relative.is_absolute() || path.find('\0') != path.npos) return std::nullopt;
  // Whole components are compared: "a/../b" is refused, "a..b" is not.
  if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return std::nullopt;
  return (root_ / relative).string();
}

std::optional<std::string> DiskFolder::Prepare(std::string_view path) const {
  const auto file = Resolve(path);
  std::error_code error;
  if (file) fs::create_directories(fs::path(*file).parent_path(), error);
  // A refused path leaves the error clear, and comes out as the empty `file`.
  return error ? std::nullopt : file;
}

std::optional<std::string> DiskFolder::Read(std::string_view path) const {
  const auto size = SizeOf(path);
  if (!size) return std::nullopt;
  std::string bytes(*size, '\0');
  // A file that shrank since it was measured ends the read early, which counts as a failure. An
  // empty file asks for no bytes and gives an empty string.
  if (!std::ifstream(*Resolve(path), std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    return std::nullopt;
  return bytes;
}

std::optional<std::uint64_t> DiskFolder::SizeOf(std::string_view path) const {
  const auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::error_code error;
  const std::uint64_t size = fs::file_size(*file, error);
  return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> DiskFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  const auto place = Resolve(folder);
  if (!place) return names;
  std::error_code error;
  // If the folder can't be opened, the iterator starts at its end and the list is empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(*place, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

bool DiskFolder::Write(std::string_view path, std::string_view bytes) {
  const auto file = Prepare(path);
  if (!file) return false;
  // Beside the target, so that the rename stays within one file system and swaps the files in one
  // step. Until then the old contents stand.
  const std::string draft = *file + ".part";
  if (WriteFile(draft, bytes, Mode::Replace) && std::rename(draft.c_str(), file->c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool DiskFolder::Append(std::string_view path, std::string_view bytes) {
  const auto file = Prepare(path);
  return file && WriteFile(*file, bytes, Mode::Append);
}

bool DiskFolder::Rename(std::string_view from, std::string_view to) {
  // The source is checked first, so that a missing one doesn't leave new folders behind at the
  // target.
  const auto target = Exists(from) ? Prepare(to) : std::nullopt;
  return target && std::rename(Resolve(from)->c_str(), target->c_str()) == 0;
}

bool DiskFolder::Remove(std::string_view path) {
  const auto file = Resolve(path);
  return file && unlink(file->c_str()) == 0;
}

DiskFolder FindAssets() {
  std::error_code error;
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& place : {home / "assets", home.parent_path() / "assets"}) {
    // The fonts tell the built folder from the one among the sources.
    if (fs::is_directory(place / "fonts", error)) return DiskFolder(place);
  }
  throw DeviceError(fmt::format(
      "The asset folder {} is missing. Keep it beside the program, or run ./run.sh to build it again.",
      (home / "assets").string()));
}

}  // namespace device
