#include "rules/random.h"

#include "rules/numeric.h"

#include <chrono>

namespace rules {

RandomSource::RandomSource()
{
    std::random_device entropy;
    const auto now =
        static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{entropy(), entropy(), now};
    generator_.seed(seed);
}

double RandomSource::draw()
{
    if (script_)
        if (const std::optional<double> scripted = script_()) return *scripted;
    // Single precision, as the game's rolls were made for.
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(generator_);
    if (r >= 1.0f) r = 0.0f;
    return r;
}

std::uint8_t RandomSource::rollU8(int m)
{
    const double r = draw();
    return tryStoreU8(r * m + 1).value_or(1);
}

std::int16_t RandomSource::rollI16(int m)
{
    const double r = draw();
    return tryStoreI16(r * m + 1).value_or(1);
}

}  // namespace rules
