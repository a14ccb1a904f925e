// The driver's text protocol: one command a line, answered by one line of JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MemoryHost.h"
#include "tools/driver/Driver.h"

namespace tools {

using Answer = nlohmann::ordered_json;

// One command as it was given. What reads an argument throws DriverError for a bad one, so a command that
// reads them all before it acts changes nothing when it fails.
struct Request {
  Driver& driver;
  const engine::RecordingDesktop& desktop;
  std::vector<std::string> words;  // After the command's name.
  std::string text;                // All of that as it stands, for a name or a text that has blanks in it.

  double Number(std::size_t index) const;
  int Integer(std::size_t index) const;
};

struct Command {
  // The name and a word for each argument, as in "resize W H". An argument that ends in "..." is the rest of
  // the line.
  std::string_view usage;
  // Adds its fields to the answer.
  void (*run)(const Request& request, Answer& answer);
};

// Each group of commands is a table in a file of its own; Commands.cpp lists the groups.
std::vector<Command> PlayCommands();
std::vector<Command> PokerCommands();

// Gives the answer, without a line break.
std::string Execute(std::string_view line, Driver& driver, const engine::RecordingDesktop& desktop);

}  // namespace tools
