/*
 * Walks the command line word by word, hands each value to the matching option's take and then
 * runs the body. The first problem ends the walk through Refuse with status 2, so body runs only
 * once every word has been accepted; a standard exception from it gives 1.
 */
#include "platform/device/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/Text.h"

namespace device {
namespace {

void PrintHelp(const Program& program) {
  const auto row = [](const std::string& option, const std::string& help) {
    fmt::print("  {:<16} {}\n", option, help);
  };
  fmt::print("Usage: {} [OPTION]...\n{}\n\n", program.name, program.summary);
  for (const Option& option : program.options) row(option.name + " " + option.value, option.help);
  row("--help", "show this text");
  row("--version", "show the version");
}

int Refuse(const Program& program, const std::string& problem) {
  fmt::print(stderr, "{0}: {1}. Run '{0} --help' to see the options.\n", program.name, problem);
  return 2;
}

}  // namespace

int Program::Run(int argc, char** argv, const std::function<void()>& body) const {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help") {
      PrintHelp(*this);
      return 0;
    }
    if (word == "--version") {
      fmt::print("{} {}\n", name, Version());
      return 0;
    }
    // With no '=', equals is npos and substr keeps the whole word. Only the first '=' splits, so a
    // value may hold more of them.
    const std::size_t equals = word.find('=');
    const auto option = std::ranges::find(options, word.substr(0, equals), &Option::name);
    if (option == options.end()) return Refuse(*this, fmt::format("Unknown option '{}'", word));
    // A next word that starts with two dashes is taken for an option, not for this one's value, so
    // a value that starts that way must be joined on with '='.
    const bool valueFollows = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
    const std::string value = equals != word.npos ? word.substr(equals + 1) : valueFollows ? argv[++i] : "";
    if (value.empty() || !option->take(value)) {
      return Refuse(*this, fmt::format("{} needs {}, not '{}'", option->name, option->value, value));
    }
  }
  try {
    body();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
  }
}

// The option keeps a reference, so path must outlive it.
Option DataDirOption(std::string& path, std::string help) {
  return {"--data-dir", "DIR", std::move(help), [&path](const std::string& value) {
            path = value;
            return true;
          }};
}

Option SizeOption(engine::Vec2& size) {
  return {"--size", "WxH", "the size of the window (1280x720)", [&size](const std::string& value) {
            const std::size_t cross = value.find('x');
            if (cross == value.npos) return false;
            // A side that can't be parsed counts as 0, which the range check below refuses.
            const std::int64_t width = engine::ParseInt64(value.substr(0, cross)).value_or(0);
            const std::int64_t height = engine::ParseInt64(value.substr(cross + 1)).value_or(0);
            size = {static_cast<float>(width), static_cast<float>(height)};
            // Both sides must lie within 1 to 16384, so 0x600 and 20000x600 are refused.
            return std::min(width, height) >= 1 && std::max(width, height) <= kLargestWindowSide;
          }};
}

const char* Version() { return TARSIVO_VERSION; }

}  // namespace device
