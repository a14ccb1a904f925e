/*
 * Keeps names, ids and secrets apart: the caller's thread owns the map from name to item id, and a
 * worker thread carries out the slow keyring calls from a queue. What the two share, the queue and
 * the secrets in memory, lives in Shared under one mutex, with one condition variable for every
 * change. The constructor queues a fetch for each known id; later, Store and Delete queue saves
 * and clears behind them, so the keyring sees changes in the order they were made.
 */
#include "platform/device/storage/Keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/device/Owned.h"

namespace device {
namespace {

constexpr char kItemIdsFile[] = "keyring-items.json";
constexpr char kIdAttribute[] = "item";
constexpr int kQuitPatienceFactor = 5;
const SecretSchema kSchema{.name = "tarsivo.Credential",
                           .flags = SECRET_SCHEMA_NONE,
                           .attributes = {{kIdAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Straight to standard error: the game's log belongs to the main thread and to a running game.
void Warn(std::string_view reason) {
  engine::LogToStandardError(
      engine::LogLevel::Warning,
      fmt::format("No keyring answers, so a login lasts only for this run: {}", reason));
}

}  // namespace

struct Keyring::Job {
  enum class Kind { Fetch, Save, Clear };

  // Blocks for as long as the keyring takes. Gives what was fetched.
  std::optional<std::string> Run() const {
    std::optional<std::string> fetched;
    GError* error = nullptr;
    if (kind == Kind::Fetch) {
      const Owned<gchar, secret_password_free> found(
          secret_password_lookup_sync(&kSchema, nullptr, &error, kIdAttribute, itemId.c_str(), nullptr));
      // No item and no error is an ordinary answer: the secret is just not there.
      if (found) fetched = found.get();
    } else if (kind == Kind::Save) {
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                 &error, kIdAttribute, itemId.c_str(), nullptr);
    } else {
      secret_password_clear_sync(&kSchema, nullptr, &error, kIdAttribute, itemId.c_str(), nullptr);
    }
    if (error) Warn(error->message);
    g_clear_error(&error);
    return fetched;
  }

  Kind kind;
  std::string itemId;
  std::string label;
  std::string secret;
};

// Held by shared pointer from both the Keyring and its thread, so a worker left behind at quitting
// still has its mutex and queue.
struct Keyring::Shared {
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return closing || !jobs.empty(); });
      // Jobs still in the queue are dropped here; the destructor has done its waiting before it
      // sets this.
      if (closing) return;
      const Job job = jobs.front();
      // The keyring may take long, so the lock is not held meanwhile, and Read and Queue can go
      // on. Only this thread removes jobs, so the front one is still the same afterwards.
      lock.unlock();
      const std::optional<std::string> fetched = job.Run();
      lock.lock();
      // An answer that comes after its name was forgotten can't be read, as no name leads to its
      // id any more.
      if (fetched) secrets[job.itemId] = *fetched;
      jobs.pop_front();
      changed.notify_all();
    }
  }

  // Looking at one end is enough, since the constructor queues all the fetches before any change.
  // With two fetches and a save waiting, both this and HasUnsavedChanges are true.
  bool IsFetching() const { return !jobs.empty() && jobs.front().kind == Job::Kind::Fetch; }
  // The fetches are queued first.
  bool HasUnsavedChanges() const { return !jobs.empty() && jobs.back().kind != Job::Kind::Fetch; }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;                        // Each stays until it is done.
  std::map<std::string, std::string> secrets;  // By item id.
  bool closing = false;
};

Keyring::Keyring(engine::Folder& data, std::chrono::milliseconds patience)
    : data_(data),
      patience_(patience),
      readDeadline_(std::chrono::steady_clock::now() + patience),
      shared_(std::make_shared<Shared>()) {
  try {
    // A missing file reads as an empty map, so nothing is queued and no thread starts.
    nlohmann::json::parse(data.Read(kItemIdsFile).value_or("{}")).get_to(itemIds_);
  } catch (const nlohmann::json::exception&) {
    engine::LogWarning("Skipping {}: it is damaged", kItemIdsFile);
  }
  for (const auto& [name, id] : itemIds_) Queue({Job::Kind::Fetch, id});
}

Keyring::~Keyring() {
  // Without a thread, no job was ever queued.
  if (!thread_.joinable()) return;
  std::unique_lock lock(shared_->mutex);
  // A start that fails ends here at once, with a sound keyring still in the middle of its answer.
  shared_->changed.wait_until(lock, readDeadline_, [this] { return !shared_->IsFetching(); });
  // With the default patience of 200 ms, this waits up to 1000 ms more.
  shared_->changed.wait_for(lock, kQuitPatienceFactor * patience_,
                            [this] { return !shared_->HasUnsavedChanges(); });
  const bool stuck = !shared_->jobs.empty();
  shared_->closing = true;
  shared_->changed.notify_all();
  // The worker needs the mutex to wake and see `closing`, so joining with it held would never end.
  lock.unlock();
  if (stuck) {
    Warn("it was still busy when the game quit");
    thread_.detach();
  } else {
    thread_.join();
  }
}

void Keyring::Store(const std::string& name, const std::string& secret) {
  // This queues the clearing of the old item before the new one is saved. The new secret gets an
  // id of its own, so a clear that fails can't bring the old one back under this name.
  Forget(name);
  const std::string id = Owned<gchar, g_free>(g_uuid_string_random()).get();
  itemIds_[name] = id;
  SaveItemIds();
  {
    // The lock ends with this block, because Queue takes the same mutex, which can't be locked
    // twice by one thread. With the copy in memory, Read finds the secret before the keyring has
    // saved it.
    const std::lock_guard lock(shared_->mutex);
    shared_->secrets[id] = secret;
  }
  Queue({Job::Kind::Save, id, "Tarsivo: " + name, secret});
}

std::optional<std::string> Keyring::Read(const std::string& name) {
  const auto id = itemIds_.find(name);
  if (id == itemIds_.end()) return std::nullopt;
  std::unique_lock lock(shared_->mutex);
  const auto isKnown = [&] { return shared_->secrets.contains(id->second); };
  // Ends early once the secret is there or no fetch is left. Past the deadline it doesn't block,
  // but still finds a secret that has arrived since.
  shared_->changed.wait_until(lock, readDeadline_, [&] { return isKnown() || !shared_->IsFetching(); });
  return isKnown() ? std::optional(shared_->secrets.at(id->second)) : std::nullopt;
}

void Keyring::Delete(const std::string& name) {
  if (!itemIds_.contains(name)) return;
  Forget(name);
  SaveItemIds();
}

void Keyring::Queue(Job job) {
  const std::lock_guard lock(shared_->mutex);
  shared_->jobs.push_back(std::move(job));
  shared_->changed.notify_all();
  // The thread starts with the first job. It gets its own copy of the pointer to Shared.
  if (!thread_.joinable()) thread_ = std::thread(&Shared::Work, shared_);
}

// Leaves the file of ids to the caller, so that Store writes it once, with the new id already in
// it.
void Keyring::Forget(const std::string& name) {
  const auto item = itemIds_.extract(name);
  if (!item) return;
  Queue({Job::Kind::Clear, item.mapped()});
  const std::lock_guard lock(shared_->mutex);
  shared_->secrets.erase(item.mapped());
}

void Keyring::SaveItemIds() {
  if (!data_.Write(kItemIdsFile, nlohmann::json(itemIds_).dump(2)))
    engine::LogWarning("Can't write {}", kItemIdsFile);
}

}  // namespace device
