#include "Module1.h"

#include <deque>

namespace Module1
{

namespace
{
// A 24-bit linear congruential generator with a fixed seed: every value is
// an exact single-precision number in [0, 1), and every run draws the same
// sequence.
constexpr std::uint32_t kSeed = 327680;
std::uint32_t state = kSeed;
std::deque<float> installed;
std::uint64_t draws = 0;
} // namespace

float Rnd()
{
    ++draws;
    if (!installed.empty()) {
        float v = installed.front();
        installed.pop_front();
        return v;
    }
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
}

namespace testing
{
void InstallRndSequence(std::initializer_list<float> values)
{
    installed.assign(values.begin(), values.end());
}
void ClearRndSequence()
{
    installed.clear();
}
std::uint64_t RndDraws()
{
    return draws;
}
void ResetRnd()
{
    installed.clear();
    state = kSeed;
    draws = 0;
}
} // namespace testing

} // namespace Module1
