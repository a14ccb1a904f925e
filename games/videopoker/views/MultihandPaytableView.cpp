/*
 * Fills two columns with a row for each entry of the variant's pay table, then keeps the rows in
 * step with the coins bet and the hands won. Bet changes pass through SetCoins, which stores the
 * bet and hands it to each row; a row works out its own pay. Wins only add up: each HighlightWin
 * call counts one hand, until ClearWin sets the counts back to 0.
 */
#include "games/videopoker/views/MultihandPaytableView.h"

#include "framework/core/Notifications.h"

namespace Dervanto {
namespace {
constexpr float kRowGap = 4;
}  // namespace

void MultihandPaytableItem::setValue(int payout) {
  value = payout;
  ShowPay(payout);
}

void MultihandPaytableItem::setCount(int hands) {
  count = hands;
  countLabel->SetText(std::to_string(count));
  if (winLook) winLook->SetActive(count > 0);
}

void MultihandPaytableItem::setMultiple(int coins) {
  multiple = coins;
  // A row that pays 50 shows 150 for three coins. A row without a name keeps its value label as it
  // is.
  if (!nameLabel->text().empty()) ShowPay(coins * value);
}

void MultihandPaytableItem::ShowPay(int credits) {
  valueLabel->SetText(std::to_string(multiple == kMaxCoins && jackpot != 0 ? jackpot : credits));
}

void MultihandPaytableView::setVideoPokerGame(VideoPokerGame& game) {
  videoPokerGame = game;
  leftPaytable->DestroyChildren();
  rightPaytable->DestroyChildren();
  paylines.clear();

  // An odd row goes to the left: nine entries make five on the left and four on the right. While
  // the rows are built, the size of paylines is the index of the next one, which decides its
  // column.
  rowsOnTheLeft_ = (game.paytable.size() + 1) / 2;
  for (const auto& [type, item] : game.paytable.HighestFirst()) {
    Object& row =
        paytableItem.Instantiate(std::ssize(paylines) < rowsOnTheLeft_ ? *leftPaytable : *rightPaytable);
    row.Get<Image>()->color = item.color;
    MultihandPaytableItem& line = *row.Get<MultihandPaytableItem>();
    line.setName(std::string(item.name));
    if (type == PokerHandType::ROYAL_FLUSH) line.setJackpotValue(game.JackpotWinPayout);
    line.setValue(item.payout);
    line.setCount(0);
    line.winResult = type;
    paylines.push_back(line);
  }
  // New rows start at one coin, so the bet kept from the previous variant has to be applied to
  // them.
  SetCoins(GetBetMultiple());
  LayOutRows();
}

// The columns change size when the window does.
void MultihandPaytableView::LateUpdate() {
  if (leftPaytable->Size() != laidOutFor_) LayOutRows();
}

// The rows of the right column stay level with those of the left, also when it has one fewer.
void MultihandPaytableView::LayOutRows() {
  laidOutFor_ = leftPaytable->Size();
  for (int i = 0; i < std::ssize(paylines); ++i) {
    // One gap is added to the height because n rows have only n - 1 gaps between them. A column
    // 196 high with five rows gives a pitch of 40 and rows 36 high. Without rows the loop does not
    // run, so a row count of 0 never divides.
    const float pitch = (laidOutFor_.y + kRowGap) / static_cast<float>(rowsOnTheLeft_);
    const auto place = static_cast<float>(i % rowsOnTheLeft_);
    Object& row = paylines[i]->object();
    row.SetSize({row.parent()->Size().x, pitch - kRowGap});
    row.SetLocalPosition({0, laidOutFor_.y / 2 - pitch / 2 - pitch * place + kRowGap});
  }
}

void MultihandPaytableView::SetCoins(int coins) {
  currentPayboxIndex = coins - 1;
  for (const auto& line : paylines) line->setMultiple(coins);
  for (const Handle<Label>& label : bets) label->SetText(std::to_string(coins));
  for (const Handle<Label>& label : {betMultiplierLabel, betTotalLabel}) {
    if (label) label->SetText(fmt::format("BET {}", handsPlayed * coins));
  }
}

void MultihandPaytableView::OnBet5() {
  // The bet is stored before the event, so that whoever handles the deal reads five coins.
  SetCoins(kMaxCoins);
  GameNotifications::RaiseVideoPokerDealEvent();
}

void MultihandPaytableView::ClearWin() {
  for (const auto& line : paylines) line->setCount(0);
}

void MultihandPaytableView::HighlightWin(PokerHandType winningHand) {
  for (const auto& line : paylines) {
    if (line->winResult == winningHand) line->addWin();
  }
}

}  // namespace Dervanto
