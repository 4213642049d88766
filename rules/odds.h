#pragma once
// The rolls of the game and what decides them: each roll is r * sides + 1
// for one random draw r, and the outcomes below are read off it. The rules
// use them, and the help shows them.

namespace rules::odds {

// The street sale.
constexpr int kStreetRollSides = 15;   // a police raid on the roll below
constexpr int kPoliceRoll = 7;
constexpr int kStreetLitersSides = 20; // liters a street sale sells at most
constexpr int kNewDealerSides = 100;   // a new dealer below a roll of ...
constexpr int kStreetNewDealerBelow = 15;
constexpr int kDealerNewDealerBelow = 5;

// The dealer sale.
constexpr int kDealerRollSides = 40;   // the deal fails below a roll of ...
constexpr int kDealerFailsBelow = 2;
constexpr int kBigNetwork = 100;       // with this many dealers, below ...
constexpr int kBigNetworkFailsBelow = 5;

// The double chance: won up to a roll of 5 of 10.
constexpr int kDoubleSides = 10;
constexpr int kDoubleWinsUpTo = 5;

// The aggressive customer: on a roll of 5 of 250 after each day; running
// away is deadly on a roll of 5 of 10.
constexpr int kDangerSides = 250;
constexpr int kDangerRoll = 5;
constexpr int kRunSides = 10;
constexpr int kDeathRoll = 5;

}  // namespace rules::odds
