/*
 * Exercises the core services through the engine fixture, one service to a test: random numbers,
 * statistics, sound, asset manifests, the build number, input set-up and deployment settings. Most
 * tests put files or preferences into the fake host, call the service's static functions and then
 * read the host, the preferences or the log. Several services take in their state when a game
 * starts, so those tests call Restart between changing the host and looking at the result. The
 * host and the log outlast a restart, which is why a count of log lines can cover several games.
 */
#include <random>
#include <set>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/EngineConfig.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSAssetManager.h"
#include "framework/core/PSStats.h"
#include "framework/core/RNGManager.h"
#include "platform/engine/Random.h"
#include "platform/ui/Input.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;
using CoreServices = testing::EngineTest;

TEST_F(CoreServices, TheTwisterIsOneScaledStream) {
  // The mask keeps the low 31 bits of the seed, so the reference must be seeded in the same way to
  // give the same stream.
  std::mt19937 reference(RandomSeed() & 0x7fffffff);
  Restart();
  for (int draw = 0; draw < 1000; ++draw) {
    // The raw 32-bit draw is scaled, not reduced by a remainder: 2147483648 / 4294967296 is 0.5,
    // times 80 is 40, plus 1 gives 41. The quotient stays below 1, so 81 cannot come out.
    const int expected = 1 + static_cast<int>(reference() / 4294967296.0 * 80);
    ASSERT_EQ(RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 1, 81), expected);
  }
  EXPECT_THROW(RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 5, 5), std::invalid_argument);
  EXPECT_EQ(RNGManager::getRandomRange(pRNGs{3}, 1, 81), 0);
}

TEST_F(CoreServices, TheSecureSourceCoversExactlyItsRange) {
  std::set<int> seen;
  // With three values to find, 200 draws miss one of them with negligible probability.
  for (int draw = 0; draw < 200; ++draw) seen.insert(RNCrypto::GetRandomIntBetween(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // The width of this range, 4,000,000,000, does not fit a signed 32-bit int.
  EXPECT_LT(RNCrypto::GetRandomIntBetween(-2'000'000'000, 2'000'000'000), 2'000'000'000);
}

TEST_F(CoreServices, StatisticsAddUpUnderTheirPrefix) {
  PSStats::AddStatLong("wins", 5);
  PSStats::AddStatLong("wins", 5);
  EXPECT_EQ(Prefs().GetInt("stats.wins_lowBits"), 10);
  EXPECT_EQ(PSStats::GetStatString("wins"), "error");
}

TEST_F(CoreServices, TheMusicSwitchHoldsAtTheNextStart) {
  const auto addControl = [this] {
    Object& sound = Root().AddChild("Sound");
    auto& control = sound.Add<GameSoundControl>();
    control.masterMixer = sound.Add<AudioMixer>();
    control.levelUpSound = sound.Add<AudioSource>("level_up");
    Step();
  };
  addControl();
  GameSoundControl::Instance()->setMusic(false);
  GameSoundControl::PlayLevelUp();
  GameSoundControl::PlayBonusCollect();
  // No bonus sound was assigned to the control, so PlayBonusCollect leaves no trace here and does
  // not fail. The level-up sound still plays with the music off.
  EXPECT_EQ(host.audio.plays, (std::map<std::string, int>{{"level_up", 1}}));

  Restart();
  // Clearing the recorded levels first means that the -80 below can only come from the new
  // control, which must have read the stored switch.
  host.audio.decibels.clear();
  addControl();
  EXPECT_EQ(host.audio.decibels, (std::map<AudioGroup, float>{{AudioGroup::Music, -80}}));
}

TEST_F(CoreServices, AssetManifestsAndUris) {
  const PSAssetManifest manifest("BuildTime: 123\r\n\nProtoDB::db1:x\nFoo:bar\nEmpty: \nnothing");
  EXPECT_EQ(manifest.BuildTime, 123);
  EXPECT_EQ(manifest.AllFiles(), std::vector<std::string>{"db1"});
  EXPECT_EQ(log.Count("Unhandled manifest line: 'Foo:bar'"), 1);
  EXPECT_EQ(PSAssetManager::ToUri("/my games/a"), "file:///my%20games/a");
  // Text that already has a scheme comes back as it is, even with a space that a plain path would
  // have had escaped.
  EXPECT_EQ(PSAssetManager::ToUri("https://example.com/a b"), "https://example.com/a b");
}

TEST_F(CoreServices, TheBuildNumberComesFromTheManifest) {
  EXPECT_EQ(EngineConfig::buildNumberInt(), 0);
  // This is valid JSON, but 200,000 levels deep. It must end in the default of 0 and not exhaust
  // the stack.
  const std::string deep = R"({"buildNumber":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  const std::pair<std::string, int> cases[] = {{R"({"buildNumber":"42"})", 42},
                                               {R"({"buildNumber":7})", 7},
                                               {"{}", 0},
                                               {"[1]", 0},
                                               {"{", 0},
                                               {deep, 0}};
  for (const auto& [manifest, number] : cases) {
    host.assets.files["build-manifest.json"] = manifest;
    Restart();
    EXPECT_EQ(EngineConfig::buildNumberInt(), number);
  }
  // Four of the six manifests give 0, yet just three of them count as failures to parse.
  EXPECT_EQ(log.Count("manifest parse failed"), 3);
}

TEST_F(CoreServices, TheDragThresholdGrowsOnDenseScreens) {
  // The expected values fit dpi / 16 cut to an integer with a floor of 10: 250 / 16 is 15.6 and
  // gives 15, while 100 / 16 is 6 and gives 10.
  for (const auto& [dpi, threshold] : {std::pair{100, 10}, {250, 15}, {480, 30}}) {
    game.reset();
    Host settings = host.AsHost();
    settings.dpi = dpi;
    settings.log = log.Sink();
    game.emplace(settings);
    EngineConfig::ConfigureEngineParams();
    EXPECT_EQ(Input::Get().dragThreshold, threshold);
  }
}

TEST_F(CoreServices, DeploymentSettingsSkipWhatIsMalformed) {
  // No restart follows, so the settings are read after this point. The number under AppleID and
  // the bare 3 among the promotions are the malformed parts, and the entries around them must
  // still load.
  host.assets.files["deployment.json"] = R"({
    "settings": {"SupportEmail": "help@example.com", "AppleID": 5},
    "crossPromotions": [{"app": "Slots", "googleID": "a"}, 3, {"app": "PartnerGame", "googleID": "b"}]})";
  EXPECT_EQ(Config::SupportEmail(), "help@example.com");
  EXPECT_EQ(AppSpecificConstants::AppleID(), "");
  EXPECT_TRUE(log.Saw("\"AppleID\" is missing"));
  EXPECT_TRUE(log.Saw("skipping a cross-promotion"));
  EXPECT_EQ(Config::GetZVRIdForString("a"), ZorbelCasinoIdentifier::Slots);
  // The entry for "b" is well formed, but its app maps to no identifier.
  EXPECT_EQ(Config::GetZVRIdForString("b"), ZorbelCasinoIdentifier::None);
  EXPECT_EQ(Config::GetZVRIdForString(""), ZorbelCasinoIdentifier::None);
}

}  // namespace
}  // namespace Dervanto
