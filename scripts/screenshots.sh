#!/bin/bash
# Takes the README's pictures, in docs/images, by playing the game through the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build tarsivo-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

answers=$(sed 's/#.*//; /^ *$/d; s/; /\n/g' <<'END' | build/tarsivo-drive --data-dir "$data" --seed 7 2>/dev/null
# A first visit.
wait 3; tap Collect; wait 1; tap Close; wait 1; move 0 0
shot docs/images/lobby.png
tap DailyBonus; wait 1; move 0 0
shot docs/images/daily-bonus.png
tap Spin; wait 15; tap Collect; wait 2; tap HourlyBonus; wait 4
tap BetPerCredit; wait 1; tap Bet25; wait 1

tap keno; wait 2; tap QuickPick; tap StartButton; wait 6; tap StartButton; wait 6; move 0 0
shot docs/images/keno.png
tap MenuButton; wait 2; tap PokerTab; tap JacksOrBetterVideoPoker; wait 2
tap BetFive; wait 2; tap Card0; tap Card1; wait 1; move 0 0
shot docs/images/poker.png
tap DealButton; wait 5; tap MenuButton; wait 2; tap 100; tap DeucesWild; wait 2
tap DealButton; wait 2; tap Card0; tap Card1; tap DealButton; wait 30; move 0 0
shot docs/images/poker-100.png

resize 720 1280; tap MenuButton; wait 2; tap KenoTab; tap keno4card; wait 2
tap TabALL; tap QuickPickAll; tap StartButton; wait 6; move 0 0
shot docs/images/portrait-keno.png
tap MenuButton; wait 2; tap PokerTab; tap 10; tap JokersWild; wait 2
tap DealButton; wait 2; tap Card0; tap Card1; tap DealButton; wait 6; move 0 0
shot docs/images/portrait-poker.png
tap MenuButton; wait 2; tap HomeButton; wait 2; move 0 0
shot docs/images/portrait-home.png
END
)
! grep '"ok":false' <<<"$answers"
