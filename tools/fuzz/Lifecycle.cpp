// The target that plays with the engine's tree alone. The input builds a small tree of components and gives
// each a script: on this hook, do that to the tree. Whatever the scripts do, each component's hooks must pair
// up: created once; enabled and disabled in turn, starting with enabled; disabled before it is destroyed or
// the game quits; nothing after destroyed; its first frame at most once, never inside the call that made it;
// and destroyed before it is freed if it was ever created.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MemoryHost.h"
#include "platform/engine/Template.h"
#include "tools/fuzz/Targets.h"
#include "tools/stress/Stress.h"

namespace tools::fuzz {
namespace {

using namespace engine;

enum Hook { kCreate, kEnable, kStart, kUpdate, kLateUpdate, kDisable, kDestroy, kPause, kQuit, kHookCount };
constexpr const char* kHookNames[] = {"OnCreate",  "OnEnable",  "Start",   "Update", "LateUpdate",
                                      "OnDisable", "OnDestroy", "OnPause", "OnQuit"};

// Enough for a hook to reach a hook that reaches the first again, but finite however the scripts loop.
constexpr int kMostActions = 300;
constexpr int kDeepest = 16;

// The input a byte at a time; zeros once it runs out.
class Bytes {
 public:
  explicit Bytes(std::string_view input) : input_(input) {}
  int Next(int range) { return at_ < input_.size() ? static_cast<unsigned char>(input_[at_++]) % range : 0; }

 private:
  std::string_view input_;
  std::size_t at_ = 0;
};

enum Op {
  kSetActive,
  kDestroyObject,
  kDestroyChildren,
  kSetParent,
  kAddChild,
  kAddProbe,
  kSetEnabled,
  kDestroyProbe,
  kInstantiate,
  kSetSiblingIndex,
  kAddHiddenChild,
  kOpCount
};

struct Action {
  int op, a, b;
};
struct Rule {
  int hook;
  Action action;
};
using Script = std::vector<Rule>;

// What one component has heard. It outlives the component.
struct Ledger {
  bool created = false, running = false, started = false, destroyed = false;
  int maker = 0;  // The action that made it, or none.
};

class World;

struct Probe : Component {
  Probe(World& world, int id, int script) : world(world), id(id), script(script) {}
  ~Probe() override;
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  World& world;
  int id, script;
};

class World {
 public:
  explicit World(std::string_view input) : bytes_(input) {
    ReadScripts();
    Host host = memory_.AsHost();
    host.log = [echo = std::getenv("TARSIVO_FUZZ_LOG")](LogLevel level, std::string_view text) {
      if (echo) LogToStandardError(level, text);
    };
    engine_.emplace(host);
    objects_.push_back(&Root());
    piece_ = Template("Piece", [this](Object& root) {
      Make(root, nextScript_++);
      Object& child = root.AddChild("PieceChild");
      Make(child, nextScript_++);
      if (nextScript_ % 2) child.SetActive(false);
    });
    BuildTree();
  }

  void Play() {
    const int frames = 1 + bytes_.Next(8);
    for (int frame = 0; frame < frames && breach_.empty(); ++frame) {
      for (int count = bytes_.Next(4); count > 0; --count) {
        const Action action = ReadAction();
        HandleInput([&] { Do(action); });
      }
      if (bytes_.Next(4) == 0) {
        engine_->SetPaused(true);
        engine_->SetPaused(false);
      }
      engine_->Step(1.0 / 60);
      if (!breach_.empty()) break;
    }
    engine_.reset();
    if (!breach_.empty()) throw Failure(breach_);
  }

  void Heard(Probe& probe, int hook) {
    Ledger& ledger = ledgers_[probe.id];
    const auto require = [&](bool holds, const char* what) {
      if (!holds && breach_.empty())
        breach_ = fmt::format("component {} heard {} {}", probe.id, kHookNames[hook], what);
    };
    if (std::getenv("TARSIVO_FUZZ_LOG")) LogInfo("Component {} heard {}", probe.id, kHookNames[hook]);
    require(!ledger.destroyed, "after OnDestroy");
    switch (hook) {
      case kCreate:
        require(!std::exchange(ledger.created, true), "twice");
        break;
      case kEnable:
        require(ledger.created, "before OnCreate");
        require(!std::exchange(ledger.running, true), "while enabled already");
        break;
      case kStart:
        require(ledger.running, "while not enabled");
        require(!std::exchange(ledger.started, true), "twice");
        require(std::find(making_.begin(), making_.end(), ledger.maker) == making_.end(),
                "inside the call that made it");
        break;
      case kUpdate:
      case kLateUpdate:
        require(ledger.running && ledger.started, "while not enabled and started");
        break;
      case kPause:
        require(ledger.running, "while not enabled");
        break;
      case kDisable:
        require(std::exchange(ledger.running, false), "while not enabled");
        break;
      case kDestroy:
        require(ledger.created, "before OnCreate");
        require(!ledger.running, "while enabled");
        ledger.destroyed = true;
        break;
      case kQuit:
        require(ledger.created, "before OnCreate");
        break;
      default:
        break;
    }
    if (depth_ >= kDeepest) return;
    for (const Rule& rule : scripts_[probe.script]) {
      if (rule.hook == hook) Do(rule.action);
    }
  }

  void Freed(const Probe& probe) {
    const Ledger& ledger = ledgers_[probe.id];
    if (!breach_.empty()) return;
    if (ledger.running) breach_ = fmt::format("component {} was freed while enabled", probe.id);
    if (ledger.created && !ledger.destroyed)
      breach_ = fmt::format("component {} was freed without OnDestroy", probe.id);
  }

 private:
  void ReadScripts() {
    for (int count = 1 + bytes_.Next(6); count > 0; --count) {
      Script& script = scripts_.emplace_back();
      for (int rules = bytes_.Next(6); rules > 0; --rules) {
        const int hook = bytes_.Next(kHookCount);
        script.push_back({hook, ReadAction()});
      }
    }
  }

  Action ReadAction() {
    const int op = bytes_.Next(kOpCount);
    const int a = bytes_.Next(256);
    return {op, a, bytes_.Next(256)};
  }

  // Some of the tree starts hidden, and all of it wakes in the first frame.
  void BuildTree() {
    for (int count = 1 + bytes_.Next(8); count > 0; --count) {
      Object& parent = *objects_[bytes_.Next(256) % objects_.size()];
      Object& object = parent.AddChild(fmt::format("Object{}", objects_.size()));
      objects_.push_back(&object);
      for (int probes = bytes_.Next(3); probes > 0; --probes) Make(object, bytes_.Next(256));
      if (bytes_.Next(4) == 0) object.SetActive(false);
    }
  }

  Probe& Make(Object& object, int script) {
    const int id = static_cast<int>(ledgers_.size());
    ledgers_.push_back({.maker = making_.empty() ? 0 : making_.back()});
    Probe& probe = object.Add<Probe>(*this, id, script % static_cast<int>(scripts_.size()));
    probes_.push_back(&probe);
    return probe;
  }

  Object* ObjectAt(int index) const { return objects_[index % objects_.size()].Get(); }
  Probe* ProbeAt(int index) const {
    return probes_.empty() ? nullptr : probes_[index % probes_.size()].Get();
  }

  void Do(const Action& action) {
    if (actions_ >= kMostActions) return;
    making_.push_back(++actions_);
    ++depth_;
    if (std::getenv("TARSIVO_FUZZ_LOG"))
      LogInfo("Action {}: {} {} {}", actions_, action.op, action.a, action.b);
    try {
      Run(action);
    } catch (...) {
      // Refusals, and handles that emptied: the engine's own reply to misuse is not what is tested here.
    }
    --depth_;
    making_.pop_back();
  }

  void Run(const Action& action) {
    Object* object = ObjectAt(action.a);
    Probe* probe = ProbeAt(action.a);
    switch (action.op) {
      case kSetActive:
        if (object) object->SetActive(action.b % 2);
        break;
      case kDestroyObject:
        if (object) object->Destroy();
        break;
      case kDestroyChildren:
        if (object) object->DestroyChildren();
        break;
      case kSetParent:
        if (Object* parent = ObjectAt(action.b); object && parent) {
          object->SetParent(*parent,
                            action.b % 2 ? Object::Keep::WorldPosition : Object::Keep::LocalPlacement);
        }
        break;
      case kAddChild:
      case kAddHiddenChild:
        if (object) {
          Object& child = object->AddChild(fmt::format("Object{}", objects_.size()));
          objects_.push_back(&child);
          if (action.op == kAddHiddenChild) child.SetActive(false);
          Make(child, action.b);
        }
        break;
      case kAddProbe:
        if (object) Make(*object, action.b);
        break;
      case kSetEnabled:
        if (probe) probe->SetEnabled(action.b % 2);
        break;
      case kDestroyProbe:
        if (probe) probe->Destroy();
        break;
      case kInstantiate:
        if (object) {
          nextScript_ = action.b;
          objects_.push_back(&piece_.Instantiate(*object));
        }
        break;
      case kSetSiblingIndex:
        if (object && object->parent()) object->SetSiblingIndex(action.b % 4);
        break;
      default:
        break;
    }
  }

  Bytes bytes_;
  std::vector<Script> scripts_;
  std::vector<Ledger> ledgers_;
  std::vector<Handle<Object>> objects_;
  std::vector<Handle<Probe>> probes_;
  std::vector<int> making_;  // The actions under way, innermost last.
  int actions_ = 0;
  int depth_ = 0;
  int nextScript_ = 0;
  std::string breach_;
  MemoryHost memory_;
  Template piece_;
  std::optional<Engine> engine_;  // Last, so that its components go while the ledgers are still there.
};

Probe::~Probe() { world.Freed(*this); }
void Probe::OnCreate() { world.Heard(*this, kCreate); }
void Probe::OnEnable() { world.Heard(*this, kEnable); }
void Probe::Start() { world.Heard(*this, kStart); }
void Probe::Update() { world.Heard(*this, kUpdate); }
void Probe::LateUpdate() { world.Heard(*this, kLateUpdate); }
void Probe::OnDisable() { world.Heard(*this, kDisable); }
void Probe::OnDestroy() { world.Heard(*this, kDestroy); }
void Probe::OnPause(bool) { world.Heard(*this, kPause); }
void Probe::OnQuit() { world.Heard(*this, kQuit); }

}  // namespace

void Lifecycle(std::string_view input) { World(input).Play(); }

}  // namespace tools::fuzz
