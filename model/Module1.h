// The transformer model shared by every window: one parameter record, the
// built-in preset, the mode limits, the magnetizing branch, the number texts
// and the shared random generator. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Module1
{

// Operating mode of the bench (held in Mode).
enum OperatingMode : std::uint8_t {
    ModeNone = 0,
    ModeNoLoad = 1,
    ModeShortCircuit = 2,
    ModeLoad = 3,
};

// Chart requested from the menu (held in Chart).
enum ChartKind : std::uint8_t {
    ChartNone = 0,
    ChartNoLoad = 1,
    ChartShortCircuit = 2,
    ChartExternal = 3,
};

// Transformer under study (held in TypeCode).
enum TransformerType : std::uint8_t {
    TypeArbitrary = 0,
    TypeBuiltIn = 1,
};

constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

// A table of eight entries numbered 1 to 8; element 0 is unused.
using Table8 = std::array<double, 9>;

struct TransformerParams {
    std::int16_t EggArmed = 0;
    std::int16_t EggDateOk = 0;
    std::uint8_t EggClicks = 0;
    std::uint8_t Chart = 0;
    std::string TypeName;
    std::uint8_t TypeCode = 0;
    std::uint8_t Mode = 0;
    double U1h = 0;
    double fr = 0;
    double I1h = 0;
    double I2h = 0;
    double w1 = 0;
    double w2 = 0;
    double U2xx = 0;
    double uk = 0;
    double R1 = 0;
    double X1 = 0;
    double R2p = 0;
    double X2p = 0;
    Table8 UTab{};
    Table8 R0Tab{};
    Table8 X0Tab{};
    double Uk = 0;
    double Umax = 0;
    double RhMin = 0;
    double U2h = 0;
    double I2max = 0;
    double R0 = 0;
    double X0 = 0;
    double U1 = 0;
    double Rh = 0;
};

// The one record of the run.
extern TransformerParams Params;

// Sets TypeCode and TypeName; code 1 loads the whole built-in preset.
void SelectType(std::uint8_t code);

// RhMin always, then the limits of the current Mode.
void CalcLimits();

// R0 and X0 (kilo-ohm) at primary voltage u, by straight lines through the tables.
void InterpMagnetizing(double u);

// The text of a read-out or text box: sign position, at most 15 significant
// digits, "." as the point, a zero before the point of a fraction.
std::string FormatNum(double x);

// The sign-blank number text that FormatNum is built on.
std::string SignBlankText(double x);

// A number in the user's locale: no sign blank, the given decimal separator.
std::string LocaleNumText(double x, char32_t decimalSeparator);

// Typed text to number: blanks, tabs and line feeds ignored, "." as the point,
// an optional exponent; reading stops at the first character that cannot
// continue the number; no number gives 0; beyond the range of a double gives
// plus or minus infinity.
double LeadingNumber(std::string_view text);

// The smallest value of the chart scale series that is not below v.
double ScaleMax(double v);

// The shared uniform generator in [0, 1); never reseeded.
float Rnd();

// Rounding helpers.
std::int16_t RoundInt16(double x); // to the nearest, a tie to the even one
float ToSingle(double x);          // to single precision
double Floor(double x);            // toward minus infinity

namespace testing
{
// Makes Rnd() return the given values in turn (the generator's own sequence
// resumes once they are used up). Only tests call this.
void InstallRndSequence(std::initializer_list<float> values);
void ClearRndSequence();
// How many values Rnd() has handed out so far.
std::uint64_t RndDraws();
// Starts the generator's own sequence afresh, as at program start.
void ResetRnd();
// The record as the main window's start-up leaves it: everything cleared,
// the advertisement armed, the built-in type loaded, the limits of mode 0.
void ResetToStartUp();
} // namespace testing

} // namespace Module1
