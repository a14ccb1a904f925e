/*
 * Loads the sprites for card fronts and backs and hands them out by name, either as bare sprites
 * or inside new card views. OnCreate makes this factory the shared instance and fills the maps,
 * which the lookups depend on. Preferences supply the front style and the back name, with
 * fallbacks when a stored choice cannot be found. Views made here are remembered in a list, so a
 * later change of fronts or backs can be passed on to them.
 */
#include "games/videopoker/views/CardFactory.h"

#include "framework/core/Single.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/controls/TableSettings.h"
#include "games/videopoker/views/CardView.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

using Defaults = DefaultAppSpecificConstants;

// Without a sprite source the result is empty, which callers treat like a style that has no
// sprites.
std::vector<CardSprite> LoadAll(const std::string& path) {
  const auto* source = Service<CardSpriteSource>();
  return source ? source->LoadAll(path) : std::vector<CardSprite>{};
}

// With duplicate names the first sprite wins, as emplace does not overwrite. The std::less<>
// comparator lets GetBack search by string_view without building a string.
auto ByName(const std::vector<CardSprite>& sprites) {
  std::map<std::string, Sprite, std::less<>> byName;
  for (const CardSprite& entry : sprites) byName.emplace(entry.name, entry.sprite);
  return byName;
}

}  // namespace

CardFactory* CardFactory::Instance() { return Single<CardFactory>::Get(); }

void CardFactory::OnCreate() {
  Single<CardFactory>::Replace(*this);
  if (cardFrontSprites.empty() && cardBackSprites.empty()) LoadCardSprites();
}

// Copies only the cards; the other fields of the new deck keep their defaults.
CardDeck CardFactory::CopyDeck(const CardDeck& deck) {
  CardDeck copy;
  copy.cards = deck.cards;
  return copy;
}

std::string CardFactory::GetFrontName(Card::Suit suit, Card::Rank rank) {
  return suit == Card::Suit::Joker1 || suit == Card::Suit::Joker2 ? GetJokerName(suit)
                                                                  : GetCardName(suit, rank);
}

std::string CardFactory::GetCardName(Card::Suit suit, Card::Rank rank) {
  // The enum value is one below the printed number, so value 9 gives "10" and, with hearts,
  // "10_Hearts". Jack and above use the first letter of their name.
  const std::string rankText = rank >= Card::Rank::Jack ? std::string(1, RankName(rank).front())
                                                        : std::to_string(static_cast<int>(rank) + 1);
  switch (suit) {
    case Card::Suit::Diamond:
      return rankText + "_Diamonds";
    case Card::Suit::Heart:
      return rankText + "_Hearts";
    case Card::Suit::Spade:
      return rankText + "_Spades";
    // Takes every suit not listed, jokers included, which is why GetFrontName sorts those out
    // first.
    default:
      return rankText + "_Clubs";
  }
}

std::string CardFactory::GetJokerName(Card::Suit suit) {
  return suit == Card::Suit::Joker1 ? "Joker_1" : "Joker_2";
}

Sprite CardFactory::GetCardFrontView(const Card& card, CardScale scale) const {
  const SpritesByName& fronts = scale == CardScale::Compact ? compactFrontSprites_ : cardFrontSprites;
  // There is no fallback to the plain front: a wild card without a sprite under the suffixed name
  // gets an empty sprite.
  const std::string name = GetFrontName(card.suit, card.rank) + (card.wild ? kWildSuffix : "");
  if (const auto found = fronts.find(name); found != fronts.end()) return found->second;
  LogWarning("error finding card front for {}", name);
  return {};
}

std::string CardFactory::GetBackName() const {
  return Prefs().GetString(TableSettings::kCardBack, FirstBackName());
}

Sprite CardFactory::GetBack(std::string_view backName) const {
  if (const auto found = cardBackSprites.find(backName); found != cardBackSprites.end()) return found->second;
  LogWarning("we can't find back {}", backName);
  // Uses the vector because it keeps the load order, while the map is sorted by name.
  return backSprites.empty() ? Sprite{} : backSprites.front().sprite;
}

CardView& CardFactory::GetCardView(const Card& card) {
  CardView& view = *Handle<CardView>(cardTemplate.Instantiate(object()).Get<CardView>());
  if (const auto front = cardFrontSprites.find(GetFrontName(card.suit, card.rank));
      front != cardFrontSprites.end()) {
    view.Init(card, front->second, GetBack());
  } else {
    LogWarning("Card Lookup Error suit {} rank {}", SuitName(card.suit), RankName(card.rank));
  }
  // Recorded even when no front was found, so later updates reach this view as well.
  cards.push_back(view);
  return view;
}

void CardFactory::LoadCardSprites() {
  LogInfo("loading the cards");
  const std::string style =
      Prefs().GetString(Defaults::PreferenceCardFrontStyleName, Defaults::DefaultCardFrontStyle);
  LoadFronts(style);
  // The style check avoids loading the default a second time when it is the one that came back
  // empty.
  if (cardFrontSprites.empty() && style != Defaults::DefaultCardFrontStyle) {
    ReportBadStoredValue(Defaults::PreferenceCardFrontStyleName);
    LoadFronts(Defaults::DefaultCardFrontStyle);
  }
  backSprites = LoadAll(cardBackPath);
  cardBackSprites = ByName(backSprites);

  const std::string back = Prefs().GetString(TableSettings::kCardBack, Defaults::VideoPokerDefaultBackStyle);
  if (cardBackSprites.contains(back)) {
    LogInfo("we have the back{}", back);
  } else if (!backSprites.empty()) {
    LogInfo("we don't have the back {}", back);
    // Reached only when some back was loaded, so a failed load does not overwrite the player's
    // stored choice.
    Prefs().SetString(TableSettings::kCardBack, FirstBackName());
    Prefs().Flush();
  }
}

void CardFactory::LoadFronts(const std::string& style) {
  cardFrontPath = "Cards/" + style;
  cardFrontSprites = ByName(LoadAll(cardFrontPath));
  compactFrontSprites_ = ByName(LoadAll(cardFrontPath + "/Compact"));
}

void CardFactory::ReloadFrontSpites(const std::string& deck) {
  // The new sprites must be in place before the views are told to update. The style is not written
  // to the preferences here.
  LoadFronts(deck);
  UpdateCardFronts();
}

void CardFactory::UpdateCardFronts() {
  for (const Handle<CardView>& view : cards) {
    if (view) view->UpdateFrontGraphic();
  }
}

void CardFactory::UpdateCardBacks() {
  for (const Handle<CardView>& view : cards) {
    if (view) view->UpdateBackGraphic();
  }
}

}  // namespace Dervanto
