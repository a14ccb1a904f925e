// The stored due times: when a bonus may be collected again, when an offer's countdown ends. Each is read
// with StoredDeadline, which never waits longer than the due time's interval, and for which one that is
// there but can't be read lies beyond any interval: it was stored when its reward was given, so it waits its
// whole interval rather than give the reward again. A due time that a mended store no longer holds may have
// been lost with the damage just as well, and must not give its reward again either.
#pragma once

#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

// Each layer registers the due times that it keeps when it is installed, before the first frame. The key
// must outlast the game.
void RegisterDueTime(std::string_view key);

// For a store mended after damage that lost entries, in the batch that reads the mending's report: each
// registered due time that is absent is stored as the end of the calendar, which lies beyond any interval,
// so that it waits its whole interval from now, as a damaged one does, also once the report is gone.
void MarkLostDueTimes(const Preferences::Batch& batch);
void MarkLostDueTimes(const Preferences::Batch&&) = delete;

}  // namespace Dervanto
