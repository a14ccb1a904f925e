#include "platform/engine/Engine.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/PerGame.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

struct DeepLinks {
  Signal<const std::string&> activated;
  std::string last;
};

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace

Runtime::Runtime(Host settings)
    : host(std::move(settings)),
      preferences(host.preferences),
      random(host.seed ? *host.seed : FreshSeed()) {}

Runtime& Runtime::Get() {
  if (!current) {
    LogError("No game is running: create an engine::Engine first.");
    std::abort();
  }
  return *current;
}

Engine::Engine(Host host) {
  if (Runtime::current) throw std::logic_error("a game is already running: destroy its Engine first");
  runtime_ = std::make_unique<Runtime>(std::move(host));
  Runtime::current = runtime_.get();
  Resize(runtime_->host.screenSize);
}

Engine::~Engine() {
  Runtime& runtime = *runtime_;
  runtime.lifecycle.AnnounceQuit(runtime.root);
  runtime.preferences.Flush();

  // Each of these may still use those after it as it goes. The root's own components go after all below it,
  // which they may look after, and they hear their farewells as any other component does.
  Object& root = runtime.root;
  while (root.ChildCount() > 0 || !root.components().empty()) {
    for (Object* child : root.Children()) child->Destroy();
    if (root.ChildCount() == 0) {
      for (const auto& component : root.components()) component->Destroy();
    }
    runtime.lifecycle.DestroyDoomed();
  }
  runtime.tweens.Clear();
  runtime.routines = {};
  runtime.timers = {};
  runtime.posts = {};
  while (!runtime.perGameInOrder.empty()) {
    const Runtime::PerGameValue last = std::move(runtime.perGameInOrder.back());
    runtime.perGameInOrder.pop_back();
    runtime.perGameByKey[last.key] = nullptr;
  }
  if (!runtime.preferences.Flush()) LogError("The game quits with changes that could not be saved");
  Runtime::current = nullptr;
}

void Engine::Step(double realSeconds) {
  Runtime& runtime = *runtime_;
  // What was made between frames is in place before time moves, so it takes part in the whole of this frame.
  runtime.lifecycle.WakeAdded();
  runtime.tweens.StartNew();

  ++runtime.frame;
  runtime.realDeltaTime = realSeconds;
  runtime.deltaTime = realSeconds * runtime.timeScale;
  runtime.realTime += runtime.realDeltaTime;
  runtime.time += runtime.deltaTime;

  runtime.posts.Run(runtime.realTime);
  runtime.lifecycle.RunFirstFrames();
  runtime.lifecycle.RunUpdates();
  runtime.timers.Run(runtime.time);
  runtime.routines.Run();
  runtime.tweens.Run(runtime.deltaTime);
  // Again, so that nothing made in this frame is drawn before it has filled itself in.
  runtime.lifecycle.RunFirstFrames();
  runtime.lifecycle.RunLateUpdates();
  runtime.lifecycle.DestroyDoomed();
}

void Engine::Resize(Vec2 pixels) {
  runtime_->host.screenSize = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  runtime_->root.transform.sizeDelta = runtime_->host.screenSize;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(runtime_->paused, paused) == paused) return;
  runtime_->lifecycle.AnnouncePause(runtime_->root, paused);
  if (paused) runtime_->preferences.Flush();
}

bool Engine::IsPaused() const { return runtime_->paused; }

void Engine::Idle(double realSeconds) {
  Preferences& store = runtime_->preferences;
  if (!runtime_->paused || !store.Failure()) {
    idleSinceRetry_ = 0;
    return;
  }
  idleSinceRetry_ += realSeconds;
  if (idleSinceRetry_ < kPausedRetrySeconds) return;
  idleSinceRetry_ = 0;
  // What hears of a store that works again may open a toast, as in a frame.
  HandleInput([&store] { store.Flush(); });
}

void Engine::OpenDeepLink(const std::string& url) {
  PerGame<DeepLinks>().last = url;
  HandleInput([&] { DeepLinkActivated().Emit(url); });
}

Signal<const std::string&>& DeepLinkActivated() { return PerGame<DeepLinks>().activated; }

const std::string& LastDeepLink() { return PerGame<DeepLinks>().last; }

void HandleInput(const std::function<void()>& handler, const Tracked* owner) {
  Runtime& runtime = Runtime::Get();
  runtime.tweens.StartNew();
  RunLogged(owner, handler);
  runtime.lifecycle.WakeAdded();
  runtime.tweens.StartNew();
}

const Host& GetHost() { return Runtime::Get().host; }

}  // namespace engine
