// The stored round: written with the stake, and finished on the screen's first frame when an earlier run
// left it waiting.
#include "games/keno/rules/KenoWaitingRound.h"
#include "games/keno/scene/KenoScene.h"

namespace Dervanto {

void KenoScene::StoreRound(const Preferences::Batch& batch, const std::vector<int>& draw,
                           bool freeRound) const {
  KenoWaitingRound round{.mode = object().name, .draw = draw, .coinsPerCredit = chargedBet_};
  for (const auto& card : kenoCards) round.cards.push_back({card->Picks(), card->getBetMultiple()});
  // The round shows one free round fewer than are left now, as each free round does at its start.
  if (freeRound) round.freeRound = KenoFreeRounds{bonusSpinsLeft - 1, bonusSpinsTotal};
  kKenoWaitingRound.Keep(batch, round);
}

// The round is played as it was charged: the same picks, bets and bet per credit, whatever has been stored
// for them since.
void KenoScene::ResumeWaitingRound() {
  std::optional<KenoWaitingRound> round = kKenoWaitingRound.Find();
  if (!round || round->mode != object().name) return;
  LogInfo("Finishing the keno round that was left waiting");
  for (std::size_t i = 0; i < kenoCards.size(); ++i) {
    kenoCards[i]->SetPicksAndBet(round->cards.at(i).picks, round->cards.at(i).bet);
  }
  ShowCardChanges();
  chargedBet_ = round->coinsPerCredit;
  if (const std::optional<KenoFreeRounds> free = round->freeRound) {
    bonusSpinsActive = true;
    bonusSpinsLeft = free->left;
    bonusSpinsTotal = free->total;
    bonusSpinStatus->SetTotalWon(bonusSpinsTotal);
    bonusSpinStatus->SetSpinsLeft(bonusSpinsLeft);
    bonusSpinStatus->object().SetActive(true);
    kenoCards.front()->EnterBonusMode();
  }
  PlayKeno(std::move(round->draw));
}

}  // namespace Dervanto
