// What friends have sent: gifts to collect and calls for help to answer, as they were known when it opened.
// A row that has been used stays in its place, shown as used, until the dialog opens again.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/ui/ScrollView.h"
#include "social/gifts/GiftCells.h"

namespace Dervanto {

class ReceiveGiftsDialog : public DialogContent {
 public:
  static constexpr char DEFAULT_GIFT_AMOUNT_TEXT[] = "$20";

  Handle<Label> totalValue;
  Handle<Label> loadingLabel;
  Handle<ScrollView> scrollView;
  Handle<Object> scrollViewContent;  // Carries a GridLayout.
  Handle<ScrollView> newsScrollView;
  Handle<Object> newsScrollViewContent;  // The default gift goes here, where collect-all does not reach.
  Handle<Toggle> sendBackToggle;
  Handle<Object> emptyGiftListArea;
  Handle<Object> newsTabArea;
  Handle<Object> giftsTabArea;
  Template giftCellTemplate;
  Template helpCellTemplate;
  std::vector<std::string> giftList;

  std::int64_t total = 0;  // The coins of the gifts still in the list.

  void InitGifts();
  // Each gift is paid once, however it is collected.
  void CollectGift(ReceiveGiftCell& cell);
  // Closes the dialog. Calls for help stay unanswered.
  void CollectAllGifts();
  void HelpAllFriends() {}
  void OnNewsButtonClick() { ShowTab(/*news=*/true); }
  void OnGiftsButtonClick() { ShowTab(/*news=*/false); }

 private:
  void Start() override;
  void AddRequestRow(const GraphRecord& request);
  ReceiveGiftCell& AddGiftRow(Object& list, const std::string& giftId, const std::string& fromId);
  void AnswerHelp(SendHelpCell& cell);
  // The row stays where it is, so that a press already on its way does not reach the next one.
  void MarkCollected(ReceiveGiftCell& cell);
  // Brings the total, its text and the list's size in line with the rows.
  void ShowWhatIsLeft();
  void ShowTab(bool news);
  void deleteCollectedRequests();
};

}  // namespace Dervanto
