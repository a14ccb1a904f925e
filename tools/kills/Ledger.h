// One player's accounts, kept outside the game from the journals of its lives. A payment is a rise of the
// stored balance, put down to the errand under way; the game's own marks of what it has paid are not trusted.
// The outcomes on the screen as a life is killed are kept too: while the store holds their round, the lives
// that follow must show them again before they change that round. Every check throws Failure.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Preferences.h"
#include "tools/kills/Errands.h"
#include "tools/stress/Outcomes.h"

namespace tools {

// What the run has exercised.
struct Tally {
  std::map<std::string_view, int> killsByErrand;
  std::map<std::string_view, int> paymentsByErrand;
  int killsInCommitThatLasted = 0;
  int killsInCommitThatDidNot = 0;
  // Lives that began on a store damaged where nothing is lost, and the kills that fell while it was mended.
  int mendings = 0;
  int killsInMending = 0;
};

class Ledger {
 public:
  explicit Ledger(Tally& tally);

  // `found` is what the store held afterwards. It must be what the last commit left, or the whole of one that
  // had begun.
  void EnterLife(std::string_view journal, const engine::PreferenceMap& found, bool killed);
  // After a life that collected all there was and quit in good order: each certain reward that was offered
  // must have been paid in full, and nothing may be left over for the next run. A reward that comes once to
  // each player is offered only after some sessions, so it is looked for at the end of the player's last day.
  void CloseDay(bool bought, bool lastDay);

 private:
  struct State {
    std::size_t digest;
    std::int64_t coins;  // Negative before the player's record is made.
    // Owed and not yet paid. A reward counts as paid once it is owed, so the start that settles it gains
    // none.
    std::int64_t owed = 0;
    std::string dialog;  // On top as it was made.
    // The carried-over keys that the commit changes, and those of them that it deletes.
    std::vector<std::string> carried;
    std::set<std::string, std::less<>> forgotten;
  };
  struct Paid {
    int payments = 0;
    std::int64_t coins = 0;
  };

  void Begin(std::string_view errandName);
  void Commit(const State& next);
  // Which errand a commit pays for: the one under way, unless the commit settles what an earlier life left.
  const Errand* Payee(const State& next);
  void NoteLeftOver(const engine::PreferenceMap& found);
  // The journal's "show", "hide" and "unrecorded" lines.
  void See(std::string_view kind, std::string_view outcome);
  // Before a commit that changes those carried-over keys.
  void ExpectShownBefore(const std::vector<std::string>& carried) const;

  Tally& tally_;
  State saved_;
  const Errand* errand_ = nullptr;
  // The errand that bought last, which a purchase that the shop delivers again pays for.
  const Errand* buyer_ = nullptr;
  void ForgetShownOf(const std::vector<std::string>& carried);
  // What the life's screen shows, as its journal goes.
  Outcomes shown_;
  // Shown as an earlier life was killed, with the errand that it was on, and not shown again since.
  std::map<std::pair<std::string, std::string>, const Errand*> owedSights_;
  std::map<const Errand*, Paid> paid_;
  // What each carried-over key that the store holds was left by, and which of them this life has changed.
  std::map<std::string, const Errand*, std::less<>> leftBy_;
  std::set<std::string, std::less<>> changedInLife_;
};

}  // namespace tools
