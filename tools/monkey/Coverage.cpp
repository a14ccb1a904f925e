/*
 * Counts what a run has met and turns the counts into the closing report. A name present with 0
 * means "known but not met", and the report rests on that: Section prints the names above 0,
 * Missed those still at 0. Look supplies the zeros for dialogs, while `presses` is filled from
 * outside by the code that chooses controls.
 */
#include "tools/monkey/Coverage.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace tools {
namespace {

constexpr std::size_t kLongestComplaint = 70;

// Nothing that a player does opens these, so they are not missed.
constexpr std::string_view kDormantDialogs[] = {"AchievementToastDialog",
                                                "AddFriendDialog",
                                                "AdminDialog",
                                                "FreeSpinsCompleteDialog",
                                                "LastChanceOfferDialog",
                                                "LevelUpDialog",
                                                "LoginDialog",
                                                "MailDialog",
                                                "NewPlayerOfferDialog",
                                                "PlayerAvatarDialog",
                                                "RegisterDialog",
                                                "SpecialOfferDialog",
                                                "ToastNotification",
                                                "VentrikEventTestDialog",
                                                "WalletDisconnectConfirmationDialog"};

// The number after the title is that of different names met, not the sum of their counts: {"tap":
// 5, "drag": 0} is headed by 1 and lists "tap 5".
std::string Section(std::string_view title, const Coverage::Counts& counts,
                    std::string_view separator = ", ") {
  std::vector<std::string> met;
  for (const auto& [name, count] : counts) {
    if (count > 0) met.push_back(fmt::format("{} {}", name, count));
  }
  return fmt::format("{} ({}):\n  {}\n", title, met.size(), fmt::join(met, separator));
}

// The total takes in every name in the map, met or not, so a name that was never entered is
// neither listed nor counted.
std::string Missed(std::string_view title, const Coverage::Counts& counts) {
  std::vector<std::string> missed;
  for (const auto& [name, count] : counts) {
    if (count == 0) missed.push_back(name);
  }
  return fmt::format("{} ({} of {}):\n  {}\n", title, missed.size(), counts.size(), fmt::join(missed, ", "));
}

}  // namespace

void Coverage::Look(const Driver& driver) {
  // The templates are entered at the first look, since they come from the driver. Later looks must
  // not do it again, as that would set the counts back to 0.
  if (dialogs_.empty()) {
    for (const std::string& name : driver.DialogTemplates()) {
      if (std::ranges::count(kDormantDialogs, name) == 0) dialogs_[name] = 0;
    }
  }
  if (const std::string screen = driver.Screen(); !screen.empty()) ++screens_[screen];
  // A dialog that stays open counts again at each look. A dormant one that turns up after all is
  // entered here, and so is reported as met.
  for (const std::string& dialog : driver.Dialogs()) ++dialogs_[dialog];
}

void Coverage::CountComplaint(std::string_view text) {
  // Without the digits, "Took 15 ms" and "Took 230 ms" share one entry. They go before the cut, so
  // that the length of a number doesn't shift where the text ends. The colon sets off the count
  // that Section appends.
  ++complaints_[WithoutDigits(text).substr(0, kLongestComplaint) + ":"];
}

std::string Coverage::Report() const {
  return Section("Actions", actions) + Section("Screens", screens_) + Section("Dialogs", dialogs_) +
         Missed("Dialogs never met", dialogs_) + Missed("Kinds of control seen and never pressed", presses) +
         Section("Warnings and errors", complaints_, "\n  ");
}

std::string WithoutDigits(std::string_view text) {
  std::string result(text);
  std::erase_if(result, [](char c) { return c >= '0' && c <= '9'; });
  return result;
}

}  // namespace tools
