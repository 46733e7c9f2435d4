// The equivalent circuit of the transformer: what the bench's meters are
// given in each mode, the points of the three characteristics, and the
// magnetizing branch. The bench's load computation and the external
// characteristic's differ on purpose.
//
// Every expression keeps the order of operations it has always had, down to
// whether a square is a product or a power (the bench's readings square as
// products, the charts as powers): a rewrite that is equal on paper may move
// the last bit of a result.
#include "Module1.h"

#include <cmath>

namespace Module1
{

namespace
{

// The no-load circuit (ohm): 1000 R0 + R1, and
// sqrt((1000 R0 + R1)^2 + (1000 X0 + X1)^2).
double NoLoadResistance()
{
    return 1000 * Params.R0 + Params.R1;
}

double NoLoadImpedance()
{
    return std::sqrt(std::pow(1000 * Params.R0 + Params.R1, 2) +
                     std::pow(1000 * Params.X0 + Params.X1, 2));
}

double NoLoadCurrent(double u)
{
    return u / NoLoadImpedance();
}

// The short-circuit circuit (ohm): R1 + R2p, and
// sqrt((R1 + R2p)^2 + (X1 + X2p)^2).
double ShortCircuitResistance()
{
    return Params.R1 + Params.R2p;
}

double ShortCircuitImpedance()
{
    return std::sqrt(std::pow(Params.R1 + Params.R2p, 2) + std::pow(Params.X1 + Params.X2p, 2));
}

double ShortCircuitCurrent(double u)
{
    return u / ShortCircuitImpedance();
}

double TurnsRatio()
{
    return Params.w1 / Params.w2;
}

// The magnetizing branch from R0 and X0 as they stand and their squares,
// which the bench forms as products and the external characteristic as
// powers.
MagnetizingBranch Branch(double u, double R0sq, double X0sq)
{
    MagnetizingBranch m;
    m.R0 = Params.R0;
    m.X0 = Params.X0;
    m.Rp = X0sq / m.R0 + m.R0;
    m.Xp = R0sq / m.X0 + m.X0;
    m.phi = std::atan(m.Xp / m.Rp);
    m.I0 = NoLoadCurrent(u);
    m.I0a = m.I0 * std::sin(m.phi);
    m.I0r = m.I0 * std::cos(m.phi);
    return m;
}

// A point of a characteristic whose circuit has resistance r and impedance
// z, at primary voltage u.
CharacteristicPoint Characteristic(double u, double r, double z)
{
    const double I = u / z;
    return {I, std::pow(I, 2) * r, r / z};
}

} // namespace

NoLoadReadings NoLoadReadingsAt(double u)
{
    const double I1 = NoLoadCurrent(u);
    return {I1, I1 * I1 * NoLoadResistance(), (Params.U2xx * u) / Params.U1h};
}

ShortCircuitReadings ShortCircuitReadingsAt(double u)
{
    const double I1 = ShortCircuitCurrent(u);
    return {I1, I1 * I1 * ShortCircuitResistance()};
}

CharacteristicPoint NoLoadCharacteristicAt(double u)
{
    return Characteristic(u, NoLoadResistance(), NoLoadImpedance());
}

CharacteristicPoint ShortCircuitCharacteristicAt(double u)
{
    return Characteristic(u, ShortCircuitResistance(), ShortCircuitImpedance());
}

MagnetizingBranch Magnetizing(double u)
{
    return Branch(u, std::pow(Params.R0, 2), std::pow(Params.X0, 2));
}

BenchLoad BenchLoadAt(double u, double Rh)
{
    const TransformerParams &P = Params;
    const MagnetizingBranch m = Branch(u, P.R0 * P.R0, P.X0 * P.X0);
    BenchLoad b;
    b.k = TurnsRatio();
    const double k = b.k;
    b.I2r = u / std::sqrt(std::pow(k * k * Rh + P.R2p, 2) + P.X2p * P.X2p);
    b.I2 = k * b.I2r;
    b.P2 = b.I2r * b.I2r * Rh * (k * k);
    b.I0 = m.I0;
    b.phi = m.phi;
    b.I1 = std::sqrt(std::pow(b.I2r + m.I0a, 2) + std::pow(m.I0r, 2));
    b.U2 = (b.I2r * Rh) * k;
    b.P1 = b.I1 * b.I1 * P.R1 + b.I0 * b.I0 * m.R0 * 1000 + b.I2r * b.I2r * (k * k * Rh + P.R2p);
    return b;
}

ExternalPoint ExternalPointAt(double u, double Rh, const MagnetizingBranch &m)
{
    const TransformerParams &P = Params;
    const double k = TurnsRatio();
    ExternalPoint p;
    p.I2r = u / std::sqrt(std::pow(k * k * Rh + P.R1 + P.R2p, 2) + std::pow(P.X1 + P.X2p, 2));
    p.I2 = k * p.I2r;
    p.U2 = Rh * p.I2;
    p.I1 = std::sqrt(std::pow(p.I2r + m.I0a, 2) + std::pow(m.I0r, 2));
    p.eta = Rh * std::pow(k * p.I2r, 2) /
            (P.R1 * std::pow(p.I1, 2) + 1000 * m.R0 * std::pow(m.I0, 2) +
             (k * k * Rh + P.R2p) * std::pow(p.I2r, 2));
    return p;
}

ExternalLimit ExternalAtLimit()
{
    return {Params.I2max, Params.I2max * Params.RhMin};
}

} // namespace Module1
