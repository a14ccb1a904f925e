/*
 * Answers social-network calls from a fixed cast of test people. Login, requests and sharing go
 * through Ask, which shows a sheet and passes `serve` on only after a confirmation; Graph needs no
 * sheet and reaches Get or Delete through Respond. Two things outlast a run: the granted
 * permissions and the ids of deleted requests. Load brings them in, normally during Initialize,
 * and login, logout and deletion each write both back with Save.
 */
#include "app/sandbox/SandboxSocialNetwork.h"

#include <sstream>

#include <fmt/ranges.h>

#include "app/sandbox/Respond.h"
#include "app/sandbox/Sandbox.h"
#include "app/sandbox/SandboxPortrait.h"
#include "app/theme/Theme.h"
#include "framework/core/Json.h"
#include "platform/engine/Random.h"
#include "platform/services/ImageCodec.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using nlohmann::json;
using Result = services::SocialNetwork::Result;

constexpr Outage kOutage{"social", "The social network is unavailable", "The social network did not answer"};
constexpr char kFile[] = "social-network.json";

// People are numbered: the player is 0, and the friends follow.
constexpr int kPlayer = 0;
constexpr const char* kFirstNames[] = {"Tester", "Alice", "Bruno", "Carmen", "Dylan", "Elena", "Felix",
                                       "Grace",  "Hiro",  "Imani", "Jonas",  "Kira",  "Leo"};
// Thirteen names less the player make 12 friends, so valid person numbers run from 0 to 12.
constexpr int kFriendCount = std::size(kFirstNames) - 1;

struct WaitingRequest {
  const char* id;
  int sender;
  const char* kind;
};
// Each sender is an index into kFirstNames. The ids must differ from one another, since a deletion
// is remembered by id alone.
constexpr WaitingRequest kRequests[] = {
    {"9001_1000", 1, "Gift"}, {"9002_1000", 2, "Gift"}, {"9003_1000", 3, "Help"},
    {"9004_1000", 4, "Gift"}, {"9005_1000", 5, "Help"},
};

// The player is "1000" and the last friend "1012".
std::string IdOf(int person) { return std::to_string(1000 + person); }

json RecordOf(int person) {
  const std::string first = kFirstNames[person];
  return {
      {"id", IdOf(person)}, {"first_name", first}, {"last_name", "Sandbox"}, {"name", first + " Sandbox"}};
}

// The doubled braces make an object with the one key "data"; a single pair would make an array of
// two elements.
Result ListOf(const json& records) { return {.body = json{{"data", records}}.dump()}; }

// Here the body is the PNG itself, not JSON as in the other answers.
Result PictureOf(int person) {
  return {.body = Service<services::ImageCodec>()->EncodePng(Portrait(person))};
}

// One text may hold several ids: {"1001,1002", "1003"} gives three. An empty text gives none, but
// "1001,,1002" gives an empty id in the middle, and spaces are kept.
std::vector<std::string> SplitIds(const std::vector<std::string>& texts) {
  std::vector<std::string> ids;
  for (const std::string& text : texts) {
    std::istringstream stream(text);
    for (std::string id; std::getline(stream, id, ',');) ids.push_back(id);
  }
  return ids;
}

// The search starts at 1, so the player's own id counts as a stranger too.
std::string NameOf(const std::string& id) {
  for (int person = 1; person <= kFriendCount; ++person) {
    if (IdOf(person) == id) return kFirstNames[person];
  }
  return "the stranger " + id;
}

// Who a request goes to, by name, so that the player sees that it is the friend they meant.
std::string Recipients(const std::vector<std::string>& ids) {
  constexpr std::size_t kMostNamed = 3;
  if (ids.empty()) return "your test friends";
  if (ids.size() == 1) return "your test friend " + NameOf(ids.front());
  std::vector<std::string> names;
  for (const std::string& id : ids) names.push_back(NameOf(id));
  // Up to three names are written out. Of five, two stay and 5 - 2 = 3 are counted: "Alice, Bruno
  // and 3 more test friends". The count is therefore at least 2, and the plural fits.
  if (names.size() > kMostNamed) {
    const std::size_t others = names.size() - (kMostNamed - 1);
    names.resize(kMostNamed - 1);
    names.push_back(fmt::format("{} more test friends", others));
  }
  const std::string last = names.back();
  names.pop_back();
  return fmt::format("{} and {}", fmt::join(names, ", "), last);
}

// Entries that are not strings are skipped, and a null, which is what a missing key reads as,
// gives an empty list.
std::vector<std::string> TextsOf(const json& list) {
  std::vector<std::string> texts;
  for (const json& item : list) {
    if (item.is_string()) texts.push_back(item);
  }
  return texts;
}

}  // namespace

void SandboxSocialNetwork::Initialize(std::function<void()> done, std::function<void(bool)> onHideGame) {
  onHideGame_ = std::move(onHideGame);
  // `done` gets no result and is called whatever the outcome; IsInitialized tells whether the
  // start succeeded.
  Respond<Result>(
      kOutage, [done](const Result&) { done(); },
      [this] {
        Load();
        Started().socialNetwork = true;
        return Result{};
      });
}

bool SandboxSocialNetwork::IsInitialized() const { return Started().socialNetwork; }

void SandboxSocialNetwork::Ask(SheetContent sheet, Done done, std::function<Result()> serve) {
  if (BehaviourOf(kOutage.service) != Behaviour::Ok)
    sheet.text += "\nThe test network is switched off, so this will fail.";
  // The callback hears false before the sheet opens and true once it is answered, whichever button
  // was pressed, and before `done` can run.
  if (onHideGame_) onHideGame_(false);
  SandboxSheet::Show(sheet, [this, done, serve](bool confirmed) {
    if (onHideGame_) onHideGame_(true);
    // A cancelled sheet is answered at once without Respond, so an outage plays no part in it.
    confirmed ? Respond(kOutage, done, serve) : done({.cancelled = true});
  });
}

void SandboxSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) {
  Ask({.title = "LOG IN",
       .text = "Continue as Tester? The game will see this test account's profile and its test friends.",
       .picture = Sprite(Portrait(kPlayer))},
      std::move(done), [this, permissions] {
        // This runs as part of `serve`, so a cancelled login leaves an earlier token as it was.
        IssueToken(permissions);
        Save();
        return Result{};
      });
}

void SandboxSocialNetwork::LogOut() {
  // Before the start nothing has been loaded, and saving would bring the deleted requests back.
  if (!IsInitialized()) Load();
  // The reset must follow Load, which may have just issued a token from the file, and precede
  // Save, which would otherwise write the login back.
  token_.reset();
  Save();
}

void SandboxSocialNetwork::SendAppRequest(const AppRequest& request, Done done) {
  // The same flat list names the recipients on the sheet and is returned as the result.
  const std::vector<std::string> ids = SplitIds(request.to);
  Ask({.title = request.title.empty() ? "INVITE" : request.title,
       .text = fmt::format("\"{}\"\nSend this to {}?", request.message, Recipients(ids)),
       .picture = Art{"mail"}},
      std::move(done), [ids] { return Result{.recipients = ids}; });
}

void SandboxSocialNetwork::ShareLink(const std::string& url, Done done) {
  const auto link = [url](Object& area) {
    theme::Caption(theme::Well(area, "Link", Fill(0, 0, 0, 8)), "Url", url, 21, Fill(12, 4, 12, 4));
  };
  Ask({.title = "SHARE",
       .text = "Share this link with your test friends?",
       .picture = Art{"friends"},
       .extra = link,
       .extraHeight = 60},
      std::move(done), [] { return Result{}; });
}

void SandboxSocialNetwork::Graph(Method method, const std::string& pathAndQuery, Done done) {
  // The login is checked when the call is made, so a logout while the answer is pending does not
  // change it. The query is dropped: "/me/friends?limit=5" becomes "/me/friends", and a path
  // without "?" stays whole.
  Respond(kOutage, std::move(done),
          [this, method, loggedIn = IsLoggedIn(), path = pathAndQuery.substr(0, pathAndQuery.find('?'))] {
            if (!loggedIn) return Result{"An access token is required"};
            return method == Method::Get ? Get(path) : Delete(path);
          });
}

Result SandboxSocialNetwork::Get(const std::string& path) const {
  if (path == "/me") return {.body = RecordOf(kPlayer).dump()};
  if (path == "/me/picture") return PictureOf(kPlayer);

  json records = json::array();
  if (path == "/me/invitable_friends") return ListOf(records);
  if (path == "/me/apprequests") {
    for (const auto& [id, sender, kind] : kRequests) {
      if (!deleted_.contains(id)) records.push_back({{"id", id}, {"from", RecordOf(sender)}, {"data", kind}});
    }
    return ListOf(records);
  }
  // One loop serves both the pictures and the friend list. "/1003/picture" returns at the third
  // friend and drops the records gathered so far; any other path runs to the end, where all but
  // "/me/friends" is unknown.
  for (int person = 1; person <= kFriendCount; ++person) {
    if (path == "/" + IdOf(person) + "/picture") return PictureOf(person);
    records.push_back(RecordOf(person));
  }
  return path == "/me/friends" ? ListOf(records) : Result{"Unknown path " + path};
}

Result SandboxSocialNetwork::Delete(const std::string& requestId) {
  const bool isNew = deleted_.insert(requestId).second;
  // A deletion that would not last must not be confirmed, or the gift could be collected again.
  if (!Save()) {
    // Only an id that this call added is taken back; one deleted earlier stays deleted.
    if (isNew) deleted_.erase(requestId);
    return {"The request could not be deleted"};
  }
  return {.body = json{{"request", requestId}}.dump()};
}

void SandboxSocialNetwork::IssueToken(std::vector<std::string> permissions) {
  // The token string is new at each call, so only the permissions are worth saving.
  token_ = {IdOf(kPlayer), "sandbox-" + NewGuid(), std::move(permissions)};
}

void SandboxSocialNetwork::Load() {
  auto state = ReadJsonObject(DataFolder(), kFile);
  if (!state) return;
  // A missing "granted" means logged out, while an empty array is still a login, only without
  // permissions.
  if ((*state)["granted"].is_array()) IssueToken(TextsOf((*state)["granted"]));
  for (std::string& id : TextsOf((*state)["deleted"])) deleted_.insert(std::move(id));
}

bool SandboxSocialNetwork::Save() const {
  json state{{"deleted", deleted_}};
  // The key is left out when there is no token, which is how Load recognises a logout.
  if (token_) state["granted"] = token_->permissions;
  if (DataFolder().Write(kFile, state.dump())) return true;
  LogWarning("Could not write {}", kFile);
  return false;
}

}  // namespace sandbox
