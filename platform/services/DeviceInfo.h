// How the machine describes itself, for a report to support.
#pragma once

#include <string>

namespace services {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual std::string Model() const = 0;
  // Its name and version.
  virtual std::string OperatingSystem() const = 0;
};

}  // namespace services
