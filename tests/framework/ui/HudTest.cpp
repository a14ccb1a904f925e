/*
 * Checks that the coin and experience read-outs count towards the stored balance, and that
 * pick-ups credit their amount once, on arrival or at quitting. Balance changes reach the read-out
 * while pick-ups fly from a point to that same read-out, so the fixture joins both through one
 * anchor. The waits are tuned to the length of a count and of a flight, and many checks sit just
 * before or just after such an end.
 */
#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"
#include "framework/core/Notifications.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/ui/Hud.h"
#include "framework/ui/PSFlyOffTextManager.h"
#include "framework/ui/PSUIFollowTarget.h"
#include "framework/ui/PickUps.h"
#include "tests/framework/ui/UiTest.h"

namespace Dervanto {
namespace {

class HudTest : public UiTest {
 protected:
  HudTest() {
    // The balance is set before the read-out exists, so the first step shows 2000 without a change
    // having to be announced.
    PlayerInventory().SetValue("coin", 2000);
    hud = AddObject(Root(), "Hud");
    coins = AddObject(*hud, "Coins", At(-100, -40).From(kTopRight)).Add<PSHudResourceDisplay>();
    coins->ResourceName = "coin";
    coins->AmountLabel = coins->object().Add<Label>();
    // Pick-ups fly to this anchor. Placed from the top right corner, it moves when the window
    // changes shape.
    coins->DooberAnchor = coins->object();
    hud->Add<PSHud>().ResourceDisplays = {coins};
    hud->Add<HUD>();
    ui->SwitchHUD(hud);
    Step();
  }

  const std::string& Shown() const { return coins->AmountLabel->text(); }

  Handle<Object> hud;
  Handle<PSHudResourceDisplay> coins;
  Template coin{"Coin", [](Object& root) { root.Add<PSBonusResource>(); }};
};

TEST_F(HudTest, CountsToTheBalanceEvenWhileHidden) {
  EXPECT_EQ(Shown(), "2000");
  ChargeCoins(500);
  Wait(0.25);
  // A quarter of a second after the charge the count is still on its way from 2000 down to 1500.
  EXPECT_GT(coins->Amount, 1500);
  EXPECT_LT(coins->Amount, 2000);

  ui->SwitchHUD(nullptr);
  CreditCoins(7);
  PlayerInventory().Add("vip_tier", 3);
  // This notice mentions coin with 99 although the balance is 1507. The label has to end on the
  // balance, not on the notice's number.
  EngineNotifications::RaiseResourceChanged("doobers", "coin", 99, 99);
  Wait(0.6);
  EXPECT_EQ(Shown(), "1507");
}

TEST_F(HudTest, AnOlderCountNeverOverwritesANewerAmount) {
  coins->SetDisplayAmount(9000);
  Wait(0.1);
  // Sets the amount while the count to 9000 is running. The following 0.6 seconds would let that
  // count finish and overwrite the 5 if it were still alive.
  coins->SetAmount(5);
  Wait(0.6);
  EXPECT_EQ(Shown(), "5");
}

TEST_F(HudTest, ExperienceShowsAsAPercentage) {
  struct HalfLevels : LevelTablePort {
    std::int64_t GetXpRequirementForLevel(std::int64_t) override { return 0; }
    const XPLevelData* GetDataForLevel(std::int64_t) override { return nullptr; }
    std::int64_t GetLevelUpPercentageforXP(std::int64_t xp) override { return xp / 2; }
  };
  Provide<LevelTablePort>(std::make_shared<HalfLevels>());
  auto& xp = hud->Add<HudXpDisplay>();
  xp.ResourceName = "xp";
  xp.XpProgressBar = hud->AddChild("Bar").Add<Slider>();
  xp.XpProgressBar->maxValue = 100;
  hud->Get<PSHud>()->ResourceDisplays.push_back(xp);
  Step();
  PlayerInventory().SetValue("xp", 90);
  Wait(0.6);
  EXPECT_EQ(xp.XpProgressBar->value(), 45);
}

TEST_F(HudTest, PickUpsSplitAnAmountAndCreditAllOfIt) {
  // The number of pick-ups is the amount over the package, rounded up: 200 / 28 = 7.14 gives 8,
  // and 21 / 3 gives exactly 7. A package of 0 puts the whole amount into one pick-up, and an
  // amount of 0 makes none.
  const struct {
    int amount;
    int package;
    int pickUps;
  } cases[] = {{200, 28, 8}, {21, 3, 7}, {5, 0, 1}, {0, 0, 0}};
  for (const auto& [amount, package, pickUps] : cases) {
    const std::int64_t before = CoinBalance();
    ui->AnimateBonusCollection("coin", amount, package, {0, -300}, coin);
    EXPECT_EQ(ui->DooberCanvas->ChildCount(), pickUps);
    Wait(1.4);
    // At 1.4 seconds nothing has been credited yet; by 1.9 all pick-ups have paid and gone.
    EXPECT_EQ(CoinBalance(), before);
    Wait(0.5);
    EXPECT_EQ(CoinBalance(), before + amount);
    EXPECT_EQ(ui->DooberCanvas->ChildCount(), 0);
  }
}

TEST_F(HudTest, APickUpFindsTheReadOutAfterTheWindowTurns) {
  Object& pickUp = *ui->CreateBonusResource("coin", 10, {0, -300}, coin);
  Wait(1.2);
  game->Resize({720, 1280});
  // At 1.55 seconds the pick-up has arrived but still exists, so its position can be compared with
  // the read-out's new one.
  Wait(0.35);
  EXPECT_LT((pickUp.WorldPosition() - coins->object().WorldPosition()).Length(), 0.01f);
}

TEST_F(HudTest, QuittingCreditsEachPickUpExactlyOnce) {
  ui->CreateBonusResource("coin", 1, {}, coin);  // Arrived and shrinking at the end.
  Wait(0.4);
  ui->CreateBonusResource("coin", 10, {}, coin);  // Flying.
  Wait(1.15);
  ui->CreateBonusResource("coin", 100, {}, coin);  // Before its first frame.
  ASSERT_EQ(CoinBalance(), 2001);
  Restart();
  // 2000 + 1 + 10 + 100. Paying the shrinking pick-up again would give 2112, and losing the one
  // that never had a frame would give 2011.
  EXPECT_EQ(PrefsX::GetLong("currency"), 2111);
}

TEST_F(HudTest, AnOnMapPickUpCollectsItselfAndTakesItsTargetAlong) {
  const Handle<Object> chest = Root().AddChild("Chest");
  const Handle<Object> pickUp = Root().AddChild("Doober");
  pickUp->Add<PSUIFollowTarget>().SetTarget(chest);
  // No amount or resource is set, so the 10 coins come from the component's defaults.
  pickUp->Add<PSDoober>();
  Wait(5);
  EXPECT_EQ(CoinBalance(), 2000);
  Wait(1);
  EXPECT_EQ(CoinBalance(), 2010);
  EXPECT_FALSE(chest);
  EXPECT_FALSE(pickUp);
}

TEST_F(HudTest, FlyOffTextsAtOnePointStackDownwardsAndGo) {
  auto& texts = ui->object().Add<PSFlyOffTextManager>();
  texts.FlyOffTextTemplate = {"Text",
                              [](Object& root) { AddObject(root, "Label", At(0, 0, 200, 40)).Add<Label>(); }};
  for (const float x : {10.f, 10.f, 50.f}) texts.SpawnText("+5", {x, 100}, 3, Color::White());

  const Object& camera = *Find("Main Camera");
  // Labels are 40 high, so the second text drops from 100 to 60 and the third to 20. The third was
  // asked for at x = 50 but is close enough to join the stack at x = 10.
  EXPECT_EQ(camera.Child(1).WorldPosition(), (Vec2{10, 60}));
  EXPECT_EQ(camera.Child(2).WorldPosition(), (Vec2{10, 20}));
  Wait(3.1);
  EXPECT_EQ(camera.ChildCount(), 0);
}

}  // namespace
}  // namespace Dervanto
