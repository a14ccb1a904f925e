/*
 * Stores the bet per credit, formats it in dollars and refreshes the read-outs that depend on it.
 * Storing does not refresh them, so a caller who wants the new bet shown calls ShowBetAndCredits
 * afterwards.
 */
#include "games/videopoker/controls/BetPerCredit.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PrefsX.h"
#include "framework/ui/Hud.h"
#include "platform/engine/Text.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

void StoreBetPerCredit(std::int64_t coins) {
  PrefsX::SetLong(DefaultAppSpecificConstants::PreferenceVideoPokerBetName, coins);
  Prefs().Flush();
}

std::string FormatBet(std::int64_t coins) { return "$" + FormatHundredthsShort(coins); }

void ShowBetAndCredits() {
  if (Object* label = Find("BetAmountLabel")) label->Get<Label>()->SetText(FormatBet(BetPerCredit()));
  // The display is given coins, not credits.
  if (Object* credits = Find("CreditsDisplay"))
    credits->Get<PSHudResourceDisplay>()->SetAmount(CoinBalance());
}

}  // namespace Dervanto
