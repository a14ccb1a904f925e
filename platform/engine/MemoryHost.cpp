/*
 * Keeps preferences and files in maps, with a hook and a switch by which a caller can make commits
 * or writes fail.
 */
#include "platform/engine/MemoryHost.h"

namespace engine {

void MemoryPreferences::Commit(const PreferenceChanges& changes) {
  // Runs first, so that a throw leaves `stored` untouched.
  if (onCommit) onCommit(changes);
  for (const auto& [key, value] : changes) {
    // A change without a value deletes its key.
    if (value) {
      stored[key] = *value;
    } else {
      stored.erase(key);
    }
  }
}

std::optional<std::string> MemoryFolder::Read(std::string_view path) const {
  const auto file = files.find(path);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::optional<std::uint64_t> MemoryFolder::SizeOf(std::string_view path) const {
  const auto file = files.find(path);
  return file == files.end() ? std::nullopt : std::optional<std::uint64_t>(file->second.size());
}

std::vector<std::string> MemoryFolder::List(std::string_view folder) const {
  std::string prefix(folder);
  // The slash keeps "save" from matching "saves/a". An empty folder name lists the top level.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files) {
    // Another slash means the file lies deeper: listing "a" gives "b" for "a/b" and nothing for
    // "a/b/c".
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
      names.push_back(path.substr(prefix.size()));
    }
  }
  return names;
}

bool MemoryFolder::Write(std::string_view path, std::string_view bytes) {
  if (refusesWrites) return false;
  files[std::string(path)] = bytes;
  return true;
}

bool MemoryFolder::Append(std::string_view path, std::string_view bytes) {
  if (refusesWrites) return false;
  files[std::string(path)] += bytes;
  return true;
}

bool MemoryFolder::Rename(std::string_view from, std::string_view to) {
  // Copied before the removal, so renaming a file to its own name keeps its bytes. A file already
  // at the target is replaced.
  const auto bytes = Read(from);
  return !refusesWrites && bytes && Remove(from) && Write(to, *bytes);
}

bool MemoryFolder::Remove(std::string_view path) { return files.erase(std::string(path)) > 0; }

}  // namespace engine
