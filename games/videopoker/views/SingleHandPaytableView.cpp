/*
 * Builds a grid of labels, with the hand names in one box and a box of pays for each number of
 * coins, and marks the column bet and the row won. setVideoPokerGame replaces all the labels and
 * fills rows_, which layout and highlighting then walk; labels_ holds the same labels in one flat
 * list for recolouring and removal. LayOutRows also places the win marker, so it runs again after
 * each win and whenever the title box changes size.
 */
#include "games/videopoker/views/SingleHandPaytableView.h"

#include "framework/core/Notifications.h"

namespace Dervanto {
namespace {

constexpr Color kIdleText{1, 1, 0, 1};
constexpr float kSideMargins = 10;

void PlaceInBox(const Label& label, float y, float height) {
  Object& line = label.object();
  line.SetSize({static_cast<int>(line.parent()->Size().x) - kSideMargins, height});
  line.SetLocalPosition({0, y});
}

}  // namespace

void SingleHandPaytableView::setVideoPokerGame(VideoPokerGame& game) {
  videoPokerGame = game;
  SelectColumn(currentPayboxIndex);
  for (const Handle<Label>& label : labels_) {
    label->object().SetActive(false);
    label->object().Destroy();
  }
  labels_.clear();
  rows_.clear();
  // It pointed at one of the labels just destroyed, and a variant without a royal flush row would
  // not set it again.
  jackpotLabel = nullptr;

  entryCount_ = game.paytable.size();
  for (const auto& [type, item] : game.paytable.HighestFirst()) {
    if (item.payout <= 0) continue;
    const std::size_t i = rows_.size();
    Row row{type,
            AddLabel(*payoutTitleBox, fmt::format("PayoutName{}", i), std::string(item.name), Align::Left)};
    for (int j = 0; j < kMaxCoins; ++j) {
      // A payout of 6 gives 6, 12, 18, 24 and 30 across the columns.
      row.pays[j] = AddLabel(*payBoxes[j], fmt::format("PayoutColumn{}Item{}", j, i),
                             std::to_string(item.payout * (j + 1)), Align::Right);
    }
    if (type == PokerHandType::ROYAL_FLUSH) jackpotLabel = row.pays.back();
    rows_.push_back(row);
  }
  // Comes after the loop because it writes over the five-coin pay of the royal flush, which was
  // first filled in like the others.
  UpdateJackpotLabel();
  LayOutRows();
}

Label& SingleHandPaytableView::AddLabel(const Image& box, std::string name, std::string text, Align align) {
  Label& label = *paytableLineLabel.Instantiate(box.object()).Get<Label>();
  label.object().name = std::move(name);
  label.style.align = align;
  label.SetText(std::move(text));
  labels_.push_back(label);
  return label;
}

// The boxes change size when the window does.
void SingleHandPaytableView::LateUpdate() {
  if (payoutTitleBox->object().Size() != laidOutFor_) LayOutRows();
}

// In whole units, so that the rows are evenly spaced on the screen too.
void SingleHandPaytableView::LayOutRows() {
  laidOutFor_ = payoutTitleBox->object().Size();
  // Also keeps an empty pay table from dividing by an entry count of 0.
  if (rows_.empty()) return;
  const int boxHeight = static_cast<int>(laidOutFor_.y);
  const int rowHeight = boxHeight / entryCount_;
  const auto height = static_cast<float>(rowHeight);
  // The centre of the first row, measured from the middle of the box, with the leftover units
  // shared between top and bottom. A box 207 high with ten entries has rows of 20 and 7 units
  // over: 103 - 10 - 3 puts the first row at 90 and the next at 70.
  auto y = static_cast<float>(boxHeight / 2 - rowHeight / 2 - boxHeight % entryCount_ / 2);
  for (const Row& row : rows_) {
    PlaceInBox(*row.name, y, height);
    for (const Handle<Label>& pay : row.pays) PlaceInBox(*pay, y, height);
    if (winMarker && row.type == lastWinningHand) {
      winMarker->transform.anchoredPosition.y = y;
      winMarker->transform.sizeDelta.y = height;
    }
    y -= height;
  }
}

void SingleHandPaytableView::SelectColumn(int index) {
  currentPayboxIndex = index;
  payoutTitleBox->color = blue;
  for (int j = 0; j < kMaxCoins; ++j) payBoxes[j]->color = j == index ? red : blue;
  // GetBetMultiple reads the index stored above, so that has to be set first.
  if (betMultiplierLabel) betMultiplierLabel->SetText(fmt::format("BET {}", GetBetMultiple()));
}

void SingleHandPaytableView::OnBet5() {
  SelectColumn(kMaxCoins - 1);
  GameNotifications::RaiseVideoPokerDealEvent();
}

void SingleHandPaytableView::ClearWin() {
  for (const Handle<Label>& label : labels_) label->color = kIdleText;
  if (winMarker) winMarker->SetActive(false);
  lastWinningHand = PokerHandType::HIGH_CARD;
}

void SingleHandPaytableView::HighlightWin(PokerHandType winningHand) {
  // Must be stored before LayOutRows, which finds the marker's row by it. A hand without a row,
  // such as one that pays nothing, recolours no label and does not turn the marker on.
  lastWinningHand = winningHand;
  for (const Row& row : rows_) {
    if (row.type != winningHand) continue;
    row.name->color = row.pays[currentPayboxIndex]->color = Color::White();
    if (winMarker) winMarker->SetActive(true);
  }
  LayOutRows();
}

}  // namespace Dervanto
