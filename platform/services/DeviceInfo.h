// How the machine describes itself, and how its user writes numbers.
#pragma once

#include <string>

namespace services {

struct NumberMarks {
  std::string group = ",";
  std::string decimal = ".";
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual std::string Model() const = 0;
  // Its name and version.
  virtual std::string OperatingSystem() const = 0;
  virtual NumberMarks Marks() const { return {}; }
};

}  // namespace services
