#pragma once
// A game's random source and its rolls. Every roll takes exactly one draw;
// nothing else draws. Tests and tools plug their own draws in.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace rules {

class RandomSource {
public:
    // Seeded from the clock and the system's entropy source, so two sources
    // made in the same instant still differ.
    RandomSource();

    // Draws from the script while it gives one; a script that gives nothing
    // (or no script) leaves the draw to the generator.
    using Script = std::function<std::optional<double>()>;
    void setScript(Script script) { script_ = std::move(script); }

    // One draw, uniform in [0, 1).
    double draw();

    // The rolls: one draw each, r * m + 1 stored with ties to even.
    std::uint8_t rollU8(int m);
    std::int16_t rollI16(int m);

private:
    Script script_;
    std::mt19937 generator_;
};

}  // namespace rules
