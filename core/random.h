#pragma once
// The game's one random source and its rolls. Every roll takes exactly one
// draw; nothing else draws. Tests and tools plug their own draws in.

#include <cstdint>
#include <functional>

namespace rules {

// Replaces the draws (an empty function brings back the real generator).
void setDrawSource(std::function<double()> source);

// One draw, uniform in [0, 1).
double draw();

// The rolls: one draw each, r * m + 1 stored with ties to even.
std::uint8_t rollU8(int m);
std::int16_t rollI16(int m);

}  // namespace rules
