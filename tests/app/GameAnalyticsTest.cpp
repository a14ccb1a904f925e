// Analytics in the whole game: the shipped settings, the stand-ins and their file.
#include <nlohmann/json.hpp>
#include <sstream>

#include "Plugins/Ventrik/Ventrik.h"
#include "tests/support/GameTest.h"

namespace testing {
namespace {

using Json = nlohmann::json;

class GameAnalytics : public GameTest {
 protected:
  // The lines of events.jsonl with that event name.
  std::vector<Json> Received(std::string_view name) {
    std::vector<Json> events;
    // A file that does not exist yet reads as empty, so it gives no events instead of an error.
    std::istringstream file(host.data.Read("events.jsonl").value_or(""));
    for (std::string line; std::getline(file, line);) {
      if (const Json event = Json::parse(line); event["name"] == name) events.push_back(event);
    }
    return events;
  }

  static void Buy() {
    // The null player and the byte 0xFF, which is never valid in UTF-8, test what the JSON writer
    // does with values it can't take as they are.
    Ventrik::LogIapPurchase("coins", "USD", 4.99, "store", "keno", nullptr, "Organic\n\xff");
  }
};

TEST_F(GameAnalytics, APurchaseReachesAllThreeServices) {
  Start();
  Buy();
  // If the event never came, at(0) throws and the test fails here.
  const Json social = Received("fb_mobile_purchase").at(0);
  EXPECT_EQ(social["service"], "social");
  EXPECT_EQ(social["valueToSum"], 4.99);
  const Json online = Received("iap_purchase").at(0);
  EXPECT_EQ(online["service"], "online");
  // The missing player is sent as null and not left out, since at() would throw for an absent key.
  EXPECT_EQ(online["parameters"].at("playerID"), nullptr);
  EXPECT_EQ(online["parameters"]["totalPurchaseCount"], 1);
  const Json attribution = Received("af_purchase").at(0);
  EXPECT_EQ(attribution["service"], "attribution");
  // The invalid byte arrives as the replacement character, while the line break before it is kept.
  EXPECT_EQ(attribution["parameters"]["sessionOrigin"], "Organic\n\uFFFD");
}

TEST_F(GameAnalytics, ASilentServiceGetsNothingAndHoldsNoOtherUp) {
  // Put in place before the start, so that the game finds it when it comes up.
  host.data.files["services.json"] = R"({"attribution": "silent"})";
  Start();
  Buy();
  EXPECT_EQ(Received("af_purchase").size(), 0u);
  EXPECT_EQ(Received("iap_purchase").size(), 1u);
}

TEST_F(GameAnalytics, AFullFileBecomesTheOneOldFile) {
  Start();
  // Ten bytes short of five million, less than the line of one event needs. The purchase therefore
  // moves this file to the old name, where it replaces "older still", and its own events begin a
  // new file.
  const std::string nearlyFull(4'999'990, ' ');
  host.data.files["events.jsonl"] = nearlyFull;
  host.data.files["events.old.jsonl"] = "older still";
  Buy();
  // Compared inside EXPECT_TRUE so that a failure does not print millions of spaces.
  EXPECT_TRUE(host.data.files["events.old.jsonl"] == nearlyFull);
  EXPECT_EQ(Received("iap_purchase").size(), 1u);
}

TEST_F(GameAnalytics, TheTestScreenSendsWhatIsTapped) {
  Start();
  CloseDialogs();
  Open("VentrikEventTestDialog");
  Tap("LogErrorTechnical");
  EXPECT_EQ(Received("error_technical").at(0)["parameters"], (Json{{"error", ""}, {"description", ""}}));
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{});
}

}  // namespace
}  // namespace testing
