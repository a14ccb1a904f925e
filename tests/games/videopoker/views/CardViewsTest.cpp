/*
 * Checks that a pile names, turns and destroys its card views, and that the deal speed decides how
 * many sounds an extra hand makes. Both tests use the table fixture: one builds a bare pile under
 * the root, the other sits down from the lobby once per speed and leaves by the menu.
 */
#include "games/videopoker/views/PileView.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

using CardViewsTest = TableTest;

TEST_F(CardViewsTest, APileMakesNamesTurnsAndDestroysItsViews) {
  Start();
  CardFactory& factory = *CardFactory::Instance();
  auto& pile = Root().AddChild("Pile").Add<PileView>();
  Card ace(Card::Suit::Spade, Card::Rank::Ace);
  ace.Flip();
  pile.AddCard(ace, true);
  pile.AddCard(CardFactory::GetWild(Card::Suit::Diamond, Card::Rank::Two), false);
  pile.AddCard(std::nullopt, true);
  EXPECT_TRUE(log.Saw("card attempted to add to deck is null!"));
  ASSERT_EQ(pile.Count(), 2);
  EXPECT_EQ(pile.FirstCard()->object().name, "Spade_1");
  EXPECT_EQ(pile.LastCard()->object().name, "Diamond_Two_WILD");

  Step();
  CardView& view = *pile.FirstCard();
  const Image& image = *view.object().Get<Image>();
  bool turned = false;
  view.AnimateFlip([&] { turned = true; });
  Wait(0.2);
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(image.sprite, factory.GetBack());
  Wait(0.4);
  EXPECT_TRUE(turned);
  EXPECT_EQ(image.sprite, factory.GetCardFrontView(ace));
  EXPECT_EQ(view.object().transform.scale, (Vec2{1, 1}));

  pile.DestroyCardViews();
  Step();
  EXPECT_TRUE(factory.cards.empty());
}

TEST_F(CardViewsTest, AnExtraHandHasASoundForEachCardOnlyWhenItDrawsSlowly) {
  OpenLobby();
  for (const auto& [speed, soundsPerHand] : {std::pair{1, 5}, {2, 1}, {3, 0}}) {
    Prefs().SetInt("video_poker_deal_speed", speed);
    SitDown(3);
    Play();
    // Forgets the sounds of the deal, so that only the draw is counted.
    host.audio.plays.clear();
    Play();
    // No card was held, so the main hand draws five cards at any speed. With the two extra hands
    // that makes 5 + 2 * 5 = 15 sounds at speed 1, 7 at speed 2 and 5 at speed 3.
    EXPECT_EQ(host.audio.plays["card_deal"], kHandSize + 2 * soundsPerHand) << speed;
    TapAndWait("MenuButton");
  }
}

}  // namespace
}  // namespace Dervanto
