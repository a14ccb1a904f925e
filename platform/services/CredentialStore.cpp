#include "platform/services/CredentialStore.h"

#include "platform/engine/PerGame.h"

namespace services {

std::optional<std::string> MemoryCredentialStore::Read(const std::string& name) {
  const auto found = secrets_.find(name);
  return found == secrets_.end() ? std::nullopt : std::optional(found->second);
}

CredentialStore& Credentials() {
  auto* provided = engine::Service<CredentialStore>();
  return provided ? *provided : engine::PerGame<MemoryCredentialStore>();
}

}  // namespace services
