// Protected storage for secrets, such as an access token. A secret never goes to a plain file or to the log.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace services {

// Calls return at once and never throw. Reading is frequent, so a slow store remembers what it has read.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual void Store(const std::string& name, const std::string& secret) = 0;
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  virtual void Delete(const std::string& name) = 0;

  bool Has(const std::string& name) { return Read(name).has_value(); }
};

// Keeps its secrets for as long as it lives.
class MemoryCredentialStore : public CredentialStore {
 public:
  void Store(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }
  std::optional<std::string> Read(const std::string& name) override;
  void Delete(const std::string& name) override { secrets_.erase(name); }

 private:
  std::map<std::string, std::string> secrets_;
};

// The store that the running game was given, or else one in memory.
CredentialStore& Credentials();

}  // namespace services
