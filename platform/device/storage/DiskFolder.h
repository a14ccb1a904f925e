// A folder of the machine's file system.
#pragma once

#include <string>

#include "platform/engine/Host.h"

namespace device {

class DiskFolder : public engine::Folder {
 public:
  explicit DiskFolder(std::string root) : root_(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::optional<std::uint64_t> SizeOf(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Location() const override { return root_; }
  bool Write(std::string_view path, std::string_view bytes) override;
  bool Append(std::string_view path, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view path) override;

 private:
  // None for a path that would leave the folder.
  std::optional<std::string> Resolve(std::string_view path) const;
  // The same, after making the folders that a file there needs.
  std::optional<std::string> Prepare(std::string_view path) const;

  std::string root_;
};

// The folder "assets" beside the program, or else one level up, where the test programs have it. Throws
// DeviceError when there is none.
DiskFolder FindAssets();

}  // namespace device
