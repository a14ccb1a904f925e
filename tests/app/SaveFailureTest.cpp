// A store that refuses writes stops play and says so, and the first save that works again loses nothing.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/storage/SqlitePreferences.h"
#include "tests/games/videopoker/table/TableTest.h"
#include "tests/support/Process.h"

namespace Dervanto {
namespace {

class SaveFailureTest : public TableTest {
 protected:
  std::int64_t StoredCoins() const {
    return std::get<std::int64_t>(host.preferences.stored.at("currency_lowBits"));
  }
};

TEST_F(SaveFailureTest, PlayStopsWhileSavingFailsAndGoesOnWithNothingLost) {
  const std::pair<SaveProblem, const char*> cases[] = {{SaveProblem::NoSpace, "the disk is full"},
                                                       {SaveProblem::NoPermission, "may not write"}};
  for (const auto& [problem, reason] : cases) {
    OpenLobby();
    SitDown(1);
    const std::int64_t before = Coins();
    FailSaves(problem);
    Tap("DealButton");
    Step();
    // Told at once, in words, and nothing beneath can be pressed.
    EXPECT_TRUE(Has("SaveFailureNotice")) << reason;
    EXPECT_TRUE(Shows(reason)) << reason;
    EXPECT_FALSE(CanTap("DealButton") || CanTap("Card0") || CanTap("MenuButton"));
    EXPECT_EQ(StoredCoins(), before);
    // No further stake is taken, whatever asks for one.
    EXPECT_FALSE(ChargeCoins(1));
    Wait(10);
    EXPECT_TRUE(Has("SaveFailureNotice"));
    EXPECT_EQ(StoredCoins(), before);

    // Once writes work, the next retry stores all that was kept meanwhile.
    MendSaves();
    Wait(3.5);
    EXPECT_FALSE(Has("SaveFailureNotice"));
    EXPECT_TRUE(Shows("saved again"));
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_TRUE(ChargeCoins(1));
    Quit();
    host.preferences.stored.clear();
  }
}

TEST_F(SaveFailureTest, TheNoticesButtonRetriesAtOnceAndSaysWhenThatFailedToo) {
  OpenLobby();
  FailSaves(SaveProblem::Other);
  SetBalance(1234);
  ASSERT_TRUE(Has("SaveFailureNotice"));
  EXPECT_TRUE(Shows("can't be written"));
  const std::string explained = Text("SaveProblem");
  Tap("Retry");
  EXPECT_TRUE(Has("SaveFailureNotice"));
  EXPECT_TRUE(Shows("Still not saved")) << "the press must answer";
  EXPECT_TRUE(Shows("can't be written"));
  Tap("Retry");
  EXPECT_TRUE(Shows("Still not saved after 2 tries")) << "so must a second press while the answer shows";
  // The automatic retry that fails meanwhile leaves the answer up; then the notice says what it said.
  Wait(1.5);
  EXPECT_TRUE(Shows("Still not saved"));
  Wait(1);
  EXPECT_FALSE(Shows("Still not saved"));
  EXPECT_EQ(Text("SaveProblem"), explained);
  MendSaves();
  Tap("Retry");
  Step();
  EXPECT_FALSE(Has("SaveFailureNotice"));
  EXPECT_EQ(StoredCoins(), 1234);
}

// A minimized game keeps retrying: what it stores then outlives a power cut before the player comes back.
TEST_F(SaveFailureTest, APausedGameRetriesAndAKillMeanwhileLosesNothing) {
  OpenLobby();
  int commits = 0;
  host.preferences.onCommit = [&](const PreferenceChanges&) {
    ++commits;
    throw SaveError(SaveProblem::NoSpace, "database or disk is full");
  };
  log.Allow("Could not save the preferences");
  SetBalance(4321);
  Pause();
  const int beforeThePause = commits;
  Wait(10);
  EXPECT_EQ(commits, beforeThePause + 3) << "a retry every 3 s while paused";
  MendSaves();
  Wait(3.5);
  EXPECT_EQ(StoredCoins(), 4321);
  Kill();
  Start();
  EXPECT_EQ(Coins(), 4321);
  EXPECT_FALSE(Has("SaveFailureNotice"));
}

// A real disk that fills up while the player plays: a small file system of its own, in a mount namespace of
// this test's process, which needs the right to make one.
bool MountSmallDisk(const std::string& folder, std::string& why) {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      why = "no mount namespace can be made here";
      return false;
    }
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
    std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
    why = "no tmpfs can be mounted here";
    return false;
  }
  return true;
}

TEST_F(SaveFailureTest, AFullDiskStopsPlayUntilThereIsRoomAgain) {
  const testing::ScratchFolder scratch;
  const std::string disk = scratch / "disk";
  std::filesystem::create_directory(disk);
  std::string why;
  if (!MountSmallDisk(disk, why)) GTEST_SKIP() << "Skipped, because " << why;

  device::SqlitePreferences database(disk + "/prefs.db");
  storage = &database;
  OpenLobby();
  SitDown(1);
  // Leaves the store a little room: a few rounds fill it.
  {
    std::ofstream filler(disk + "/filler");
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  std::filesystem::resize_file(disk + "/filler", std::filesystem::file_size(disk + "/filler") - 48 * 1024);
  log.Allow("Could not save the preferences");
  log.Allow("database or disk is full");
  int rounds = 0;
  for (; rounds < 200 && !Has("SaveFailureNotice"); ++rounds) {
    Tap("DealButton");
    WaitUntil([] { return table().dealButton->interactable || Prefs().Failure(); }, 60);
  }
  ASSERT_TRUE(Has("SaveFailureNotice")) << "The disk did not fill in " << rounds << " rounds";
  EXPECT_TRUE(Shows("the disk is full"));
  const std::int64_t shown = Coins();

  std::filesystem::remove(disk + "/filler");
  Wait(3.5);
  EXPECT_FALSE(Has("SaveFailureNotice"));
  Quit();
  storage = &host.preferences;
  // What the game held when the disk filled is what a new start finds.
  const PreferenceMap stored = device::SqlitePreferences(disk + "/prefs.db").Load();
  EXPECT_EQ(std::get<std::int64_t>(stored.at("currency_lowBits")), shown);
}

}  // namespace
}  // namespace Dervanto
