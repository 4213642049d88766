#pragma once
// The draws that give the rolls a test wants, for the rules' tests and the
// screens' alike: the game rolls r * m + 1 from a draw r in [0, 1).

// The draw that gives a roll r * m + 1 of exactly `value`.
inline double drawFor(int value, int m) { return (value - 1) / static_cast<double>(m); }
// The draw that gives a floored roll floor(r * m + 1) of `value`.
inline double drawForFloor(int value, int m) { return (value - 0.5) / static_cast<double>(m); }
