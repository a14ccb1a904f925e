// Stand-ins for the three services that receive analytics. Each appends what it is sent to events.jsonl in
// the data folder, a line for each event; nothing leaves the machine. At 5 MB the file becomes
// events.old.jsonl, in place of the one before.
#pragma once

namespace sandbox {

// Provides services::AppEvents, services::CustomEvents and services::Attribution.
void ProvideAnalyticsServices();

}  // namespace sandbox
