/*
 * Reads, writes, copies and deletes by turning each path into an absolute one below the data
 * folder just before the filesystem is called. Write and the copy functions go through
 * FixRelativePath to make the folders that lead to their target, and the line functions are built
 * on Write and Read. Nothing is remembered between calls.
 */
#include "Plugins/Ventrik/Foundation/VentrikFileUtility.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Plugins/Ventrik/Foundation/VentrikPathUtility.h"

namespace Kelmar {

namespace fs = std::filesystem;

namespace {

fs::path Absolute(std::string_view path) { return VentrikPathUtility::ConvertRelativeToAbsolutePath(path); }

}  // namespace

std::string VentrikFileUtility::FixRelativePath(std::string_view path, bool createFolders) {
  // Trimming comes first so that the last segment is not made as a folder: "a/b/" becomes "a/b",
  // and only "a" is created.
  std::string fixed = VentrikPathUtility::FixRelativePath(path);
  if (createFolders) CreatePathFolders(fixed);
  return fixed;
}

bool VentrikFileUtility::IsDirectoryExists(std::string_view path) {
  return VentrikPathUtility::IsDirectoryExists(path);
}

bool VentrikFileUtility::IsFileExists(std::string_view path) {
  return VentrikPathUtility::IsFileExists(path);
}

void VentrikFileUtility::Write(std::string_view path, std::string_view contents) {
  std::ofstream file(Absolute(FixRelativePath(path, true)), std::ios::binary);
  file << contents;
  // Closing flushes the buffer, so the test below also catches a failure in the last part written.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + Absolute(path).string());
}

void VentrikFileUtility::WriteAllLines(std::string_view path, const std::vector<std::string>& contents) {
  std::string text;
  for (const std::string& line : contents) text += line + '\n';
  Write(path, text);
}

std::string VentrikFileUtility::Read(std::string_view path) {
  if (!IsFileExists(path)) return "";
  std::ifstream file(Absolute(path), std::ios::binary);
  // A file that exists but cannot be opened throws, unlike a missing one.
  if (!file) throw std::runtime_error("Cannot read " + Absolute(path).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> VentrikFileUtility::ReadAllLines(std::string_view path) {
  std::istringstream text(Read(path));
  std::vector<std::string> lines;
  // A final line break adds no empty line at the end, which matches the break that WriteAllLines
  // puts after each line.
  for (std::string line; std::getline(text, line);) {
    // The file is read in binary mode, so the "\r" of a Windows line end is still there.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void VentrikFileUtility::CopyFile(std::string_view srcPath, std::string_view destPath) {
  // copy_file reports an error when both paths are the same file, so equal paths are left alone.
  if (!IsFileExists(srcPath) || srcPath == destPath) return;
  fs::copy_file(Absolute(srcPath), Absolute(FixRelativePath(destPath, true)),
                fs::copy_options::overwrite_existing);
}

void VentrikFileUtility::DeleteFile(std::string_view path) {
  if (IsFileExists(path)) fs::remove(Absolute(path));
}

void VentrikFileUtility::CreateDirectory(std::string_view path) { fs::create_directories(Absolute(path)); }

void VentrikFileUtility::CreatePathFolders(std::string_view path) {
  for (const std::string& folder : VentrikPathUtility::GetDirectoriesOutOfPath(path)) CreateDirectory(folder);
}

void VentrikFileUtility::CopyDirectory(std::string_view srcPath, std::string_view destPath) {
  const fs::path source = Absolute(FixRelativePath(srcPath, true));
  // Listed before anything is made, or a destination inside the source would be copied without end.
  const std::vector<fs::directory_entry> entries{fs::recursive_directory_iterator(source), {}};
  // A missing source has already thrown in the listing above, so no destination is made for it.
  CreateDirectory(destPath);
  for (const fs::directory_entry& entry : entries) {
    // An entry "x/y.txt" below the source lands at "x/y.txt" below the destination.
    const fs::path target = Absolute(destPath) / entry.path().lexically_relative(source);
    if (entry.is_directory()) {
      // The listing names a folder before its contents, so it exists by the time its files are
      // copied.
      fs::create_directories(target);
    } else {
      fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
    }
  }
}

void VentrikFileUtility::DeleteDirectory(std::string_view folderPath) {
  if (IsDirectoryExists(folderPath)) fs::remove_all(Absolute(folderPath));
}

std::vector<std::string> VentrikFileUtility::GetDirectories(std::string_view folderPath) {
  std::vector<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(Absolute(folderPath))) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(folders);
  return folders;
}

}  // namespace Kelmar
