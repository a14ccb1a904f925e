#include "platform/device/ThisMachine.h"

#include <sys/utsname.h>

#include <fstream>

namespace device {
namespace {

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

std::string ThisMachine::Model() const {
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::string name;
  std::getline(file, name);
  return name.empty() ? Kernel().machine : name;
}

std::string ThisMachine::OperatingSystem() const {
  const utsname kernel = Kernel();
  return std::string(kernel.sysname) + " " + kernel.release;
}

}  // namespace device
