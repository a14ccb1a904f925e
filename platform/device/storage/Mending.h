// Replacing a damaged store with a mended one, in steps that a kill or a power cut may cut at any point.
//
// The damaged store and its log stay where they are until the mended store is whole and on disk beside
// them, as "<file>.mended". From then on the mended store is the live one: the next start that finds it
// finishes putting it in place before anything opens the store. A cut before that leaves the damaged files
// as they were, to be mended again. So the latest commits in the log are never lost with a half-done swap.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace device {

// Told before each step that changes a file, by its name ("set aside", "write", "sync", "rename",
// "delete"), so that a test can end the process there.
using FileSteps = std::function<void(std::string_view step)>;

// Whether the file is too short to hold a store's header while a log beside it holds frames: its commits
// are in the log alone. Opening it would lose them, since SQLite discards the log of an empty file.
bool IsEmptyBesideItsLog(const std::string& file);
// Whether frames follow a log header that fails its checks, which makes SQLite read none of them: the store
// would quietly go back to before them.
bool HasDamagedLogHeader(const std::string& file);

// Puts in place a mended store that an earlier start left beside the damaged one. Throws on failure.
void FinishMending(const std::string& file, const FileSteps& steps);

// Sets the damaged store aside as "<file>.corrupt" (with its log, if it has one), salvages what can be read
// of it, and puts a new store holding that and a report of it in its place. `why` is for the log. Throws on
// failure, leaving the damaged store where it was.
void MendDamagedStore(const std::string& file, const std::string& why, const FileSteps& steps);

}  // namespace device
