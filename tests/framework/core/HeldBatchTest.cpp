// The writers that must share a commit with what the caller writes next take a batch that the caller holds: a
// temporary one would flush at the end of its own statement. These fail to compile should one of them accept
// a temporary batch.
#include <type_traits>
#include <utility>

#include "framework/core/Coins.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredList.h"
#include "framework/core/StoredRecord.h"
#include "framework/core/StoredValues.h"
#include "rewards/OwedOnClose.h"
#include "rewards/bonuses/WelcomeDialog.h"

namespace Dervanto {
namespace {

using Batch = Preferences::Batch;

// Each calls one writer with whatever batch it is given, and is invocable only where that call compiles.
#define WITH_BATCH(...) [](auto&& batch) -> decltype((void)(__VA_ARGS__)) { (void)(__VA_ARGS__); }
#define BATCH std::forward<decltype(batch)>(batch)

template <class Call>
constexpr bool kTakesOnlyAHeldBatch =
    std::is_invocable_v<Call, const Batch&> && !std::is_invocable_v<Call, Batch>;

constexpr StoredList kList{"list"};
constexpr StoredRecord<int> kRecord{"record", "a record", "", nullptr, nullptr};

static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(AddCoins(BATCH, 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(TakeCoins(BATCH, 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(OweCoins(BATCH, "gift", 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(ForgetDebt(BATCH, 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(WriteMark(BATCH, "mark")))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(kList.Add(BATCH, "entry")))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(kRecord.Keep(BATCH, 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(kRecord.Forget(BATCH)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(OweWelcomeGift(BATCH)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(OweAndPayOnClose(BATCH, std::declval<PSDialog&>(),
                                                                        "gift", 1)))>);
static_assert(kTakesOnlyAHeldBatch<
              decltype(WITH_BATCH(std::declval<PSPlayer&>().SetAchievementPayoutCollected(BATCH, "goal")))>);
static_assert(kTakesOnlyAHeldBatch<
              decltype(WITH_BATCH(std::declval<PSPlayer&>().SetAchievementTier(BATCH, "goal", 1)))>);
static_assert(kTakesOnlyAHeldBatch<decltype(WITH_BATCH(std::declval<PSPlayer&>().StartSession(BATCH)))>);

#undef BATCH
#undef WITH_BATCH

}  // namespace
}  // namespace Dervanto
