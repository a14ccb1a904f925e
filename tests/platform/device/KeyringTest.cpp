/*
 * Runs a private gnome-keyring-daemon on a private bus, and plays short runs of the game against
 * it, each in its own process, so that whatever one run knows of another came through the data
 * folder or the keyring. SetUp returns once the daemon answers on the bus. Tests then change the
 * bus address, the daemon's state or the patience between runs, and each Play picks up the values
 * of that moment.
 */
#include "platform/device/storage/Keyring.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "platform/device/storage/DiskFolder.h"
#include "tests/support/Process.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using device::Keyring;

constexpr char kSecret[] = "s3cret-t0ken";

// A gnome-keyring of the test's own, on its own bus and with its own home.
class KeyringTest : public Test {
 protected:
  struct Run {
    std::string token;
    std::string errors;
  };

  void SetUp() override {
    std::filesystem::create_directory(folder / "home");
    // The shell prints its own process id and then becomes the daemon through exec, which keeps
    // the id, so the number printed is the daemon's. With env -i nothing of the user's own session
    // leaks in.
    session.emplace(
        std::vector<std::string>{"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + folder / "home",
                                 "XDG_RUNTIME_DIR=" + folder / "home", "dbus-run-session", "--", "sh", "-c",
                                 "echo $$ $DBUS_SESSION_BUS_ADDRESS; exec gnome-keyring-daemon --foreground "
                                 "--unlock --components=secrets"},
        "password");
    // Waits for the line's end, as half a line would give a wrong id or address.
    ASSERT_TRUE(Eventually([&] { return session->Output().find('\n') != std::string::npos; }))
        << session->Errors();
    std::istringstream(session->Output()) >> daemon >> bus;
    ASSERT_TRUE(Eventually([&] {
      // GetNameOwner fails until the daemon has claimed its name, which happens some time after
      // the line is printed.
      Process ask({"dbus-send", "--bus=" + bus, "--print-reply", "--dest=org.freedesktop.DBus", "/",
                   "org.freedesktop.DBus.GetNameOwner", "string:org.freedesktop.secrets"});
      return ask.Wait() == 0;
    })) << session->Errors();
  }
  // The session ends its bus when the daemon is gone.
  void TearDown() override {
    // Still 0 if SetUp failed early, and kill with 0 would signal the test's own process group.
    if (daemon <= 0) return;
    // SIGKILL also ends a daemon that a test has stopped, where SIGTERM would stay pending.
    kill(daemon, SIGKILL);
    session->Wait();
  }

  // One run of the game, in a process of its own. Gives the token as it reads at the end.
  Run Play(const std::function<void(Keyring&)>& act = {}, const std::string& data = "data") {
    // Otherwise text still in the buffer would be copied into the child and show up in its output.
    std::fflush(stdout);
    Process game([&] {
      // Set in the child alone, so the test's own environment stays as it is.
      setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
      device::DiskFolder files(folder / data);
      Keyring keyring(files, patience);
      if (act) act(keyring);
      std::fputs(keyring.Read("token").value_or("none").c_str(), stdout);
      // Gives 0 when the token was written out, which becomes the exit status checked below.
      return std::fflush(stdout);
    });
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Errors().find(kSecret), std::string::npos);
    return {game.Output(), game.Errors()};
  }
  static void LogIn(Keyring& keyring) { keyring.Store("token", kSecret); }
  static void LogOut(Keyring& keyring) { keyring.Delete("token"); }

  // Searches the whole scratch folder, the daemon's home included, and passes over its sockets,
  // which can't be read as files.
  void ExpectNoFileHoldsTheSecret() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "")) {
      if (!file.is_regular_file()) continue;
      EXPECT_EQ(FileContents(file.path()).find(kSecret), std::string::npos) << file;
    }
  }

  ScratchFolder folder;
  std::optional<Process> session;
  pid_t daemon = 0;
  std::string bus;
  std::chrono::milliseconds patience = 30s;
};

TEST_F(KeyringTest, ASecretLastsFromRunToRunUntilItIsDeleted) {
  EXPECT_EQ(Play([](Keyring& keyring) { keyring.Store("token", "older"); }).errors, "");
  Play(LogIn);
  EXPECT_EQ(Play().token, kSecret);
  EXPECT_EQ(Play({}, "another-player").token, "none");
  ExpectNoFileHoldsTheSecret();

  // The inner Keyring opens the folder that does have a token, and is destroyed before anyone
  // reads it.
  const auto quitAtOnce = [&](Keyring&) {
    device::DiskFolder files(folder / "data");
    const Keyring unread(files, patience);
  };
  EXPECT_EQ(Play(quitAtOnce, "another-player").errors, "") << "a fetch under way is no stuck keyring";

  std::filesystem::copy(folder / "data", folder / "backup");
  EXPECT_EQ(Play({}, "backup").token, kSecret);
  EXPECT_EQ(Play(LogOut).token, "none");
  // The backup's files were not touched by the logout, so the secret must have gone from the
  // keyring itself.
  EXPECT_EQ(Play({}, "backup").token, "none") << "the keyring still has it";
}

TEST_F(KeyringTest, WithoutAKeyringASecretLastsForTheRunAndALogoutStillHolds) {
  Play(LogIn, "earlier");
  // An address where nothing listens; the real one is kept to bring the keyring back later.
  const std::string liveBus = std::exchange(bus, "unix:path=" + folder / "nothing");
  EXPECT_EQ(Play().errors, "") << "a guest never asks for the keyring";
  const Run run = Play(LogIn);
  EXPECT_EQ(run.token, kSecret);
  EXPECT_NE(run.errors.find("No keyring answers"), std::string::npos);
  EXPECT_EQ(Play().token, "none");
  ExpectNoFileHoldsTheSecret();

  // This logout can't reach the keyring, so it has to be remembered in the data folder and hold
  // once the keyring is back.
  Play(LogOut, "earlier");
  bus = liveBus;
  EXPECT_EQ(Play({}, "earlier").token, "none");
}

TEST_F(KeyringTest, AStuckKeyringHoldsUpNeitherTheStartNorTheEnd) {
  Play(LogIn);
  // A stopped daemon keeps its name on the bus, so calls to it are accepted but get no reply,
  // unlike a missing one. The login comes first because it needs the daemon running.
  kill(daemon, SIGSTOP);
  patience = 20ms;
  const Run run = Play([](Keyring& keyring) {
    if (!keyring.Has("token")) keyring.Store("token", "newer");
  });
  EXPECT_EQ(run.token, "newer");
  // Had the game waited for the bus to give up, the keyring's thread would have been idle by then.
  EXPECT_NE(run.errors.find("still busy"), std::string::npos);
}

}  // namespace
