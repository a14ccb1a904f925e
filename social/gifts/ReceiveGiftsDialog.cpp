/*
 * Lists what friends have sent and pays out or answers it row by row. Start calls InitGifts, which
 * turns the requests from GiftManager into gift rows and help rows; a press on a row's button then
 * leads to CollectGift or AnswerHelp, while CollectAllGifts works through the gifts left in the
 * main list. The rows hold the state: `collected` decides what still counts, and ShowWhatIsLeft
 * derives `total`, the text and the list's height from the rows after each collection. A row's
 * flag must therefore be set before that call.
 */
#include "social/gifts/ReceiveGiftsDialog.h"

#include <algorithm>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "platform/ui/Layout.h"
#include "social/gifts/GiftButtons.h"
#include "social/gifts/GiftManager.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr int kPlainAllowance = 5;

int GiftAllowance() {
  // The larger allowance needs all three: the feature switched on, a service to ask and a
  // logged-in player. If one is lacking, the answer is 5.
  auto* vip = Service<GiftAllowancePort>();
  return Config::ENABLE_VIP && vip && FacebookManager::IsLoggedIn() ? vip->GetMaxGiftAllowance()
                                                                    : kPlainAllowance;
}

// The rows of a list, even while their tab is hidden. Used rows stay until the list is built again.
template <class Row>
std::vector<Row*> RowsOf(const Object& list) {
  std::vector<Row*> rows = list.GetAllInChildren<Row>(Object::Search::All);
  std::erase_if(rows, [](const Row* row) { return !row->object().activeSelf(); });
  return rows;
}

std::vector<ReceiveGiftCell*> GiftsLeft(const Object& list) {
  std::vector<ReceiveGiftCell*> rows = RowsOf<ReceiveGiftCell>(list);
  std::erase_if(rows, [](const ReceiveGiftCell* row) { return row->collected; });
  return rows;
}

// The result is dereferenced unchecked, so every row template must contain a Button.
Button& FirstButton(const FriendRow& row) {
  return *Handle<Button>(row.object().GetInChildren<Button>(Object::Search::All));
}

}  // namespace

void ReceiveGiftsDialog::Start() {
  ShowControl(loadingLabel, false);
  InitGifts();
  ShowObject(giftsTabArea, true);
}

void ReceiveGiftsDialog::InitGifts() {
  LogInfo("InitGifts");
  scrollViewContent->DestroyChildren();
  newsScrollViewContent->DestroyChildren();
  // The default gift never enters `total`, because ShowWhatIsLeft sums the main list alone.
  if (GiftManager::HasDefaultGift()) AddGiftRow(*newsScrollViewContent, kDefaultGiftId, kDefaultGiftId);

  const std::vector<GraphRecord> requests = GiftManager::GetRequests();
  for (const GraphRecord& request : requests) AddRequestRow(request);
  ShowWhatIsLeft();
  ShowControl(scrollView, true);
  scrollView->vertical = requests.size() > 2;
}

void ReceiveGiftsDialog::AddRequestRow(const GraphRecord& request) {
  const auto field = [&](const char* key) { return FacebookManager::GetDataValueForKey(request, key); };
  const std::string id = field("id"), fromId = field("from.id"), name = field("from.name"),
                    kind = field("data");
  // A request that lacks an id, a sender or a name gets no row. Nor does one that waits to be
  // deleted, which would otherwise be offered a second time.
  if (id.empty() || fromId.empty() || name.empty() || PendingDeletions::Contains(id)) return;
  if (!CheckNetworkId(fromId)) return;

  LogInfo("make the gift cell for {}", Loggable(id));
  FriendRow* row = nullptr;
  // The kind picks the row's type; a request of any other kind is dropped without a row.
  if (kind == Config::GiftRequestKey || kind == "Credits") {
    row = &AddGiftRow(*scrollViewContent, id, fromId);
  } else if (kind == Config::HelpRequestKey) {
    auto& cell = AddRow<SendHelpCell>(helpCellTemplate, *scrollViewContent);
    cell.SetRequestId(id);
    cell.SetFromId(fromId);
    FirstButton(cell).OnPress(*this, [this, &cell] { AnswerHelp(cell); });
    // A friend who had a gift today is answered already; the call waits for tomorrow.
    if (!GiftManager::EligibleToSendGift(fromId)) MarkSent(FirstButton(cell));
    row = &cell;
  } else {
    return;
  }
  row->SetFriendName(name);
  row->ShowPictureOf(fromId);
}

ReceiveGiftCell& ReceiveGiftsDialog::AddGiftRow(Object& list, const std::string& giftId,
                                                const std::string& fromId) {
  auto& cell = AddRow<ReceiveGiftCell>(giftCellTemplate, list);
  // The amount comes from the configuration and not from the request. Its text is a separate
  // constant, so a change to one calls for a change to the other.
  cell.SetAmount(Config::DailyGiftAmount);
  cell.SetAmountText(DEFAULT_GIFT_AMOUNT_TEXT);
  cell.SetGiftId(giftId);
  cell.SetFromId(fromId);
  FirstButton(cell).OnPress(*this, [this, &cell] { CollectGift(cell); });
  return cell;
}

// Gifts are summed if not yet collected, but rows are counted whether used or not, so the
// empty-list area stays hidden after the last gift is taken. Amounts are hundredths of a dollar,
// cut to whole dollars: a total of 4050 reads as $40. Half a row is added to the height, so 3 rows
// in cells 100 high give 350.
void ReceiveGiftsDialog::ShowWhatIsLeft() {
  total = 0;
  for (const auto* cell : GiftsLeft(*scrollViewContent)) total += cell->amount;
  ShowText(totalValue, total <= 0 ? fmt::format("You can send {} more gift(s)!", GiftAllowance())
                                  : fmt::format("You can send {} more gift(s) and have ${} to collect!",
                                                GiftAllowance(), FormatGrouped(total / 100)));

  const std::size_t rows = RowsOf<FriendRow>(*scrollViewContent).size();
  ShowObject(emptyGiftListArea, rows == 0);
  if (const auto* grid = scrollViewContent->Get<GridLayout>()) {
    scrollViewContent->SetSize({scrollViewContent->Size().x, (rows + 0.5f) * grid->cellSize.y});
  }
}

void ReceiveGiftsDialog::MarkCollected(ReceiveGiftCell& cell) {
  cell.collected = true;
  MarkSent(FirstButton(cell), "COLLECTED");
  ShowWhatIsLeft();
}

void ReceiveGiftsDialog::CollectGift(ReceiveGiftCell& cell) {
  if (cell.collected) return;
  // When Collect returns false there is no sound, but the row is still marked as collected and
  // leaves the total.
  if (GiftManager::Collect(cell.GetGiftId(), cell.amount)) GameSoundControl::PlayBonusCollect();
  GiftsButton::InitAllBadges();
  MarkCollected(cell);
}

void ReceiveGiftsDialog::AnswerHelp(SendHelpCell& cell) {
  if (cell.answered) return;
  // Not to be pressed again while the gift is on its way.
  MarkSpent(FirstButton(cell));
  // The outcome may arrive after the row has been destroyed, so both callbacks hold a Handle and
  // test it instead of keeping the reference.
  const auto answered = [row = Handle<SendHelpCell>(&cell)] {
    if (!row) return;
    row->answered = true;
    MarkSent(FirstButton(*row));
  };
  const auto notAnswered = [row = Handle<SendHelpCell>(&cell)] {
    if (row) MarkAvailable(FirstButton(*row));
  };
  if (!GiftManager::AnswerHelp(cell.requestId, cell.fromId, answered, notAnswered))
    MarkSent(FirstButton(cell));
}

void ReceiveGiftsDialog::CollectAllGifts() {
  LogInfo("Add the gift total: {}", total);
  // This must come before the loop, since MarkCollected recalculates `total` and brings it down to
  // 0 by the end.
  if (total > 0) GameSoundControl::PlayBonusCollect();
  std::vector<std::string> sendBack;
  {
    const Preferences::Batch together(Prefs());
    // GiftsLeft returns its own vector, so marking rows as collected does not disturb the loop.
    for (ReceiveGiftCell* cell : GiftsLeft(*scrollViewContent)) {
      const std::string& sender = cell->GetFromId();
      const bool paid = GiftManager::Collect(cell->GetGiftId(), cell->amount);
      // A sender is thanked once, and only for a gift that was paid. Two gifts from A and one from
      // B, all paid and both friends eligible, leave A and B in `sendBack`.
      if (paid && cell->GetGiftId() != kDefaultGiftId && GiftManager::EligibleToSendGift(sender) &&
          std::ranges::count(sendBack, sender) == 0) {
        sendBack.push_back(sender);
      }
      MarkCollected(*cell);
    }
  }
  LogInfo("destroy cell");
  // All the return gifts go out in one call, after the batch of preference writes has ended.
  if (sendBackToggle->isOn() && !sendBack.empty()) GiftManager::SendGift(JoinIds(sendBack));
  CloseOwnDialog();
}

void ReceiveGiftsDialog::ShowTab(bool news) {
  ShowObject(newsTabArea, news);
  ShowObject(giftsTabArea, !news);
}

void ReceiveGiftsDialog::deleteCollectedRequests() {
  if (FacebookManager* network = FacebookManager::Instance()) network->DeleteConsumedRequests();
}

}  // namespace Dervanto
