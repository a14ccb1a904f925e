// The whole game with the test network, whose answers a test can watch, replace and hold back.
#pragma once

#include <map>

#include "app/sandbox/SandboxSocialNetwork.h"
#include "framework/core/PrefsX.h"
#include "social/network/FacebookManager.h"
#include "tests/support/GameTest.h"

namespace testing {

class ScriptedNetwork : public sandbox::SandboxSocialNetwork {
 public:
  void Graph(Method method, const std::string& pathAndQuery, Done done) override {
    const std::string path = pathAndQuery.substr(0, pathAndQuery.find('?'));
    paths.push_back(path);
    if (!answers.contains(path)) return SandboxSocialNetwork::Graph(method, pathAndQuery, done);
    engine::Post([done, answer = answers.at(path)] { done(answer); }, delay);
  }
  void SendAppRequest(const AppRequest& request, Done done) override {
    sent.push_back(request.data + " to " + (request.to.empty() ? "anyone" : request.to.front()));
    SandboxSocialNetwork::SendAppRequest(request, done);
  }

  std::map<std::string, Result> answers;  // By path, in place of the test network's own,
  double delay = 0;                       // after this many seconds.
  std::vector<std::string> paths;
  std::vector<std::string> sent;  // Such as "Gift to 1001,1002".
};

class SocialTest : public GameTest {
 protected:
  // `network` serves until the next restart.
  void Begin() {
    Start();
    CloseDialogs();
    network = std::make_shared<ScriptedNetwork>();
    engine::Provide<services::SocialNetwork>(network);
    network->Initialize([] {}, {});
    Step(2);
  }

  void LogIn() {
    TapAndWait("Settings");
    Tap("Login");
    TapAndWait("Confirm");
    CloseDialogs();
  }

  void BeginLoggedIn() {
    Begin();
    LogIn();
  }

  void LogOut() {
    TapAndWait("Settings");
    Tap("Account");
    TapAndWait("Logout");
  }

  void OpenFromHome(std::string_view tile) {
    if (Screen() != "Home") TapAndWait("HomeButton");
    CloseDialogs();
    TapAndWait(tile);
  }

  // The texts of the objects of that name in a list, in order, whether or not they are scrolled into view.
  Names Column(std::string_view list, std::string_view name) {
    Names texts;
    for (const auto* label : driver().Find(list)->GetAllInChildren<engine::Label>()) {
      const engine::Object& object = label->object();
      if (object.name == name || object.parent()->name == name) texts.push_back(label->text());
    }
    return texts;
  }

  static Dervanto::FacebookManager& Manager() { return *Dervanto::FacebookManager::Instance(); }
  static Names StoredTexts(std::string_view key) { return Dervanto::PrefsX::GetStringArray(key); }

  std::shared_ptr<ScriptedNetwork> network;
};

}  // namespace testing
