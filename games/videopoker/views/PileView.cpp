/*
 * Keeps an ordered list of card views and moves their objects below the pile as they are added one
 * by one. Taking a view out changes only the list; its object stays where it is unless
 * DestroyCardViews removes it.
 */
#include "games/videopoker/views/PileView.h"

#include <algorithm>

namespace Dervanto {

void PileView::AddCard(std::optional<Card> card, bool faceDown) {
  CardFactory* factory = CardFactory::Instance();
  // Without a card or a factory this passes on null, and the other overload gives the warning.
  AddCard(card && factory ? Handle<CardView>(factory->GetCardView(*card)) : nullptr, faceDown);
}

void PileView::AddCard(Handle<CardView> view, bool faceDown) {
  if (!view) return LogWarning("card attempted to add to deck is null!");
  // When faceDown is false, the view keeps the side it already shows.
  if (faceDown) view->Clear();
  cards.push_back(view);
  view->object().SetParent(object());
}

Handle<CardView> PileView::GetCard() {
  const Handle<CardView> view = LastCard();
  if (!cards.empty()) cards.pop_back();
  return view;
}

Handle<CardView> PileView::GetTopCard() {
  const Handle<CardView> view = FirstCard();
  if (!cards.empty()) cards.erase(cards.begin());
  return view;
}

void PileView::RemoveCard(Handle<CardView> view) {
  if (const auto found = std::ranges::find(cards, view); found != cards.end()) cards.erase(found);
}

void PileView::DestroyCardViews() {
  while (!cards.empty()) {
    // GetCard takes the view off the list before its object is destroyed; a null entry is just
    // dropped.
    if (const Handle<CardView> view = GetCard()) view->object().Destroy();
  }
}

std::vector<Card> PileView::GetCardList() const {
  std::vector<Card> list;
  for (const Handle<CardView>& view : cards) list.push_back(view->GetCard());
  return list;
}

void PileView::FlipDeck() {
  for (const Handle<CardView>& view : cards) view->Flip();
}

}  // namespace Dervanto
