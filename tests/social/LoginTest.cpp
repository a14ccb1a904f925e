/*
 * Follows the player's login from the dialog through the stored token, profile, friends and
 * pictures to logout and restart. Start or Begin brings up the game, LogIn or BeginLoggedIn goes
 * through the dialog, and the tests then look at what the lobby shows and at what is left in the
 * preferences, the credential store and the data folder. The token may be in the credential store
 * and nowhere else. Answers, services and files are scripted before the step that reads them.
 */
#include <algorithm>

#include "framework/core/Pictures.h"
#include "platform/services/ImageCodec.h"
#include "tests/social/SocialTest.h"

namespace testing {
namespace {

using namespace Dervanto;

class LoginTest : public SocialTest {
 protected:
  // A photo is a sprite whose content is a bitmap; what a guest sees has another kind of content.
  // This tells them apart without comparing pixels.
  bool ShowsPhoto() {
    return std::holds_alternative<Bitmap>(
        driver().Find("Profile/Avatar")->Get<Image>()->sprite.data().content);
  }
};

TEST_F(LoginTest, TheFirstLoginPaysOnceAndEachShowsThePlayer) {
  Start();
  CloseDialogs();
  const auto before = Coins();
  TapAndWait("GiftsButton");
  EXPECT_TRUE(Has("AwardLine"));
  Tap("Login");
  // The game stands still while the login is open. The failing logins further down check that it
  // runs again afterwards.
  EXPECT_EQ(TimeScale(), 0);
  // The coins are saved before the token, so a kill in between can't leave a player logged in and unpaid.
  int paid = 0;
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    if (!changes.contains("facebook_login_count")) return;
    ++paid;
    EXPECT_FALSE(secrets->Has("facebook_token"));
    // The count is the bonus's mark: the first is saved with the coins, or a kill between the two loses them.
    EXPECT_TRUE(changes.contains("currency_lowBits"));
  };
  TapAndWait("Confirm");
  host.preferences.onCommit = nullptr;
  // Without this count the expectations inside the hook could pass by never running.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Dialogs(), Names{"FacebookLoginCompleteDialog"});
  CloseDialogs();
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(Text("DisplayName"), "Tester");
  EXPECT_TRUE(ShowsPhoto());
  EXPECT_EQ(Text("GiftsBadge"), "6");
  EXPECT_EQ(FacebookManager::GetFriendCount(), 12);

  LogOut();
  EXPECT_EQ(Text("DisplayName"), "Guest");
  EXPECT_FALSE(ShowsPhoto());
  EXPECT_FALSE(Has("GiftsBadge"));
  EXPECT_FALSE(secrets->Has("facebook_token"));

  TapAndWait("GiftsButton");
  EXPECT_FALSE(Has("AwardLine"));
  CloseDialogs();
  LogIn();
  // The count goes on to 2 but the balance stays: the bonus belongs to the first login, not to the
  // first in a session.
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(Prefs().GetInt("facebook_login_count"), 2);
}

TEST_F(LoginTest, TheLoginOutlastsARestartAndItsTokenIsOnlyInTheCredentialStore) {
  BeginLoggedIn();
  EXPECT_EQ(std::ranges::count(network->paths, "/1001/picture"), 1);
  const std::string token = secrets->Read("facebook_token").value();
  // One of the twelve stored pictures is spoiled, so eleven load from disk after the restart. The
  // twelfth has to be fetched again and its file replaced with one that can be decoded.
  host.data.files["1002.png"] = "damaged";
  Restart();

  EXPECT_EQ(Text("DisplayName"), "Tester");
  EXPECT_TRUE(ShowsPhoto());
  EXPECT_EQ(Text("GiftsBadge"), "6");
  EXPECT_EQ(log.Count("LoadFacebookImageFromDisk Success"), 11);
  EXPECT_TRUE(Service<services::ImageCodec>()->Decode(host.data.files["1002.png"]));

  EXPECT_FALSE(log.Saw(token));
  EXPECT_FALSE(Prefs().HasKey("facebook_token"));
  // The token is looked for in the bytes of all data files, which also finds it in a file that
  // nobody thought of.
  for (const auto& [name, bytes] : host.data.files) EXPECT_EQ(bytes.find(token), bytes.npos) << name;
}

TEST_F(LoginTest, ALoggedOutPlayerIsAGuestEverywhereUntilTheNextLogin) {
  BeginLoggedIn();
  // The lobby's label follows what is pushed; the profile reads what is stored.
  const auto names = [&] {
    Names shown{Text("DisplayName")};
    Open("PlayerProfileDialog");
    shown.push_back(Text("Nickname"));
    CloseDialogs();
    return shown;
  };
  EXPECT_EQ(names(), Names(2, "Tester"));
  LogOut();
  EXPECT_EQ(names(), Names(2, "Guest"));
  Restart();
  EXPECT_EQ(names(), Names(2, "Guest"));
  EXPECT_FALSE(ShowsPhoto());

  // A record kept by an older version holds the profile's name after a logout.
  Prefs().SetString("display_name", "Tester");
  // The planted name has to be stored before the restart, or there would be nothing for the start
  // to ignore.
  Prefs().Flush();
  Restart();
  EXPECT_EQ(names(), Names(2, "Guest"));

  LogIn();
  EXPECT_EQ(names(), Names(2, "Tester"));
}

TEST_F(LoginTest, NoFriendsIdReachesAFileButItsOwnPicture) {
  BeginLoggedIn();
  const Sprite picture = Manager().FriendImages.at("1001");
  const auto filesBefore = host.data.files;
  log.Allow("unusable social network id");
  // An id becomes a file name, so these are paths, names of the game's own files and ids of
  // excessive length. The explicit length 5 keeps the null character, which would otherwise end
  // the string at "1001". The 201 digits show that being a number is not enough.
  const std::string hostile[] = {"",
                                 "/",
                                 "..",
                                 "../prefs",
                                 "a/b",
                                 "prefs.db",
                                 "prefs",
                                 "keyring-items",
                                 "FacebookProfilePic",
                                 "social-network",
                                 "1001.png",
                                 std::string("1001\0", 5),
                                 std::string(201, '1'),
                                 std::string(300, 'a')};
  for (const std::string& id : hostile) {
    SCOPED_TRACE(id.substr(0, 20));
    // The entry is removed first, so that the checks below can't be answered by a picture left in
    // memory.
    Manager().FriendImages.erase(id);
    Manager().StoreFacebookImageToDisk(id, picture);
    EXPECT_FALSE(Manager().LoadFacebookImageFromDisk(id));
    EXPECT_FALSE(FacebookManager::IsFriendImageCached(id));
    EXPECT_EQ(FacebookManager::GetFriendImageDiskPath(id), "");
  }
  // Comparing the complete folder catches a write to an unexpected place as well as an overwritten
  // file.
  EXPECT_EQ(host.data.files, filesBefore);

  // The network's ids keep their files where they have always been.
  EXPECT_EQ(FacebookManager::GetFriendImageDiskPath("1001"), PathInDataFolder("1001.png"));
  EXPECT_TRUE(Manager().LoadFacebookImageFromDisk("1001"));
}

TEST_F(LoginTest, ALoginThatDoesNotSucceedStoresNothingAndTheGameGoesOn) {
  // Three ways to end without a login: the player cancels, the service fails, or it never answers.
  // The waits of 4 outlast the silent one. The last two already fail at the start, hence two
  // initialization failures in the log, and in all three the bonus stays open because no count is
  // stored.
  const struct {
    std::string behaviour, button, logged;
  } cases[] = {{"ok", "Cancel", "Login Canceled True"},
               {"fail", "Confirm", "The social network is unavailable"},
               {"silent", "Confirm", "The social network did not answer"}};
  for (const auto& [behaviour, button, logged] : cases) {
    SCOPED_TRACE(behaviour);
    host.data.files["services.json"] = R"({"social":")" + behaviour + "\"}";
    Start(4);
    CloseDialogs();
    TapAndWait("GiftsButton");
    Tap("Login");
    TapAndWait(button, 4);
    EXPECT_TRUE(log.Saw(logged));
    EXPECT_EQ(Dialogs(), Names{"FacebookLoginDialog"});
    EXPECT_FALSE(FacebookManager::IsLoggedIn());
    EXPECT_FALSE(Prefs().HasKey("facebook_login_count"));
    EXPECT_EQ(TimeScale(), 1);
  }
  EXPECT_EQ(log.Count("Failure to initialize facebook"), 2);
}

TEST_F(LoginTest, AFailedProfileFetchLogsOut) {
  Begin();
  network->answers["/me"] = {.error = "Expired"};
  log.Allow("Expired");
  log.Allow("An access token is required");
  LogIn();
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
  EXPECT_FALSE(Prefs().HasKey("facebook_id"));
}

TEST_F(LoginTest, UnsafeIdsWrongTypesAndBrokenPicturesAreSkipped) {
  Begin();
  network->answers["/me"] = {.body = R"({"id":"1000","first_name":7,"name":"<b>Pat</b>"})"};
  network->answers["/me/picture"] = network->answers["/1002/picture"] = {.body = "no picture"};
  // Of the seven entries two have a usable id and become friends. The wrong type of first_name
  // does not cost 1001 its place.
  network->answers["/me/friends"] = {.body = R"({"data":[
      {"id":"../prefs"}, {"id":"me/feed?x"}, {"id":5}, {}, null, {"id":"1001","first_name":[]}, {"id":"1002"}]})"};
  network->answers["/me/apprequests"] = {.body = R"({"data":[
      {"id":"me/permissions","from":{"id":"1001","name":"A"},"data":"Gift"},
      {"id":"default","from":{"id":"1001","name":"A"},"data":"Gift"},
      {"id":"1","from":{"id":"../x","name":"B"},"data":"Gift"},
      {"id":"2","from":"1001","data":"Gift"},
      {"id":"3","from":{"id":"1001"},"data":"Gift"},
      {"id":"4","from":{"id":"1001","name":"C"},"data":"Invite"},
      {"id":"5","from":{"id":"1001","name":"D"},"data":"Credits"}]})"};
  LogIn();
  TapAndWait("GiftsButton");

  // Request 5 alone passes: the others fail by their own id, by the sender's id, by a missing
  // sender object or name, or by a kind that is not handled.
  EXPECT_EQ(Column("GiftList", "Name"), Names{"D"});
  EXPECT_EQ(Text("DisplayName"), "Guest");
  EXPECT_EQ(FacebookManager::GetFriendCount(), 2);
  EXPECT_TRUE(log.Saw("unusable social network id"));
  EXPECT_TRUE(log.Saw("Error getting profile photo"));
  EXPECT_TRUE(log.Saw("LoadFriendImg: No Texture returned"));
  // Ids are also put into request paths, so no path may appear that was not scripted, apart from
  // the one picture.
  for (const std::string& path : network->paths) {
    EXPECT_TRUE(network->answers.contains(path) || path == "/1001/picture") << path;
  }
  EXPECT_TRUE(host.data.Exists("1001.png"));
  EXPECT_FALSE(host.data.Exists("1002.png"));

  log.Allow("malformed answer");
  // An answer that can't be used must leave the two known friends in place rather than empty the
  // list.
  for (const char* body : {"", "[1", R"({"data":"none"})"}) {
    network->answers["/me/friends"] = {.body = body};
    Manager().GetGameFriends();
    Step(2);
    EXPECT_EQ(Manager().Friends.size(), 2u) << body;
  }
}

}  // namespace
}  // namespace testing
