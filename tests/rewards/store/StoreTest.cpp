// Buying coins, by real taps.
#include "app/sandbox/SandboxPurchasing.h"
#include "framework/core/Coins.h"
#include "framework/core/Json.h"
#include "framework/ui/PSUIManager.h"
#include "platform/ui/Input.h"
#include "rewards/progress/VIPController.h"
#include "rewards/store/PackageViews.h"
#include "rewards/store/PurchaseDialog.h"
#include "rewards/store/PurchaseManager.h"
#include "tests/rewards/BonusTest.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

class StoreTest : public BonusTest {
 protected:
  void OpenStore() {
    Start();
    TapAndWait("BuyCoins");
  }
  // Expects the named cell to be on screen, and the reference is good only while the store stays
  // open.
  IAPPackageTableCell& Cell(std::string_view name) {
    return *Handle(driver().Find(name))->Get<IAPPackageTableCell>();
  }
  // The purchases that the shop would deliver again at the next start.
  std::size_t UnconfirmedPurchases() {
    // A missing file counts as an empty one, and so does a file that does not parse or has no
    // list.
    const auto file = ParseJsonObject(host.data.Read("purchases.json").value_or("{}"));
    return file ? file->value("unconfirmed", nlohmann::json::array()).size() : 0;
  }
  // Back to a new player, with nothing stored and nothing reported.
  void Forget() {
    // The app has to quit first, or its own last writes would land in the storage just cleared.
    Quit();
    host.preferences.stored.clear();
    host.data.files.clear();
  }
};

// Follows a purchase from the price button through the sandbox's sheet to the thank-you, then
// restarts to show that the credit was stored.
TEST_F(StoreTest, EachConfirmedPurchaseIsCreditedOnceAndKept) {
  OpenStore();
  EXPECT_TRUE(Reported("iap_store_impression"));
  EXPECT_EQ(Text("Package0/Buy"), "$0.99");
  // A doubled press must open one sheet, and no coins move until it is confirmed.
  PressTwice("Package0");
  EXPECT_TRUE(Shows("No money is charged"));
  EXPECT_EQ(Dialogs(), (Names{"PurchaseDialog", "SandboxSheet"}));
  EXPECT_EQ(Coins(), kStartingCoins);
  // A kill between them would leave a player who has paid with the coins and no record of paying, or the
  // other way round.
  host.preferences.onCommit = [](const PreferenceChanges& changes) {
    for (const char* key : {"payer", "purchase_total_count", "credited_purchases"}) {
      // Compares the two presences and not just the keys, so a commit with neither passes and one
      // with only half of the credit fails.
      EXPECT_EQ(changes.contains(key), changes.contains("currency_lowBits")) << key;
    }
  };
  PressTwice("Confirm");
  Wait(1);
  // The hook has to go before the next purchase and the restart, whose commits are not what it was
  // written for.
  host.preferences.onCommit = nullptr;
  EXPECT_EQ(Coins(), kStartingCoins + 10'000);
  EXPECT_EQ(Dialogs(), (Names{"PurchaseDialog", "PurchaseCompleteDialog"}));
  // The dialog shows the whole balance and not the amount bought: 2,000 coins to start with and
  // 10,000 more, at 100 to the dollar.
  EXPECT_EQ(Text("PurchaseCompleteDialog/Amount"), "$120.00");
  EXPECT_EQ(PurchaseManager::lastPlacement(), "main_menu");
  // Asking also clears the flag, so false here means that the display has already asked.
  EXPECT_FALSE(PurchaseManager::hasPurchase()) << "The credits display asks, to skip its roll-up";
  EXPECT_TRUE(Reported("iap_click"));
  EXPECT_TRUE(Reported("iap_purchase"));

  TapAndWait("Ok");
  Tap("Package2/Buy");
  TapAndWait("Confirm");
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 10'000 + 65'000);
  EXPECT_TRUE(PSPlayer::Instance().IsPayer());
  EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 2);
  // The mean of $0.99 and $4.99.
  EXPECT_FLOAT_EQ(PSPlayer::GetPurchaseAverage(), 2.99f);
}

TEST_F(StoreTest, TheThankYouFollowsABalanceThatIsStillChanging) {
  OpenStore();
  Tap("Package0");
  TapAndWait("Confirm");
  // Arrives while the dialog is up, so its amount has to move from $120.00 to $122.00.
  CreditCoins(200);
  Wait(1);
  EXPECT_EQ(Text("PurchaseCompleteDialog/Amount"), "$122.00");
}

TEST_F(StoreTest, WhateverHappensMeanwhileOnlyAConfirmedPurchaseIsCreditedAndOnce) {
  // Sends the press straight to the input, so the restart that follows comes before a frame has
  // handled the purchase.
  const auto confirmWithoutAFrame = [this] {
    const Vec2 pixel = CenterOf("Confirm");
    Input::Get().PointerDown(pixel);
    Input::Get().PointerUp(pixel);
  };
  const struct {
    const char* name;
    std::function<void()> play;
    std::int64_t coins;
  } cases[] = {{"quits unanswered", [] {}, 0},
               {"quits before the next frame", confirmWithoutAFrame, 10'000},
               {"the store closes and the window turns",
                [this] {
                  // The shop's sheet outlives the store that opened it, and the credit must not
                  // depend on that dialog.
                  PSUIManager::Instance()->CloseAllDialogs();
                  Resize(720, 1280);
                  Wait(1);
                  TapAndWait("Confirm");
                },
                10'000}};
  for (const auto& [name, play, coins] : cases) {
    SCOPED_TRACE(name);
    OpenStore();
    // The cases share one player, so each is measured by its gain and not by its balance.
    const std::int64_t before = Coins();
    Tap("Package0");
    play();
    Restart();
    EXPECT_EQ(Coins() - before, coins);
  }
  // One for each confirmed case. The unanswered one leaves no purchase behind.
  EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 2);
}

TEST_F(StoreTest, APurchaseMadeAsSavingFailsIsKeptByTheShopUntilItsCreditIsStored) {
  // Both passes start alike, with the credit stuck in memory. One then recovers in the same run
  // and the other loses that memory and relies on the shop's record.
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed while saving fails" : "saving works again");
    Forget();
    OpenStore();
    Tap("Package0");
    // This stops the preferences but not the shop's own file, which is how the purchase can still
    // be on record below.
    FailSaves();
    TapAndWait("Confirm");
    Wait(5);
    EXPECT_TRUE(Has("SaveFailureNotice"));
    EXPECT_FALSE(Has("PurchaseCompleteDialog")) << "Thanked for coins that a quit would lose";
    // The report waits for the stored credit as the thank-you does, so a purchase that a kill
    // undoes is not counted twice.
    EXPECT_FALSE(Reported("iap_purchase"));
    // The shop is told to forget the purchase only once the coins are stored. Confirming it
    // earlier would lose it in the killed case.
    EXPECT_EQ(UnconfirmedPurchases(), 1u);

    if (killed) {
      log.Allow("quits with changes that could not be saved");
      Kill();
      MendSaves();
      Start(1);
      // At a start there is no open store to thank the player in, so a notice names the credit
      // instead.
      EXPECT_TRUE(Shows("Credited: Coin purchase $100.00"));
      EXPECT_FALSE(Has("PurchaseCompleteDialog"));
    } else {
      MendSaves();
      Wait(4);
      EXPECT_FALSE(Has("SaveFailureNotice"));
      EXPECT_EQ(Dialogs(), (Names{"PurchaseDialog", "PurchaseCompleteDialog"}));
      // The thank-you has already told the player, so the notice would announce the same coins
      // again.
      EXPECT_FALSE(Shows("Credited:"));
    }
    EXPECT_TRUE(Reported("iap_purchase"));
    EXPECT_EQ(UnconfirmedPurchases(), 0u);
    // A kill and not a quit, to show that the credit had been stored before and did not need an
    // orderly end.
    Kill();
    Start();
    EXPECT_EQ(Coins(), kStartingCoins + 10'000);
    EXPECT_TRUE(PSPlayer::Instance().IsPayer());
    EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 1);
  }
}

// Also when the record of what was credited is damaged meanwhile: it could have held what the shop still
// delivers, and whatever is bought afterwards is credited as ever.
TEST_F(StoreTest, APurchaseDeliveredAgainAfterItsCreditWasStoredCreditsNothing) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "sound");
    Forget();
    OpenStore();
    Tap("Package0");
    // As a kill between the credit's commit and the shop's confirmation leaves it.
    std::string unconfirmed;
    // The commit that holds the coins comes before the shop's confirmation, so the file read here
    // still lists the purchase. Putting it back after the kill makes the shop deliver it once
    // more.
    host.preferences.onCommit = [&](const PreferenceChanges& changes) {
      if (changes.contains("currency_lowBits")) unconfirmed = host.data.Read("purchases.json").value_or("");
    };
    TapAndWait("Confirm");
    host.preferences.onCommit = nullptr;
    Kill();
    host.data.files["purchases.json"] = unconfirmed;
    // The damage has to be done while the app is down, so that the next start reads it.
    if (damaged) host.preferences.stored["credited_purchases"] = std::string("not a list");
    // Without a purchase left to deliver, the checks below would pass and prove nothing.
    ASSERT_EQ(UnconfirmedPurchases(), 1u);
    Start();
    EXPECT_EQ(Coins(), kStartingCoins + 10'000);
    EXPECT_FALSE(Shows("Credited:"));
    // Although it pays nothing, the repeated delivery is confirmed, or it would come back at each
    // start.
    EXPECT_EQ(UnconfirmedPurchases(), 0u);
    EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 1);

    CloseDialogs();
    TapAndWait("BuyCoins");
    Tap("Package0");
    TapAndWait("Confirm");
    // 10,000 from before and 10,000 from this new purchase, also with the damaged record.
    EXPECT_EQ(Coins(), kStartingCoins + 20'000);
  }
  log.Allow("Corrupt preference file for credited_purchases");
  log.Allow("The list credited_purchases is damaged");
  log.Allow("credited purchases can't be read");
}

// A purchase that the shop delivers for the first time was never credited, whatever the record of credited
// ones says.
TEST_F(StoreTest, ANewPurchaseIsCreditedOverADamagedRecordOfCreditedOnes) {
  // In place before the first start, so the record is already unreadable when the purchase
  // arrives.
  host.preferences.stored["credited_purchases"] = std::string("not a list");
  OpenStore();
  Tap("Package0");
  TapAndWait("Confirm");
  EXPECT_EQ(Coins(), kStartingCoins + 10'000);
  EXPECT_EQ(Dialogs().back(), "PurchaseCompleteDialog");
  EXPECT_EQ(UnconfirmedPurchases(), 0u);
  log.Allow("Corrupt preference file for credited_purchases");
  log.Allow("The list credited_purchases is damaged");
  log.Allow("credited purchases can't be read");
}

TEST_F(StoreTest, AnEditedRecordOfTheShopPaysNoMoreThanTheCatalogue) {
  Start();
  Kill();
  // Only the product's id is taken from this file. The coins and the price come from the
  // catalogue, so 9e8 coins for nothing turn into 10,000 at $0.99.
  host.data.files["purchases.json"] = R"({"next": 9, "unconfirmed": [
      {"transaction": "edited", "product": {"id": "com.zorbelcasino.keno4card.coins1", "quantity": 9e8, "price": 0}},
      {"transaction": "made up", "product": {"id": "no_such_product", "quantity": 9e8, "price": 0}}]})";
  Start();
  EXPECT_EQ(Coins(), kStartingCoins + 10'000);
  EXPECT_EQ(PSPlayer::GetPurchaseTotalCount(), 1);
  EXPECT_FLOAT_EQ(PSPlayer::GetPurchaseAverage(), 0.99f);
  // The unknown product is confirmed as well, though it pays nothing, so it does not return at the
  // next start.
  EXPECT_EQ(UnconfirmedPurchases(), 0u);
  log.Allow("skipping a purchase of the unknown product");
}

TEST_F(StoreTest, APurchaseThatTheShopCantKeepIsNotMade) {
  OpenStore();
  Tap("Package0");
  // The shop writes a purchase down before it hands it over. If it can't, it reports a failure,
  // since a purchase without a record could be lost by a kill.
  host.data.refusesWrites = true;
  TapAndWait("Confirm");
  // Writing works again before the restart, so a purchase that had been kept somewhere would have
  // its chance to be credited.
  host.data.refusesWrites = false;
  EXPECT_EQ(Dialogs().back(), "PurchaseFailureDialog");
  log.Allow("Could not write purchases.json");
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins);
  EXPECT_FALSE(PSPlayer::Instance().IsPayer());
}

TEST_F(StoreTest, ACancelledPurchaseChangesNothing) {
  OpenStore();
  Tap("Package1");
  TapAndWait("Cancel");
  EXPECT_EQ(Dialogs(), (Names{"PurchaseDialog", "PurchaseFailureDialog"}));
  // The log names both the product and the reason.
  EXPECT_TRUE(log.Saw("keno4card.coins2Reason Cancelled'"));
  EXPECT_EQ(Coins(), kStartingCoins);
  EXPECT_FALSE(PSPlayer::Instance().IsPayer());
  EXPECT_FALSE(PurchaseManager::hasPurchase());
  EXPECT_FALSE(Reported("iap_purchase"));

  TapAndWait("Ok");
  Tap("Package1");
  EXPECT_TRUE(CanTap("Confirm")) << "The shop must be free for the next purchase";
}

TEST_F(StoreTest, AShopThatFailsOrStaysSilentBlocksNothing) {
  for (const std::string behaviour : {"fail", "silent"}) {
    SCOPED_TRACE(behaviour);
    // Has to be written before the app starts. It yields {"store":"fail"} or {"store":"silent"}.
    host.data.files["services.json"] = R"({"store":")" + behaviour + R"("})";
    OpenStore();
    // With no answer from the shop the price is the catalogue's bare number, without the currency
    // sign that the shop's own text carries.
    EXPECT_EQ(Text("Package2/Buy"), "4.99");
    TapAndWait("Package2");
    // Even the silent shop must end in a failure, or the player would wait on it without end.
    EXPECT_EQ(Dialogs().back(), "PurchaseFailureDialog");
    CloseDialogs();
    Open("FirstTimeBuyerDialog");
    // The offer has no price from the shop to show, so its button falls back to a plain
    // invitation.
    EXPECT_EQ(Text("Buy"), "BUY NOW");
    CloseDialogs();
    EXPECT_EQ(Coins(), kStartingCoins);
  }
}

// A layout that is unknown or not set falls back to the grid, and each case logs which of these
// happened.
TEST_F(StoreTest, TheRemoteSettingChoosesTheLayout) {
  const struct {
    const char* config;
    bool horizontal;
    const char* logged;
  } cases[] = {{R"({"store_layout":"horizontal"})", true, "Got a remote store setting horizontal"},
               {R"({"store_layout":"list"})", false, "invalid store config list"},
               {R"({"other":"x"})", false, "Failed to get remote store setting grid"}};
  for (const auto& [config, horizontal, logged] : cases) {
    SCOPED_TRACE(config);
    host.data.files["remote-config.json"] = config;
    OpenStore();
    EXPECT_TRUE(log.Saw(logged));
    // The same package is looked up under both parents, so exactly one layout may hold it.
    EXPECT_EQ(Has("Strip/Package5"), horizontal);
    EXPECT_EQ(Has("Grid/Package5"), !horizontal);
    EXPECT_FALSE(Has("Package6")) << "The offers are not for the store";
    const std::int64_t before = Coins();
    Tap("Package5");
    TapAndWait("Confirm");
    EXPECT_EQ(Coins() - before, 1'000'000);
  }
}

// Offers a catalogue in which most products have one oddity each, to show which of them the store
// drops and which it lists anyway.
class OddShop : public sandbox::SandboxPurchasing {
  std::optional<std::vector<CatalogProduct>> LoadCatalog() const override {
    const auto product = [](std::string id, std::string data) {
      return CatalogProduct{std::move(id), 1.5, {{"currency", "coin", 25000, std::move(data)}}};
    };
    // Only plain and sale are marked for the store. The sale entry has its types swapped, with the
    // package as text and the discount as a number, and both still have to be read.
    return {{product("plain", R"({"store":1,"package":6})"),
             product("no_data", ""),
             product("broken", "[1]"),
             {"no_payout", 1, {}},
             product("unlisted", R"({"featured":"value"})"),
             product("sale", R"({"store":1,"featured":"popular","package":"2","saleDiscountString":40})")}};
  }
};

TEST_F(StoreTest, ListsOnlySoundProductsThatAreMarkedForIt) {
  Start();
  Provide<services::Purchasing>(std::make_shared<OddShop>());
  // Opened by hand and not by a tap, because the order has to be reversed before the dialog lists
  // its products.
  PSUIManager::Instance()
      ->OpenDialog(Template::Named("PurchaseDialog"))
      ->object()
      .Get<PurchaseDialog>()
      ->reverseOrder = true;
  Wait(1);
  EXPECT_TRUE(log.Saw("error parsing data for broken"));
  EXPECT_TRUE(log.Saw("No Payouts Configured for no_payout"));
  EXPECT_TRUE(log.Saw("plain asks for package picture 6"));
  // Two cells, Package0 and Package1, are all that is left of the six products.
  EXPECT_FALSE(Has("Package2"));
  // Reversing changes the places and not the names: Package0 is still the catalogue's first
  // product but now stands to the right.
  EXPECT_LT(CenterOf("Package1").x, CenterOf("Package0").x);

  EXPECT_EQ(Text("Package0/Amount"), "25,000");
  EXPECT_EQ(Text("Package0/Worth"), "$250.00 to play with");
  // Without sale data the cell must hide these parts, not show them empty.
  EXPECT_FALSE(Has("Package0/Ribbon") || Has("Package0/Sale") || Has("Package0/OldAmount"));

  const IAPPackageTableCell& sale = Cell("Package1");
  EXPECT_EQ(sale.cellButton->productId, "sale");
  EXPECT_EQ(Text("Package1/Sale"), "40");
  EXPECT_EQ(sale.promoHighlightImage->sprite, sale.popularSprite);
  EXPECT_EQ(sale.backgroundImage->sprite, sale.featuredBackgroundSprite);
  EXPECT_EQ(sale.packageImage->sprite, sale.packageSprites[2]);
}

using CreditingTest = testing::EngineTest;

// The extra share is applied to the exact quantity: 3.5 with a share of 1 gives 7 and not twice
// the rounded 4, and 1001 with 0.33 gives 1331.33, so 1331. A negative quantity, or one too large
// for a balance, credits nothing.
TEST_F(CreditingTest, RoundsTiesToEvenAndAddsTheTiersExtraCoins) {
  auto& manager = Root().Add<PurchaseManager>();
  auto& vip = Root().Add<VIPController>();
  Step();
  const struct {
    double quantity;
    float extra;
    std::int64_t coins;
  } cases[] = {{2.5, 0, 2}, {3.5, 0, 4}, {3.5, 1, 7}, {1001, 0.33f, 1331}, {-5, 0, 0}, {1e30, 0, 0}};
  int transaction = 0;
  for (const auto& [quantity, extra, coins] : cases) {
    SCOPED_TRACE(quantity);
    // A table of one tier, so the share under test is the one that applies.
    vip.tierDatas = {{.multiplierExtraChipsPurchases = extra}};
    const std::int64_t before = CoinBalance();
    // Each case needs a new transaction id, because one that was credited before would add
    // nothing.
    manager.PurchaseComplete({std::to_string(++transaction),
                              {.id = "pack", .payout = {.quantity = quantity}, .localizedPrice = 1}});
    EXPECT_EQ(CoinBalance() - before, coins);
    // The first question answers and clears the flag, so the second has to get false.
    EXPECT_EQ(PurchaseManager::hasPurchase(), coins > 0);
    EXPECT_FALSE(PurchaseManager::hasPurchase());
  }
  EXPECT_EQ(log.Count("is not credited"), 2);
}

// However often it is delivered. A damaged record of them is in StoreTest, with the shop that says what it
// still delivers.
TEST_F(CreditingTest, EachTransactionIsCreditedOnce) {
  auto& manager = Root().Add<PurchaseManager>();
  Step();
  const PaidPurchase purchase{"t1", {.id = "pack", .payout = {.quantity = 100}, .localizedPrice = 1}};
  const std::int64_t before = CoinBalance();
  manager.PurchaseComplete(purchase);
  // The same id again adds nothing, while t2 does, even with the same product: 100 + 100 makes
  // 200.
  manager.PurchaseComplete({purchase.transactionId, purchase.product, true});
  manager.PurchaseComplete({"t2", purchase.product, false});
  EXPECT_EQ(CoinBalance() - before, 200);
}

TEST_F(CreditingTest, AMalformedCatalogueEntryCostsOnlyItself) {
  // Four entries are bad: one is no object, one has a number for an id, one has no price and one
  // has a negative payout. Each is skipped by itself, and the good one after them is still read.
  host.assets.files["catalog.json"] = R"({"products": [
      7, {"id": 1, "googlePrice": 1}, {"id": "free"},
      {"id": "debt", "googlePrice": 1, "payouts": [{"quantity": -1}]},
      {"id": "good", "googlePrice": 4.99, "payouts": [{"quantity": 10}]}]})";
  Provide<services::Purchasing>(std::make_shared<sandbox::SandboxPurchasing>());
  EXPECT_FLOAT_EQ(PurchaseManager::GetPriceForProduct("good"), 4.99f);
  EXPECT_EQ(log.Count("Skipping entry"), 4);
  // A skipped product is an unknown one, and its price is 0.
  EXPECT_EQ(PurchaseManager::GetPriceForProduct("debt"), 0);
  log.Allow("Skipping entry");
}

}  // namespace
}  // namespace Dervanto
