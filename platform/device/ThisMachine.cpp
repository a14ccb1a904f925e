#include "platform/device/ThisMachine.h"

#include <langinfo.h>
#include <locale.h>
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

// The locale is only read. The process keeps "C", on which its files and JSON rely.
ThisMachine::ThisMachine() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return;
  if (const std::string group = nl_langinfo_l(THOUSEP, locale); !group.empty()) {
    // Several locales group with a narrow space, which the game's fonts may lack.
    marks_ = {.group = group == "\u202f" ? " " : group, .decimal = nl_langinfo_l(RADIXCHAR, locale)};
  }
  freelocale(locale);
}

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
