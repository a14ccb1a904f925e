// The commands that play the game and look at it.
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/driver/Commands.h"

namespace tools {
namespace {

engine::Vec2 Pixel(const Request& request) {
  const auto coordinate = [&](int index) {
    // The bound is applied while the number is still a double, because converting one beyond
    // float's range is undefined; 1e300 becomes 1e6 first.
    return static_cast<float>(std::clamp(request.Number(index), -1e6, 1e6));
  };
  return {coordinate(0), coordinate(1)};
}

void Ui(const Request& request, Answer& answer) {
  answer["screen"] = request.driver.Screen();
  answer["dialogs"] = request.driver.Dialogs();
  answer["coins"] = request.driver.Coins();
  // Set to an array before the loop, so that a screen without widgets answers [] and not null.
  Answer& objects = answer["objects"] = Answer::array();
  for (const Widget& widget : request.driver.Widgets()) {
    // The edges are rounded, and the size is the distance between them, so widgets that touch
    // still touch in whole pixels. An x of 10.4 and a right edge of 30.7 give 10 and a width of 31
    // - 10 = 21, though the true width is 20.3.
    const long x = std::lround(widget.rect.x), y = std::lround(widget.rect.y);
    objects.push_back(
        {{"name", widget.name},
         {"path", widget.path},
         {"text", widget.text},
         {"rect", {x, y, std::lround(widget.rect.Max().x) - x, std::lround(widget.rect.Max().y) - y}},
         {"tappable", widget.tappable}});
  }
}

void Prefs(const Request&, Answer& answer) {
  Answer& values = answer["values"] = Answer::object();
  for (const auto& entry : engine::Prefs().All()) {
    // Visiting keeps the type that each value is stored with, so a script can tell the number 5
    // from the text "5".
    std::visit([&](const auto& value) { values[entry.first] = value; }, entry.second);
  }
}

}  // namespace

// Each entry pairs a usage line with its handler. Arguments are read by index from 0, while the
// forms that end in "..." take the request's text whole. Handlers that leave the answer unnamed
// add nothing to it.
std::vector<Command> PlayCommands() {
  return {
      {"wait SECONDS", [](const Request& r, Answer&) { r.driver.Wait(r.Number(0)); }},
      {"clock SECONDS", [](const Request& r, Answer&) { r.driver.MoveClock(r.Number(0)); }},
      {"ui", Ui},
      {"tap NAME...", [](const Request& r, Answer&) { r.driver.Tap(r.text); }},
      {"down X Y", [](const Request& r, Answer&) { r.driver.Down(Pixel(r)); }},
      {"move X Y", [](const Request& r, Answer&) { r.driver.Move(Pixel(r)); }},
      {"up X Y", [](const Request& r, Answer&) { r.driver.Up(Pixel(r)); }},
      {"type TEXT...", [](const Request& r, Answer&) { r.driver.Type(r.text); }},
      {"resize W H", [](const Request& r, Answer&) { r.driver.Resize(r.Integer(0), r.Integer(1)); }},
      {"pause", [](const Request& r, Answer&) { r.driver.Pause(); }},
      {"resume", [](const Request& r, Answer&) { r.driver.Resume(); }},
      {"link URL...", [](const Request& r, Answer&) { r.driver.OpenLink(r.text); }},
      {"templates", [](const Request& r, Answer& answer) { answer["names"] = r.driver.DialogTemplates(); }},
      {"open TEMPLATE...", [](const Request& r, Answer&) { r.driver.OpenDialog(r.text); }},
      {"shot FILE...", [](const Request& r, Answer&) { r.driver.SaveShot(r.text); }},
      {"prefs", Prefs},
      {"links", [](const Request& r, Answer& answer) { answer["urls"] = r.desktop.urls; }},
  };
}

}  // namespace tools
