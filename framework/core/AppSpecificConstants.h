// The game's configuration, in two layers. Nothing is looked up dynamically: a reader gets the value of the
// layer that it names. Fixed values are constants; settings of the deployment are functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Deployment.h"

namespace Dervanto {

// What the maker's casino games share.
struct DefaultAppSpecificConstants {
  // Preference keys.
  static constexpr char PreferenceCurrencyName[] = "currency";
  // The text is the name under which a value is stored, so changing one leaves values saved under
  // the old text unread. The C++ name may change freely.
  static constexpr char PreferenceUserIdName[] = "user_id";
  static constexpr char PreferenceSupportIdName[] = "support_id";
  static constexpr char PreferenceSessionName[] = "session";
  static constexpr char PreferenceXpName[] = "xp";
  static constexpr char PreferenceXpLevelName[] = "xp_level";
  static constexpr char PreferenceGameMusicName[] = "game_music";
  static constexpr char PreferenceGameSoundName[] = "game_sound";
  static constexpr char PreferenceUsernameName[] = "username";
  static constexpr char PreferencePlayerCreationTime[] = "player_creation_time";
  static constexpr char PreferenceFacebookId[] = "facebook_id";
  static constexpr char PreferenceFacebookToken[] = "facebook_token";
  static constexpr char PreferenceFacebookLoginCount[] = "facebook_login_count";
  static constexpr char PreferenceFacebookGameFriendCount[] = "facebook_game_friend_count";
  static constexpr char PreferenceFacebookRequestsToDelete[] = "facebook_requests_to_delete";
  static constexpr char PreferenceTosFirstDate[] = "tos_first_date";
  static constexpr char PreferenceTosCurrentDate[] = "tos_current_date";
  static constexpr char PreferenceTosCurrentVersion[] = "tos_current_version";
  static constexpr char PreferenceVideoPokerBetName[] = "video_poker_bet";
  static constexpr char PreferenceVideoPokerCardBackStyle[] = "video_poker_card_back";
  static constexpr char PreferenceVideoPokerBackgroundColorName[] = "video_poker_background_color";
  static constexpr char PreferenceVideoPokerDealSpeedName[] = "video_poker_deal_speed";
  static constexpr char PreferenceVideoPokerDoubleUpGameOnName[] = "video_poker_double_up_game_on";
  static constexpr char PreferenceVideoPokerHandCountName[] = "video_poker_hand_count";
  static constexpr char PreferenceCardFrontStyleName[] = "card_front_style";
  static constexpr char PreferenceKenoPickStyleName[] = "keno_pick_style";
  static constexpr char SentHelpMessagesListKey[] = "sent_help_messages";
  static constexpr char SentGiftMessagesListKey[] = "sent_gift_messages";
  // The array has static storage, so a string_view of it stays valid for the whole run.
  // RegisterDueTime needs that of the keys it is given, since it keeps the view and not a copy.
  static constexpr char DealCountdownTimerKey[] = "new_player_deal_time";
  static constexpr char StatKenoBiggestWinName[] = "keno_biggest_win";
  static constexpr char StatKenoMostConsecutiveWinsName[] = "keno_most_consecutive_wins";
  static constexpr char StatKenoRoundsPlayedName[] = "keno_rounds_played";
  static constexpr char StatKenoTotalWinsName[] = "keno_total_wins";
  static constexpr char StatKenoConsecutiveWinsName[] = "keno_consecutive_wins";

  // Names and texts.
  static constexpr char GameCurrencyName[] = "coin";
  // Coins.cpp reads this and GameCurrencyName through DefaultAppSpecificConstants. Hiding either
  // in AppSpecificConstants would therefore not move the balance, while changing it here would
  // look for the coins in another place.
  static constexpr char DefaultInventoryName[] = "currency";
  static constexpr char GiftRequestKey[] = "Gift";
  static constexpr char HelpRequestKey[] = "Help";
  static constexpr char DefaultVideoPokerGame[] = "JacksOrBetterVideoPoker";
  static constexpr char VideoPokerDefaultBackStyle[] = "Back_5";
  static constexpr char DefaultCardFrontStyle[] = "Modern";
  // A text, so only equality with another version means anything: the order of strings does not
  // follow the calendar.
  static constexpr char TosVersion[] = "5/3/22";
  static constexpr char ChatGameName[] = "Roulette";
  static constexpr char GlobalChatChannel[] = "Public";
  static constexpr char LocalChatChannel[] = "";
  static constexpr char WelcomeMessage[] = "Welcome to\nBlackjack!!";
  static constexpr char ShareEmailTitle[] = "You Love Vegas, right? Come play the Blackjack with me! ";
  static constexpr char NotificationChannelName[] = "Zorbel Casino Channel";
  static constexpr char RatingsSummaryPrePromptText[] =
      "Help us provide the best blackjack experience by choosing a star rating below:";

  // Reminders, and the seconds of absence after which the four that invite the player back are sent.
  static constexpr char HourlyBonusNotificationMessage[] = "Hourly Bonus Ready";
  static constexpr char HourlyBonusNotificationTitle[] = "Collect your free video poker bonus now!";
  static constexpr char DailyBonusNotificationMessage[] = "Daily Bonus Ready";
  static constexpr char DailyBonusNotificationTitle[] = "Collect your free video poker bonus now!";
  static constexpr char FirstBonusNotificationMessage[] = "Play deuces wild now and get a free bonus!";
  static constexpr char SecondBonusNotificationMessage[] = "Play deuces wild now and get a free bonus!";
  static constexpr char ThirdBonusNotificationMessage[] = "Play deuces wild now and get a free bonus!";
  static constexpr char FourthBonusNotificationMessage[] = "Play deuces wild now and get a free bonus!";
  static constexpr char FirstBonusNotificationTitle[] = "Daily Bonus!";
  static constexpr char SecondBonusNotificationTitle[] = "Daily Bonus!";
  static constexpr char ThirdBonusNotificationTitle[] = "Daily Bonus!";
  static constexpr char FourthBonusNotificationTitle[] = "Daily Bonus!";
  // 86000 seconds are 23 h 53 min 20 s, which is 400 seconds short of a full day of 86400.
  static constexpr int FirstDefaultNotificaitonTime = 86000;
  // Three days: 3 * 86400.
  static constexpr int SecondDefaultNotificaitonTime = 259200;
  // Seven days: 7 * 86400.
  static constexpr int ThirdDefaultNotificaitonTime = 604800;
  // Fourteen days: 14 * 86400. In milliseconds this still fits a 32-bit int (1209600000 of at most
  // 2147483647), but 25 days, or 2160000000, would not, so a longer delay needs a wider type
  // wherever it is converted.
  static constexpr int FourthDefaultNotificaitonTime = 1209600;

  // Amounts in coins, times in seconds, and the defaults of the games. A dollar is BET_AMOUNT_MULTIPLIER
  // coins.
  static constexpr int BET_AMOUNT_MULTIPLIER = 100;
  // One dollar, as CoinsInDollars reckons it: 100 / 100 = 1.0.
  static constexpr int VideoPokerDefaultBet = 100;
  static constexpr int VideoPokerDefaultHandCount = 1;
  static constexpr int VideoPokerDefaultDealSpeed = 1;
  // Color has to remain a literal type, with a constructor usable at compile time, or this line no
  // longer compiles. 0.549 is about 140 / 255.
  static constexpr Color VideoPokerDefaultBackgroundColor{0, 0.549f, 0, 1};
  static constexpr int KENO_BONUS_SPIN_QUANTITY = 10;
  static constexpr int XPLevelCap = 1;
  static constexpr int MaxXPAwardedPerRound = 5000;
  // AppSpecificConstants hides this with 2000, so 500 is what a reader gets only by naming this
  // base layer.
  static constexpr int AppStartingCurrency = 500;
  static constexpr int AppWelcomeAward = 500;
  static constexpr int AppReviewAward = 2000;
  static constexpr int FirstTimeLoginBonus = 2000;
  static constexpr std::int64_t DailyGiftAmount = 2000;
  static constexpr std::int64_t VideoBonusAmount = 20;
  // HourlyBonusMostCoins is computed from this value, 2 * 5000 = 10000. The game's own, smaller
  // amount has no part in it, because constants are bound where they are written and not
  // overridden as virtual functions are.
  static constexpr int HourlyBonusAmount = 5000;
  // The most that one collect of the hourly bonus can owe: the larger amount, doubled.
  static constexpr std::int64_t HourlyBonusMostCoins = 2 * HourlyBonusAmount;
  // Two hours, 2 * 3600 seconds, although the name speaks of an hour.
  static constexpr std::int64_t HourlyBonusTime = 7200;
  // One day, as are the next two. They are separate constants, so changing one leaves the others
  // at 86400.
  static constexpr std::int64_t SpeedUpCoolDownTime = 86400;
  static constexpr std::int64_t DailyBonusInterval = 86400;
  static constexpr std::int64_t DailyBonusExpirationInterval = 86400;
  // The product with DailyBonusMostFriends is 100 * 100 = 10000. Raising either one raises it, so
  // look at both together wherever a stored result is checked against a bound.
  static constexpr std::int64_t DailyBonusFriendMultiplier = 100;
  static constexpr std::int64_t DailyBonusLoyaltyMultiplier = 100;
  // The most friends that the social network's count holds: a bound of a stored daily result.
  static constexpr std::int64_t DailyBonusMostFriends = 100;
  // Thirty minutes: 30 * 60 seconds.
  static constexpr std::int64_t NewPlayerDealTime = 1800;
  static constexpr float LongPressTime = 1.5f;
  static constexpr std::int64_t MaxPiggyBankCoins = 10;
  static constexpr int PiggyBankFullBonus = 5000;
  // Half of PiggyBankFullBonus, 5000 / 2, but written out rather than computed, so a change to the
  // full bonus does not carry over.
  static constexpr std::int64_t PiggyBankHalfBonus = 2500;
  // Equal to PiggyBankFullBonus now, yet not derived from it. A full bonus raised above 5000 would
  // exceed this maximum unless both are changed.
  static constexpr int MaxPiggyBankReward = 5000;

  // The sessions and days from which prompts, offers and advertisements appear.
  static constexpr int MIN_RATING_SESSION = 3;
  static constexpr bool CAN_SHOW_STARTUP_OFFER_AND_AD = true;
  static constexpr int MIN_AD_SESSION_COUNT = 4;
  static constexpr int MIN_AD_DAY_COUNT = 3;
  static constexpr int MIN_HOMESCREEN_VIDEO_AD_DAY_COUNT = 14;
  // Read as inclusive bounds, sessions 1 to 6 are the window of this offer and 7 to 20 that of the
  // special offer, so the two meet without a gap or an overlap. To keep it so, move
  // FIRST_TIME_OFFER_MAX_SESSION and SPECIAL_OFFER_MIN_SESSION together, the second one above the
  // first.
  static constexpr int FIRST_TIME_OFFER_MIN_SESSION = 1;
  static constexpr int FIRST_TIME_OFFER_MAX_SESSION = 6;
  // Counted in days, not in sessions as the offers around it are. A player with several sessions a
  // day, or with few, can thus be inside this window and inside either of the session windows at
  // once.
  static constexpr int LAST_CHANCE_OFFER_MIN_DAY = 3;
  static constexpr int LAST_CHANCE_OFFER_MAX_DAY = 5;
  static constexpr int SPECIAL_OFFER_MIN_SESSION = 7;
  static constexpr int SPECIAL_OFFER_MAX_SESSION = 20;
  static constexpr int SPECIAL_OFFER_TIMES_SHOWN_PER_SESSION = 3;
  static constexpr int DOUBLE_DAILY_BONUS_MIN_DAY = 3;

  // Features.
  static constexpr bool ENABLE_DAILYDASH = true;
  // These switches are fixed at compile time, so they can be used in if constexpr, and a change
  // takes effect only in code that has been rebuilt with it.
  static constexpr bool ENABLE_PIGGYBANK = true;
  static constexpr bool ENABLE_VIP = true;
  static constexpr bool ENABLE_FRENCH = true;
  static constexpr bool ENABLE_ACHIEVEMENTS = true;
  static constexpr bool ENABLE_CHAT = true;
  static constexpr bool ENABLE_LEADERBOARD = true;
  static constexpr bool ENABLE_STAMPS = true;

  // The maker's other table games.
  static constexpr int DefaultDeckCount = 1;
  static constexpr bool DefaultEnableHints = false;
  static constexpr bool DefaultSideBet = false;
  static constexpr bool DefaultSoftSeventeen = false;
  static constexpr bool DefaultEnableInsurance = false;
  static constexpr bool DefaultShowCardTotals = false;
  static constexpr bool DefaultEnableCardCounting = false;
  static constexpr int DefaultTableStyle = 0;
  static constexpr int DefaultWheelStyle = 0;
  static constexpr int DefaultRotorStyle = 0;

  // Advertisement placements.
  static constexpr char VUNGLE_DOUBLE_DAILY_BONUS[] = "Double_Daily_Bonus";
  // Identifiers rather than texts for the player: upper and lower case and the underscores are
  // part of them.
  static constexpr char VUNGLE_MORE_GAMES[] = "More_Games";
  static constexpr char VUNGLE_LOBBY_WATCH_ANOTHER[] = "Lobby_Watch_Another";
  static constexpr char VUNGLE_LOBBY[] = "Lobby";
  static constexpr char VUNGLE_LOBBY_NATIVE[] = "Lobby_Native";
  static constexpr char VUNGLE_SPEED_UP[] = "Speed_Up";
  static constexpr char VUNGLE_STARTUP[] = "Startup";
  static constexpr char VUNGLE_QUIT[] = "Quit";

  // Settings of the deployment.
  static std::string VUNGLE_REWARDED_DEFAULT() { return DeploymentSetting("VUNGLE_REWARDED_DEFAULT"); }
  // These are functions because the values come from a file that is read at run time. Each call
  // returns a new string, so keep it in a variable before taking a view or c_str() of it; a
  // pointer into the temporary dangles once the statement ends. Callers must also be ready for an
  // empty text, which is what a missing setting gives.
  static std::string ShareEmailMessage() { return DeploymentSetting("ShareEmailMessage"); }
  static std::string ShareSMSMessage() { return DeploymentSetting("ShareSMSMessage"); }
  static std::string ShareWhatsAppMessage() { return DeploymentSetting("ShareWhatsAppMessage"); }
  static std::string SupportEmail() { return DeploymentSetting("SupportEmail"); }
  static std::string TermsOfServiceUrl() { return DeploymentSetting("TermsOfServiceUrl"); }
  static std::string PrivacyPolicyUrl() { return DeploymentSetting("PrivacyPolicyUrl"); }
  static std::string ResponsiblePlayUrl() { return DeploymentSetting("ResponsiblePlayUrl"); }
  static std::string FacebookLikeUrl() { return DeploymentSetting("FacebookLikeUrl"); }
  static std::string AppsFlyerKey() { return DeploymentSetting("AppsFlyerKey"); }
  static std::string AppLovinSDKKey() { return DeploymentSetting("AppLovinSDKKey"); }
  static std::string PhotonChatAPIKey() { return DeploymentSetting("PhotonChatAPIKey"); }
  static std::string OpenSeaAPIKey() { return DeploymentSetting("OpenSeaAPIKey"); }
  // Takes effect for later calls of OpenSeaAPIKey(); strings that it returned earlier are copies
  // and stay as they were. The getter and the setter must spell the setting's name alike, or the
  // new key lands in an entry that the getter does not look at.
  static void SetOpenSeaAPIKey(std::string key) { SetDeploymentSetting("OpenSeaAPIKey", std::move(key)); }

  // A reference to the one list that Deployment.cpp holds, not a copy. The list is filled while
  // the file is loaded and not changed afterwards, so references to its rows stay valid as long as
  // the list itself exists.
  static const std::vector<CrossPromoData>& crossPromoData() { return DeploymentCrossPromotions(); }
  // Which of the maker's own apps has that package id; None for any other text.
  static ZorbelCasinoIdentifier GetZVRIdForString(std::string_view idString);

  // Within DataFolder(), and as a path on the machine.
  static constexpr char PlayerProfilePictureFile[] = "FacebookProfilePic.png";
  // A function, since DataFolder() has to be asked at run time, whereas the file name alone is a
  // constant.
  static std::string PlayerProfilePicturePath();
};

// This game's own values.
struct AppSpecificConstants : DefaultAppSpecificConstants {
  // The damage notice names this layer, so it tells a player whose balance was lost that it starts
  // again at 2000 coins, "$20.00" in English. Code that hands out the starting coins has to name
  // the same layer, or the notice and the balance disagree: the base layer's 500 would be "$5.00".
  static constexpr int AppStartingCurrency = 2000;
  // Replaces the base's 5000 for readers of this struct only. HourlyBonusMostCoins, even when read
  // through this struct, remains 10000 and does not become 400.
  static constexpr int HourlyBonusAmount = 200;
  // The same value as in the base. Setting it to false here would reach only the code that reads
  // AppSpecificConstants; code that names the base would still see true.
  static constexpr bool ENABLE_CHAT = true;
  static constexpr char ChatGameName[] = "Tarsivo";
  static constexpr char VungleKey[] = "fillin";
  static constexpr char RatingsSummaryPrePromptText[] =
      "Help us provide the best keno experience by choosing a star rating below:";

  // What is not repeated in this struct is inherited: FirstDefaultNotificaitonTime, for one, reads
  // as 86000 through either layer.
  static constexpr char HourlyBonusNotificationMessage[] = "Hourly Bonus Ready";
  static constexpr char HourlyBonusNotificationTitle[] = "Collect your free keno bonus now!";
  static constexpr char FirstBonusNotificationMessage[] = "Play keno now and get a free bonus!";
  static constexpr char SecondBonusNotificationMessage[] = "Play keno now and get a free bonus!";
  static constexpr char ThirdBonusNotificationMessage[] = "Play keno now and get a free bonus!";
  static constexpr char FourthBonusNotificationMessage[] = "Play keno now and get a free bonus!";
  static constexpr char FirstBonusNotificationTitle[] = "Keno Bonus!";
  static constexpr char SecondBonusNotificationTitle[] = "Keno Bonus!";
  static constexpr char ThirdBonusNotificationTitle[] = "Keno Bonus!";
  static constexpr char FourthBonusNotificationTitle[] = "Keno Bonus!";

  // Settings of the deployment.
  static std::string IronSrcKey() { return DeploymentSetting("IronSrcKey"); }
  static std::string OneLinkURL() { return DeploymentSetting("OneLinkURL"); }
  static std::string AppleID() { return DeploymentSetting("AppleID"); }
  static std::string WindowsID() { return DeploymentSetting("WindowsID"); }
  static std::string AmazonASIN() { return DeploymentSetting("AmazonASIN"); }
  static std::string WindowsVideoAdUnitID() { return DeploymentSetting("WindowsVideoAdUnitID"); }
  static std::string KochavaGUID() { return DeploymentSetting("KochavaGUID"); }
  // An alias: it reads the setting "OneLinkURL", so the file needs no entry for this name, and
  // both getters change together.
  static std::string FacebookLink() { return OneLinkURL(); }
  // Likewise the setting "WindowsID" under a second name.
  static std::string WindowsAdID() { return WindowsID(); }
};

}  // namespace Dervanto
