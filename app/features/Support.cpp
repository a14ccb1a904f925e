#include "app/features/Support.h"

#include "framework/core/Ports.h"
#include "social/links/Utility.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

class SupportAwards : public SupportAwardsPort {
  void CheckSupportAwards() override { SupportManager::CheckSupportAwards(); }
};

class RatingLink : public RatingLinkPort {
  void OpenRatingsLinkAndroid() override { Utility::OpenRatingsLinkAndroid(); }
};

}  // namespace

void InstallSupport(const Scene& /*scene*/) {
  Provide<SupportAwardsPort>(std::make_shared<SupportAwards>());
  Provide<RatingLinkPort>(std::make_shared<RatingLink>());
}

}  // namespace Dervanto
