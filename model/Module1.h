// The transformer model shared by every window: one parameter record, the
// built-in preset, the mode limits, the magnetizing branch, the number texts
// and the shared random generator. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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

// Puts the run in operating mode m: sets Mode, then CalcLimits.
void EnterMode(std::uint8_t m);

// R0 and X0 (kilo-ohm) at primary voltage u, by straight lines through the tables.
void InterpMagnetizing(double u);

// The start of a run, as the main window's start-up does it: arms the
// advertisement, loads the built-in type and computes the limits of the
// mode in force.
void StartRun();

// ---- The equivalent circuit ----
// Every physical quantity that a window shows or plots comes from here; the
// windows only scale and format it. Each is read from Params as it stands:
// R0 and X0 (kilo-ohm) as the last InterpMagnetizing left them, the winding
// values in ohm. Two circuits recur: the no-load circuit, the primary
// winding in series with the magnetizing branch (1000 R0 + R1 and
// 1000 X0 + X1), and the short-circuit circuit, both windings in series
// without it (R1 + R2p and X1 + X2p). The order of the operations is part
// of each function, so that every reading built on it keeps its value to
// the last bit.

// What the bench's meters are given in no load at primary voltage u, before
// their error: the current through the no-load circuit, its power as the
// product I1 I1 (1000 R0 + R1), and the secondary voltage (U2xx u) / U1h.
struct NoLoadReadings {
    double I1, P1, U2;
};
NoLoadReadings NoLoadReadingsAt(double u);

// The same in short circuit: the current through the short-circuit circuit
// and its power I1 I1 (R1 + R2p).
struct ShortCircuitReadings {
    double I1, P1;
};
ShortCircuitReadings ShortCircuitReadingsAt(double u);

// One point of the no-load or the short-circuit characteristic at primary
// voltage u: the current through the circuit, its power I^2 R (the square
// as a power) and the power factor R / Z.
struct CharacteristicPoint {
    double I, P, cosPhi;
};
CharacteristicPoint NoLoadCharacteristicAt(double u);
CharacteristicPoint ShortCircuitCharacteristicAt(double u);

// The magnetizing branch at primary voltage u.
struct MagnetizingBranch {
    double R0, X0; // series values, kilo-ohm
    double Rp, Xp; // parallel equivalents, kilo-ohm: X0^2 / R0 + R0, R0^2 / X0 + X0
    double phi;    // angle of the magnetizing current, atan(Xp / Rp)
    double I0;     // no-load current, that of NoLoadCharacteristicAt(u)
    double I0a;    // I0 sin(phi), in phase with the referred load current
    double I0r;    // I0 cos(phi), at right angles to it
};
MagnetizingBranch Magnetizing(double u);

// The bench under load at regulator voltage u and load resistance Rh. Its
// referred load current sees the load and the referred secondary winding
// only: the primary winding's R1 and X1 are left out.
struct BenchLoad {
    double k;   // turns ratio w1 / w2
    double I2r; // load current referred to the primary
    double I2;  // secondary current, k I2r
    double P2;  // load power, I2r^2 Rh k^2
    double I0;  // no-load current
    double phi; // angle of the magnetizing current
    double I1;  // primary current
    double U2;  // secondary voltage, (I2r Rh) k
    double P1;  // input power: primary copper, magnetizing branch, referred load
};
BenchLoad BenchLoadAt(double u, double Rh);

// One point of the external characteristic at primary voltage u and load
// resistance Rh, with the magnetizing branch m of that voltage. Unlike the
// bench, its load path holds R1 + R2p and X1 + X2p.
struct ExternalPoint {
    double I2r; // load current referred to the primary
    double I2;  // secondary current, k I2r
    double U2;  // secondary voltage, Rh I2
    double I1;  // primary current
    double eta; // efficiency
};
ExternalPoint ExternalPointAt(double u, double Rh, const MagnetizingBranch &m);

// The extent of the external characteristic under the limits in force: the
// greatest secondary current I2max and the voltage it gives across the least
// load resistance, I2max RhMin.
struct ExternalLimit {
    double I2, U2;
};
ExternalLimit ExternalAtLimit();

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

// The smallest value of the chart scale series that is not below v; its
// largest, 100000, above the series and for a v that is not a number.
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
// The record as at program start after StartRun: everything cleared, then
// StartRun (so the limits are those of mode 0).
void ResetToStartUp();
} // namespace testing

} // namespace Module1
