// Secrets in the desktop's keyring, through libsecret.
//
// The keyring may be absent, locked or stuck, so only a background thread talks to it, and the game reads a
// copy in memory. Where it does not answer, a warning is logged and that copy lasts for the run.
//
// A file in the data folder says which keyring item, by a random id, holds each name's secret. So a player
// who has no secrets never meets the keyring, two data folders share none, and a secret that the keyring
// failed to delete does not come back.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/Host.h"
#include "platform/services/CredentialStore.h"

namespace device {

class Keyring : public services::CredentialStore {
 public:
  // Starts fetching the stored secrets. Until `patience` has passed from now, Read waits for the one it is
  // asked for; after that, a secret is absent until it arrives.
  explicit Keyring(engine::Folder& data, std::chrono::milliseconds patience = std::chrono::milliseconds(200));
  // Gives unsaved changes five times that long.
  ~Keyring() override;

  void Store(const std::string& name, const std::string& secret) override;
  std::optional<std::string> Read(const std::string& name) override;
  void Delete(const std::string& name) override;

 private:
  struct Job;
  struct Shared;

  void Queue(Job job);
  // Drops the name's item, here and in the keyring.
  void Forget(const std::string& name);
  void SaveItemIds();

  engine::Folder& data_;
  std::chrono::milliseconds patience_;
  std::chrono::steady_clock::time_point readDeadline_;
  std::map<std::string, std::string> itemIds_;  // By name.
  std::shared_ptr<Shared> shared_;              // The thread may outlive this object.
  std::thread thread_;
};

}  // namespace device
