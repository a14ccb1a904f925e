#include "app/features/Analytics.h"

#include "app/dialogs/EventTest.h"
#include "app/sandbox/SandboxAnalytics.h"

namespace Dervanto {

void InstallAnalytics(const Scene& /*scene*/) {
  sandbox::ProvideAnalyticsServices();
  // No button leads to it; the driver opens it by name.
  RegisterTemplate("VentrikEventTestDialog", BuildEventTestDialog);
}

}  // namespace Dervanto
