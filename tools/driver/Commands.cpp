/*
 * Execute takes the command's name off the line, finds its entry in the group tables, checks the
 * number of arguments against the usage and lets the command fill in the answer. Whatever
 * std::exception is thrown on the way becomes an answer too, so a bad line doesn't end the
 * session.
 */
#include "tools/driver/Commands.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "framework/core/Json.h"
#include "platform/engine/Text.h"

namespace tools {
namespace {

constexpr auto kGroups = std::to_array({PlayCommands, PokerCommands});

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

Command FindCommand(std::string_view name) {
  for (const auto group : kGroups) {
    for (const Command& command : group()) {
      // "resize W H" is compared as "resize"; a usage without a blank is compared whole, as find
      // then gives npos.
      if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
    }
  }
  throw DriverError(fmt::format("Unknown command '{}'", name));
}

}  // namespace

double Request::Number(std::size_t index) const {
  const std::optional<double> number = engine::ParseDouble(words.at(index));
  if (!number || !std::isfinite(*number))
    throw DriverError(fmt::format("'{}' is not a number", words[index]));
  return *number;
}

int Request::Integer(std::size_t index) const {
  const std::optional<std::int64_t> number = engine::ParseInt64(words.at(index));
  // The range is checked before the cast: 3000000000 is refused, not wrapped.
  if (!number || !std::in_range<int>(*number)) {
    throw DriverError(fmt::format("'{}' is not a whole number", words[index]));
  }
  return static_cast<int>(*number);
}

std::string Execute(std::string_view line, Driver& driver, const engine::RecordingDesktop& desktop) {
  Answer answer{{"ok", true}};
  try {
    line = engine::Trim(line);
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const std::string_view rest = engine::Trim(line.substr(name.size()));
    const Command command = FindCommand(name);
    const Request request{driver, desktop, Words(rest), std::string(rest)};
    // The name doesn't count: "resize W H" wants exactly 2 words, while a usage like "say TEXT..."
    // wants at least 1.
    const std::size_t wanted = Words(command.usage).size() - 1;
    if (command.usage.ends_with("...") ? request.words.size() < wanted : request.words.size() != wanted) {
      throw DriverError(fmt::format("Usage: {}", command.usage));
    }
    command.run(request, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields added before the failure are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return Dervanto::WriteJson(answer);
}

}  // namespace tools
