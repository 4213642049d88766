#include "core/random.h"

#include "core/numeric.h"

#include <chrono>
#include <random>

namespace rules {
namespace {

std::function<double()>& source()
{
    static std::function<double()> current;
    return current;
}

std::mt19937& generator()
{
    // Seeded once from the clock and the system's entropy source, so two
    // draws in the same instant still differ.
    static std::mt19937 engine = [] {
        std::random_device entropy;
        const auto now = static_cast<std::uint32_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seed{entropy(), entropy(), now};
        return std::mt19937(seed);
    }();
    return engine;
}

}  // namespace

void setDrawSource(std::function<double()> replacement) { source() = std::move(replacement); }

double draw()
{
    if (source()) return source()();
    // Single precision, as the game's rolls were made for.
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(generator());
    if (r >= 1.0f) r = 0.0f;
    return r;
}

std::uint8_t rollU8(int m)
{
    const double r = draw();
    return core::tryStoreU8(r * m + 1).value_or(1);
}

std::int16_t rollI16(int m)
{
    const double r = draw();
    return core::tryStoreI16(r * m + 1).value_or(1);
}

}  // namespace rules
