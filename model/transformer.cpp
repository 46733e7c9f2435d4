/*
 * Fills the shared Params record and derives the working limits and the magnetizing branch from
 * it. SelectType writes the inputs, CalcLimits turns them into limits for the current Mode, and
 * InterpMagnetizing sets R0 and X0 for one voltage. Results stay in the record, so they go stale
 * when an input changes until the deriving function runs again.
 */
#include "Module1.h"

#include <cmath>

namespace Module1
{

TransformerParams Params;

void SelectType(std::uint8_t code)
{
    Params.TypeCode = code;
    // The arbitrary type changes only code and name; the numbers already in the record stay.
    if (code == TypeArbitrary) {
        Params.TypeName = "Произвольный";
        return;
    }
    if (code != TypeBuiltIn)
        return;

    Params.TypeName = "ТС-31-1";
    Params.U1h = 220;
    Params.fr = 50;
    Params.I1h = 0.18;
    Params.I2h = 1.0;
    Params.w1 = 1027;
    Params.w2 = 130;
    Params.U2xx = 29.8;
    Params.uk = 12.5;
    Params.R1 = 35;
    Params.X1 = 42.4;
    Params.R2p = 93.6;
    Params.X2p = 40.6;
    Params.U2h = 27;
    Params.UTab = {0, 100, 147, 160, 175, 200, 220, 235, 250};
    Params.R0Tab = {0, 10.429, 7.515, 6.449, 5.22, 3.059, 1.62, 0.78, 0.216};
    Params.X0Tab = {0, 8.336, 7.453, 7.146, 6.607, 5.297, 3.825, 2.392, 0.739};
}

void CalcLimits()
{
    Params.RhMin = Params.U2h / (Params.I2h * 1.3);
    switch (Params.Mode) {
    case ModeNoLoad:
        Params.Umax = Params.U1h * 1.1;
        break;
    case ModeShortCircuit:
        // With the preset, 12.5 percent of 220 gives Uk = 27.5 and so Umax = 33.
        Params.Uk = Params.uk * Params.U1h / 100;
        Params.Umax = Params.Uk * 1.2;
        break;
    case ModeLoad:
        Params.Umax = Params.U1h;
        Params.I2max = Params.I2h * 1.3;
        break;
    // Mode 0 leaves Umax, Uk and I2max as they were.
    default:
        break;
    }
}

void EnterMode(std::uint8_t m)
{
    Params.Mode = m;
    CalcLimits();
}

void InterpMagnetizing(double u)
{
    // The segment thresholds are the built-in table's voltages, fixed here.
    int k;
    if (u > 235)
        k = 7;
    else if (u > 220)
        k = 6;
    else if (u > 200)
        k = 5;
    else if (u > 175)
        k = 4;
    else if (u > 160)
        k = 3;
    else if (u > 147)
        k = 2;
    else
        k = 1;

    // k runs from 1 to 7, so k + 1 stays inside the table. Voltages beyond its ends extend the end
    // segment: with the preset, u = 242 takes k = 7 and R0 = 0.78 - 0.0376 * 7 = 0.5168.
    const auto &U = Params.UTab;
    const double du = U[k] - U[k + 1];
    Params.R0 = Params.R0Tab[k] + (Params.R0Tab[k] - Params.R0Tab[k + 1]) / du * (u - U[k]);
    Params.X0 = Params.X0Tab[k] + (Params.X0Tab[k] - Params.X0Tab[k + 1]) / du * (u - U[k]);
}

void StartRun()
{
    Params.EggArmed = True;
    // The type comes first: CalcLimits divides by I2h, which is zero in a fresh record.
    SelectType(TypeBuiltIn);
    CalcLimits();
}

double ScaleMax(double v)
{
    static const double series[] = {10,    15,    20,    25,    30,    35,    40,    45,    50,
                                    55,    60,    100,   150,   200,   250,   300,   350,   400,
                                    450,   500,   550,   600,   1000,  1500,  2000,  2500,  3000,
                                    3500,  4000,  4500,  5000,  5500,  6000,  10000, 15000, 20000,
                                    25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000, 100000};
    // The first match is the smallest only because the series ascends: 61 gives 100, 60 gives 60.
    for (double candidate : series)
        if (candidate >= v)
            return candidate;
    // Above the series, and for a value that is not a number.
    return 100000;
}

std::int16_t RoundInt16(double x)
{
    if (std::isnan(x))
        return 0;
    // nearbyint rounds a tie to the even neighbour in the default rounding
    // mode; values outside the 16-bit range saturate.
    const double r = std::nearbyint(x);
    // Clamping must precede the cast, which is undefined for values outside the 16-bit range.
    if (r > 32767)
        return 32767;
    if (r < -32768)
        return -32768;
    return static_cast<std::int16_t>(r);
}

float ToSingle(double x)
{
    return static_cast<float>(x);
}

double Floor(double x)
{
    return std::floor(x);
}

namespace testing
{
void ResetToStartUp()
{
    Params = TransformerParams{};
    StartRun();
}
} // namespace testing

} // namespace Module1
