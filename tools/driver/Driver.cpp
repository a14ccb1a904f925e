/*
 * Plays the game by hand: Step moves the manual clock and runs the frames, and the input methods
 * pass their event to Input and then step once, so that the game has reacted when they return.
 * Names are looked up through Require and RevealPressable, which turn an absent or blocked object
 * into a DriverError. Paint draws the present state and runs no frame.
 */
#include "tools/driver/Driver.h"

#include <cmath>
#include <fstream>

#include "framework/core/Coins.h"
#include "framework/core/PSScene.h"
#include "framework/ui/PSUIManager.h"
#include "platform/device/CommandLine.h"
#include "platform/device/SdlImageCodec.h"
#include "platform/device/Services.h"
#include "platform/device/paint/Painter.h"
#include "platform/services/CredentialStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "tools/driver/Inspect.h"

namespace tools {
namespace {

using namespace engine;
using Dervanto::PSDialog;

// At 60 frames a second this makes 6e8 frames, which still fits the int that Step takes.
constexpr double kLongestWait = 1e7;

// The list is never empty and has the topmost object first, so callers may use front().
std::vector<Object*> Require(std::string_view name) {
  std::vector<Object*> objects = ObjectsNamed(name);
  if (objects.empty()) throw DriverError(fmt::format("{} is absent: no active object has that name", name));
  return objects;
}

// Tries the objects of that name from the topmost down, and gives the first that nothing keeps
// from being pressed. It throws only when all have failed.
Object& RevealPressable(std::string_view name) {
  // Keeps the first refusal, except that "takes no presses" gives way to the next one.
  std::string error;
  for (Object* object : Require(name)) {
    // A tap that is refused scrolls nothing: not a list behind a dialog, nor one to a disabled control.
    const auto* list = object->GetInParents<ScrollView>();
    // Tests the middle of the list's visible part: if what is hit there lies outside the list,
    // something covers it.
    const Object* overList = list ? HitTest(VisibleBounds(list->object()).Center()) : nullptr;
    const bool covered = overList && !overList->IsWithin(list->object());
    const auto* control = object->Get<Selectable>();
    const bool disabled = list && control && !control->IsInteractable();
    if (!covered && !disabled) Reveal(*object);

    std::string obstacle = ObstacleToPress(*object);
    if (obstacle.empty()) return *object;
    // An object that was not scrolled to may be off the screen, so these two give the real reason
    // instead.
    if (disabled) obstacle = "is disabled";
    if (covered) obstacle = "is covered by " + overList->Path();
    // A label often shares the name of its button, and it is the button that the caller means.
    if (error.empty() || error.ends_with("takes no presses")) error = object->Path() + " " + obstacle;
  }
  throw DriverError(error);
}

}  // namespace

Driver::Driver(Host host, ManualClock& clock, const std::function<void()>& start)
    : clock_(clock), engine_(std::move(host)) {
  device::ProvideServices();
  Provide<services::CredentialStore>(std::make_shared<services::MemoryCredentialStore>());
  // Comes after the services are provided, so that the game can use them from its start.
  start();
  Step();
}

// Defined here because deleting screenshots_ needs the complete type, which the header only
// declares.
Driver::~Driver() = default;

void Driver::Step(int frames, double secondsEach) {
  for (int i = 0; i < frames; ++i) {
    // Before the check for a pause, so that time passes in a paused game as well.
    clock_.Advance(secondsEach);
    if (engine_.IsPaused()) {
      engine_.Idle(secondsEach);
      continue;
    }
    engine_.Step(secondsEach);
    if (afterFrame) afterFrame();
  }
}

void Driver::Wait(double seconds) {
  // Phrased as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(seconds >= 0 && seconds <= kLongestWait)) {
    throw DriverError(fmt::format("A wait is from 0 to {:.0f} seconds", kLongestWait));
  }
  // Rounds to the nearest frame: 0.02 seconds is 1.2 frames and runs 1, and less than half a frame
  // runs none.
  Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void Driver::Tap(std::string_view name) {
  // Taken once, after any scrolling: the release falls on the same pixel even if the object moves
  // in the frame between.
  const Vec2 center = PixelRect(RevealPressable(name)).Center();
  Down(center);
  Up(center);
}

void Driver::Down(Vec2 pixel) {
  Input::Get().PointerDown(pixel);
  Step();
}

void Driver::Move(Vec2 pixel) {
  Input::Get().PointerMove(pixel);
  Step();
}

void Driver::Up(Vec2 pixel) {
  Input::Get().PointerUp(pixel);
  Step();
}

void Driver::Type(std::string_view text) {
  if (!Input::Get().Type(text)) throw DriverError("No text field has the focus: tap one first");
  Step();
}

void Driver::Resize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > device::kLargestWindowSide) {
    throw DriverError(
        fmt::format("Each side of the window is from 1 to {} pixels", device::kLargestWindowSide));
  }
  engine_.Resize({static_cast<float>(width), static_cast<float>(height)});
  Step();
}

// Runs no frame of its own, unlike Resize and OpenLink.
void Driver::SetPaused(bool paused) {
  if (paused) Input::Get().Cancel();
  engine_.SetPaused(paused);
}

void Driver::OpenLink(const std::string& url) {
  engine_.OpenDeepLink(url);
  Step();
}

std::string Driver::Screen() const {
  const auto* scene = FindByType<Dervanto::PSScene>();
  return scene ? scene->object().name : "";
}

std::vector<std::string> Driver::Dialogs() const {
  std::vector<std::string> names;
  for (const PSDialog* dialog : Root().GetAllInChildren<PSDialog>()) names.push_back(dialog->object().name);
  for (const Object* sheet : ObjectsNamed("SandboxSheet")) names.push_back(sheet->name);
  return names;
}

std::int64_t Driver::Coins() const { return Dervanto::CoinBalance(); }

std::vector<Widget> Driver::Widgets() const { return VisibleWidgets(); }

Object* Driver::Find(std::string_view name) const {
  const std::vector<Object*> objects = ObjectsNamed(name);
  return objects.empty() ? nullptr : objects.front();
}

std::string Driver::Text(std::string_view name) const {
  // An object without a label is passed over for the next one down that has the name.
  for (const Object* object : Require(name)) {
    if (const Label* label = object->GetInChildren<Label>()) return label->text();
  }
  throw DriverError(fmt::format("{} shows no text", name));
}

// Makes the same search as Tap, so the two agree. A failure other than a DriverError still gets
// out.
bool Driver::CanTap(std::string_view name) {
  try {
    RevealPressable(name);
    return true;
  } catch (const DriverError&) {
    return false;
  }
}

// Neither scrolls nor asks whether the object is covered, unlike Tap.
Vec2 Driver::CenterOf(std::string_view name) const { return PixelRect(*Require(name).front()).Center(); }

std::vector<std::string> Driver::DialogTemplates() const {
  std::vector<std::string> names;
  for (const Template& candidate : AllTemplates()) {
    if (candidate.Carries<PSDialog>()) names.push_back(candidate.name());
  }
  return names;
}

void Driver::OpenDialog(const std::string& templateName) {
  const Template dialog = FindTemplate(templateName);
  if (!dialog.Carries<PSDialog>())
    throw DriverError(fmt::format("There is no dialog template {}", templateName));
  auto* manager = FindByType<Dervanto::PSUIManager>();
  if (!manager) throw DriverError("The scene has no dialog manager");
  HandleInput([&] { manager->OpenDialog(dialog); });
  Step();
}

Bitmap Driver::Paint() {
  // Made at the first picture and then kept, so a run that takes none doesn't pay for it.
  if (!screenshots_) screenshots_ = std::make_unique<device::Screenshots>(AssetFolder());
  DrawList list;
  BuildDrawList(list);
  return screenshots_->Take(list);
}

void Driver::SaveShot(const std::string& pngFile) {
  const std::string png = device::SdlImageCodec().EncodePng(Paint());
  // An empty encoding is caught before the file is opened, so an existing file isn't emptied for
  // it. The flush makes a failed write show in the stream's state here.
  if (png.empty() || !(std::ofstream(pngFile, std::ios::binary) << png << std::flush)) {
    throw DriverError(fmt::format("{} can't be written", pngFile));
  }
}

}  // namespace tools
