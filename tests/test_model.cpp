// The transformer model: preset, limits, magnetizing branch, number texts,
// scale series, rounding and the shared generator.
#include "helpers.h"
#include "model/Module1.h"

#include <QTest>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <sstream>

using namespace Module1;

namespace
{

// The value rounded to 15 significant digits, as text, for comparisons.
std::string Sig15(double x)
{
    // Fourteen digits after the point plus the one before it make 15 significant digits. Even a
    // negative value with a three-digit exponent takes far fewer than 64 characters, so the
    // conversion cannot run out of room.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    // to_chars writes no terminating zero, so the text must be built from the buffer start and the
    // returned end pointer.
    return std::string(buf, r.ptr);
}

} // namespace

// Functions ending in _data fill a table, and Qt Test then runs the function of the same name once
// per row, fetching columns by name. The model keeps its state in the global Params, which the
// tests read and change directly, so they depend on the reset in init.
class TestModel : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and before each data row, so values that one
    // row writes into Params do not reach the next.
    void init() { testhelpers::ResetRun(); }

    void startValues()
    {
        QCOMPARE(Params.EggArmed, True);
        QCOMPARE(Params.EggDateOk, 0);
        QCOMPARE(Params.EggClicks, 0);
        QCOMPARE(Params.TypeCode, 1);
        QCOMPARE(Params.TypeName, std::string("ТС-31-1"));
        QCOMPARE(Params.Mode, 0);
        QCOMPARE(Params.Chart, 0);
        // QCOMPARE on doubles allows a tiny relative difference, so decimal data can be compared
        // directly without a tolerance of its own.
        QCOMPARE(Params.U1h, 220.0);
        QCOMPARE(Params.fr, 50.0);
        QCOMPARE(Params.I1h, 0.18);
        QCOMPARE(Params.I2h, 1.0);
        QCOMPARE(Params.w1, 1027.0);
        QCOMPARE(Params.w2, 130.0);
        QCOMPARE(Params.U2xx, 29.8);
        QCOMPARE(Params.uk, 12.5);
        QCOMPARE(Params.R1, 35.0);
        QCOMPARE(Params.X1, 42.4);
        QCOMPARE(Params.R2p, 93.6);
        QCOMPARE(Params.X2p, 40.6);
        QCOMPARE(Params.U2h, 27.0);
        // The quotient is 27 V over 1.3 A, about 20.769 ohm. It has no finite decimal form, hence
        // the division instead of a literal.
        QCOMPARE(Params.RhMin, 27.0 / 1.3);
        // These are the results that CalcLimits, InterpMagnetizing and the windows fill in later.
        // The comparison tolerance is relative, so against 0.0 it shrinks to nothing and the
        // values must be exactly zero.
        for (double v :
             {Params.Uk, Params.Umax, Params.I2max, Params.R0, Params.X0, Params.U1, Params.Rh})
            QCOMPARE(v, 0.0);
        // The tables are used from index 1 to 8. Element 0 is a filler that keeps the numbering,
        // and the loop below leaves it unchecked.
        const Table8 u{0, 100, 147, 160, 175, 200, 220, 235, 250};
        const Table8 r{0, 10.429, 7.515, 6.449, 5.22, 3.059, 1.62, 0.78, 0.216};
        const Table8 x{0, 8.336, 7.453, 7.146, 6.607, 5.297, 3.825, 2.392, 0.739};
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(Params.UTab[k], u[k]);
            QCOMPARE(Params.R0Tab[k], r[k]);
            QCOMPARE(Params.X0Tab[k], x[k]);
        }
    }

    void selectArbitraryKeepsValues()
    {
        // A copy by value, taken before the call, because SelectType works on the global Params
        // itself.
        const TransformerParams before = Params;
        SelectType(TypeArbitrary);
        QCOMPARE(Params.TypeCode, 0);
        QCOMPARE(Params.TypeName, std::string("Произвольный"));
        QCOMPARE(Params.U1h, before.U1h);
        QCOMPARE(Params.R1, before.R1);
        QCOMPARE(Params.RhMin, before.RhMin);
        QCOMPARE(Params.UTab, before.UTab);
    }

    // Overwrites nominal data and derived values alike, then selects the built-in type twice. The
    // nominal data must return to the preset, while Mode, Umax and RhMin keep the odd values put
    // there, and the second call must change nothing further.
    void selectBuiltInRestoresPresetOnly()
    {
        SelectType(TypeArbitrary);
        Params.U1h = 380;
        Params.I2h = 2;
        Params.uk = 7;
        Params.Mode = 2;
        Params.Umax = 5;
        Params.RhMin = 1;
        SelectType(TypeBuiltIn);
        // Snapshot after the first selection, to show that repeating it gives the same result.
        TransformerParams once = Params;
        SelectType(TypeBuiltIn);
        QCOMPARE(Params.U1h, 220.0);
        QCOMPARE(Params.I2h, 1.0);
        QCOMPARE(Params.uk, 12.5);
        QCOMPARE(Params.TypeName, once.TypeName);
        QCOMPARE(Params.U1h, once.U1h);
        // Nothing derived is recomputed.
        QCOMPARE(Params.Mode, 2);
        QCOMPARE(Params.Umax, 5.0);
        QCOMPARE(Params.RhMin, 1.0);
    }

    // A code that belongs to neither type is still stored, but the name stays that of the type
    // selected before, here the one in force after the reset.
    void selectUnknownCodeKeepsName()
    {
        SelectType(7);
        QCOMPARE(Params.TypeCode, 7);
        QCOMPARE(Params.TypeName, std::string("ТС-31-1"));
    }

    void calcLimits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("uk");
        QTest::addColumn<double>("umax");
        QTest::addColumn<double>("i2max");
        // -1: not written, keeps the marker put there before.
        QTest::newRow("mode 0") << 0 << -1.0 << -1.0 << -1.0;
        // Kept as a product because 220 * 1.1 in doubles is not exactly 242;
        // noLoadLimitLiesJustAbove242 pins down the difference.
        QTest::newRow("no load") << 1 << -1.0 << 220 * 1.1 << -1.0;
        // The preset's uk of 12.5 percent of 220 V gives 27.5 V, and 1.2 times that gives the 33 V
        // limit.
        QTest::newRow("short circuit") << 2 << 27.5 << 33.0 << -1.0;
        // The voltage limit is the nominal 220 V, and the current limit is 1.3 times the nominal 1
        // A.
        QTest::newRow("load") << 3 << -1.0 << 220.0 << 1.3;
        QTest::newRow("other mode") << 9 << -1.0 << -1.0 << -1.0;
    }

    void calcLimits()
    {
        QFETCH(int, mode);
        QFETCH(double, uk);
        QFETCH(double, umax);
        QFETCH(double, i2max);
        // Mode set and CalcLimits called, and EnterMode with no load in force.
        for (const bool enter : {false, true}) {
            // On the second pass the mode starts as no load, so EnterMode itself has to store the
            // new one. On the first pass the mode is set by hand, and CalcLimits must work from
            // it.
            Params.Mode = static_cast<std::uint8_t>(enter ? int(ModeNoLoad) : mode);
            // None of these quantities can come out as -1 from the preset, so a -1 found
            // afterwards proves that the field was not written.
            Params.Uk = Params.Umax = Params.I2max = Params.RhMin = -1;
            if (enter)
                EnterMode(static_cast<std::uint8_t>(mode));
            else
                CalcLimits();
            QCOMPARE(int(Params.Mode), mode);
            // Expected in all rows, including modes 0 and 9: the least load resistance is worked
            // out whatever the mode, unlike the other three limits.
            QCOMPARE(Params.RhMin, 27.0 / 1.3);
            QVERIFY(std::fabs(Params.RhMin - 20.76923) < 5e-6);
            QVERIFY(std::fabs(Params.Uk - uk) < 1e-12);
            QVERIFY(std::fabs(Params.Umax - umax) < 1e-12);
            QVERIFY(std::fabs(Params.I2max - i2max) < 1e-12);
        }
    }

    void noLoadLimitLiesJustAbove242()
    {
        Params.Mode = 1;
        CalcLimits();
        QVERIFY(Params.Umax > 242);
        // Between 128 and 256 neighbouring doubles lie 2^-45, about 2.84e-14, apart. The limit is
        // therefore the very next double above 242, and the narrow tolerance admits no other.
        // Writing the limit as a plain 242 would fail here.
        QVERIFY(std::fabs((Params.Umax - 242) - 2.84e-14) < 0.01e-14);
    }

    // CalcLimits writes just the limits of the current mode. Uk from the short-circuit pass (12.5
    // percent of 220 V) outlives the change to no load, and so does an I2max set by hand.
    void shortCircuitValueSurvivesModeChange()
    {
        Params.Mode = 2;
        CalcLimits();
        Params.Mode = 1;
        Params.I2max = 4;
        CalcLimits();
        QCOMPARE(Params.Uk, 27.5);
        QCOMPARE(Params.I2max, 4.0);
    }

    void interp_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("r0");
        QTest::addColumn<double>("x0");
        // Below the first entry the first segment is extended. Its slope is (7.515 - 10.429) / 47
        // = -0.062 per volt, so at 0 V R0 is 10.429 + 100 * 0.062 = 16.629.
        QTest::newRow("0") << 0.0 << 16.629 << 10.214723;
        QTest::newRow("33") << 33.0 << 14.583 << 9.594745;
        QTest::newRow("100") << 100.0 << 10.429 << 8.336;
        QTest::newRow("147") << 147.0 << 7.515 << 7.453;
        QTest::newRow("150") << 150.0 << 7.269 << 7.382154;
        // Halfway between the entries at 200 V and 220 V, so R0 is the mean of 3.059 and 1.62.
        QTest::newRow("210") << 210.0 << 2.3395 << 4.561;
        QTest::newRow("220") << 220.0 << 1.62 << 3.825;
        // Just past a table entry the next segment takes over. Its slope moves R0 by less than
        // 1e-7 here, so the result must join the 220 V value without a jump.
        QTest::newRow("220.000001") << 220.000001 << 1.62 << 3.825;
        QTest::newRow("230") << 230.0 << 1.06 << 2.869667;
        QTest::newRow("242") << 242.0 << 0.5168 << 1.6206;
        QTest::newRow("limit of no load") << 220 * 1.1 << 0.5168 << 1.6206;
        QTest::newRow("250") << 250.0 << 0.216 << 0.739;
        // Above the table the last segment is extended without a floor: 0.216 - 10 * 0.0376 =
        // -0.16. Negative results are expected and must not be clamped.
        QTest::newRow("260") << 260.0 << -0.16 << -0.363;
    }

    void interp()
    {
        QFETCH(double, u);
        QFETCH(double, r0);
        QFETCH(double, x0);
        InterpMagnetizing(u);
        // The expected values are given to at most six decimals, so half a unit of the sixth is
        // the tolerance. A failure prints 17 digits, enough to identify the double exactly.
        QVERIFY2(std::fabs(Params.R0 - r0) < 5e-7, qPrintable(QString::number(Params.R0, 'g', 17)));
        QVERIFY2(std::fabs(Params.X0 - x0) < 5e-7, qPrintable(QString::number(Params.X0, 'g', 17)));
    }

    void interpSegmentAtThreshold()
    {
        // 220 V lies on the segment below it: the slope of entries 5 and 6.
        InterpMagnetizing(220);
        const double at = Params.R0;
        InterpMagnetizing(219);
        // A step of one volt must change R0 by -1.439 / 20 = -0.07195, the slope between the
        // entries at 200 V and 220 V.
        QVERIFY(std::fabs((at - Params.R0) - (1.62 - 3.059) / 20) < 1e-12);
        // Zero crossings of the last segment.
        InterpMagnetizing(255.74);
        // On the last segment R0 reaches zero at 250 + 0.216 / 0.0376, about 255.745 V, and X0 at
        // 250 + 0.739 / 0.1102, about 256.706 V. The four probes bracket each crossing within 0.01
        // V.
        QVERIFY(Params.R0 > 0);
        InterpMagnetizing(255.75);
        QVERIFY(Params.R0 < 0);
        InterpMagnetizing(256.70);
        QVERIFY(Params.X0 > 0);
        InterpMagnetizing(256.71);
        QVERIFY(Params.X0 < 0);
    }

    // The preset's equivalent circuit against values worked out apart from
    // the program, with 40 digits from the decimal data.
    void circuit_data()
    {
        // Each row names one quantity, which circuit() looks up in its map. Quantities that do not
        // depend on the load carry 0 for Rh.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("Rh");
        QTest::addColumn<double>("expected");
        const double RhMin = 27.0 / 1.3;
        // The step of the sweep, about 8.333 ohm. The second point is then RhMin plus one step,
        // about 29.10 ohm, and the last is RhMin plus 1197 steps, about 9995.8 ohm.
        const double r = 10000.0 / 1200;
        const double Rh2 = r * (RhMin / r + 1);       // the external sweep's second point
        const double RhLast = r * (RhMin / r + 1197); // and its last
        auto row = [](const char *quantity, double u, double Rh, double v) {
            // addRow formats the tag like printf, so voltage and resistance become part of it and
            // tell apart rows for the same quantity.
            QTest::addRow("%s, %g V, %g ohm", quantity, u, Rh) << QString(quantity) << u << Rh << v;
        };
        // The no-load and short-circuit characteristics; the power factor
        // stands at 0 V too.
        row("no-load I", 242, 0, 0.13811552011791332);
        // Winding and magnetizing branch stand in series, with R0 and X0 scaled by 1000 to ohms.
        // At 220 V that is 35 + 1620 = 1655 and 42.4 + 3825 = 3867.4 ohm, an impedance of about
        // 4206.6 ohm, hence 0.0523 A and a power factor of 0.3934.
        row("no-load P", 242, 0, 10.526079908008341);
        row("no-load cos phi", 242, 0, 0.31492621488043211);
        row("no-load I", 220, 0, 0.052298289523888957);
        row("no-load cos phi", 220, 0, 0.39342576891834647);
        row("no-load I", 0, 0, 0);
        // The current vanishes at 0 V, yet the power factor must not become 0/0. It follows from
        // resistance over impedance, with R0 and X0 extrapolated to 0 V.
        row("no-load cos phi", 0, 0, 0.85160461219138302);
        // Both windings in series give 35 + 93.6 = 128.6 ohm and 42.4 + 40.6 = 83 ohm, about
        // 153.06 ohm together. 33 V then drives 0.2156 A, and the power factor 128.6 / 153.06 is
        // the same at any voltage.
        row("short-circuit I", 33, 0, 0.21560358200059006);
        row("short-circuit P", 33, 0, 5.9779587278929917);
        row("short-circuit cos phi", 33, 0, 0.84020062561442065);
        row("short-circuit cos phi", 0, 0, 0.84020062561442065);
        // The bench's meters in no load and in short circuit, before their error.
        row("bench no-load I1", 220, 0, 0.052298289523888957);
        row("bench no-load P1", 220, 0, 4.5266088491910696);
        row("bench no-load P1", 242, 0, 10.526079908008341);
        // The open-circuit voltage of 29.8 V holds at 220 V and grows in proportion: 29.8 * 242 /
        // 220 = 32.78.
        row("bench no-load U2", 242, 0, 32.78);
        row("bench short-circuit I1", 33, 0, 0.21560358200059006);
        row("bench short-circuit P1", 33, 0, 5.9779587278929917);
        // The ratio of turns, 1027 / 130 = 7.9.
        row("bench k", 220, 102, 7.9);
        // The parallel form of the series pair R0 and X0: (1.62^2 + 3.825^2) / 1.62 = 10.65125,
        // and the same sum over 3.825 gives Xp.
        row("branch Rp", 220, 0, 10.65125);
        row("branch Xp", 220, 0, 4.5111176470588235);
        row("branch phi", 220, 0, 0.40062438686932223);
        // I0a and I0r are the two components of the no-load current: the squares of 0.0204 and
        // 0.0482 add up to the square of 0.0523.
        row("branch I0a", 220, 0, 0.020395985902230761);
        row("branch I0r", 220, 0, 0.048157188935822629);
        row("bench I2", 220, 102, 0.269059090467602);
        row("bench P2", 220, 102, 7.3840650046518304);
        row("bench I1", 220, 102, 0.07269362903775645);
        row("bench U2", 220, 102, 27.444027227695404);
        row("bench P1", 220, 102, 12.108469487306557);
        row("bench phi", 220, 102, 0.40062438686932223);
        row("bench I2r", 220, RhMin - 1, 0.16566034954070212);
        row("bench P1", 220, RhMin - 1, 42.151883910058094);
        // At the least load resistance the bench and the chart part: the
        // chart's load path holds the primary winding too.
        row("bench I2", 220, RhMin, 1.2499994757440988);
        // Referred to the primary by 7.9^2 = 62.41, the load of 20.769 ohm is about 1296.2 ohm.
        // The bench adds 93.6 and 40.6 ohm of the secondary and gets 1.25 A; the chart adds 128.6
        // and 83 ohm of both windings and gets 1.218 A.
        row("bench U2", 220, RhMin, 25.961527573146668);
        row("external I2", 220, RhMin, 1.2177492937006802);
        row("external U2", 220, RhMin, 25.291716099937205);
        row("external I2r", 220, RhMin, 0.15414548021527598);
        row("external I1", 220, RhMin, 0.18106307807128783);
        row("external eta", 220, RhMin, 0.79787394614326084);
        row("external I2", 220, Rh2, 0.89281069410488442);
        row("external eta", 220, Rh2, 0.78561471312116686);
        row("external U2", 220, Rh2, 25.983080456642149);
        // At almost no load the voltage nears 220 / 7.9, about 27.85 V, which differs from the
        // 29.8 V of the open-circuit data.
        row("external U2", 220, RhLast, 27.8423614854489);
        // The extent of the external characteristic under the load mode's limits.
        row("external limit I2", 0, 0, 1.3);
        row("external limit U2", 0, 0, 27);
    }

    void circuit()
    {
        QFETCH(QString, quantity);
        QFETCH(double, u);
        QFETCH(double, Rh);
        QFETCH(double, expected);
        // Puts the load mode's limits into Params, which the "external limit" rows expect. The
        // limit is 1.3 A there; another mode would leave I2max unset.
        EnterMode(ModeLoad);
        // Fills Params.R0 and Params.X0 for this voltage before the quantities are taken. Left
        // out, they would still be zero from the reset.
        InterpMagnetizing(u);
        const MagnetizingBranch m = Magnetizing(u);
        const BenchLoad b = BenchLoadAt(u, Rh);
        const ExternalPoint e = ExternalPointAt(u, Rh, m);
        const NoLoadReadings n = NoLoadReadingsAt(u);
        const ShortCircuitReadings s = ShortCircuitReadingsAt(u);
        const CharacteristicPoint h = NoLoadCharacteristicAt(u);
        const CharacteristicPoint k = ShortCircuitCharacteristicAt(u);
        const ExternalLimit limit = ExternalAtLimit();
        // All quantities are worked out for each row although one is compared, so the functions
        // also run with arguments meant for others, such as a load of 0 ohm.
        const std::map<QString, double> got{
            {"no-load I", h.I},
            {"no-load P", h.P},
            {"no-load cos phi", h.cosPhi},
            {"short-circuit I", k.I},
            {"short-circuit P", k.P},
            {"short-circuit cos phi", k.cosPhi},
            {"bench no-load I1", n.I1},
            {"bench no-load P1", n.P1},
            {"bench no-load U2", n.U2},
            {"bench short-circuit I1", s.I1},
            {"bench short-circuit P1", s.P1},
            {"bench k", b.k},
            {"branch Rp", m.Rp},
            {"branch Xp", m.Xp},
            {"branch phi", m.phi},
            {"branch I0a", m.I0a},
            {"branch I0r", m.I0r},
            {"bench I2r", b.I2r},
            {"bench I2", b.I2},
            {"bench P2", b.P2},
            {"bench I1", b.I1},
            {"bench U2", b.U2},
            {"bench P1", b.P1},
            {"bench phi", b.phi},
            {"external I2r", e.I2r},
            {"external I2", e.I2},
            {"external U2", e.U2},
            {"external I1", e.I1},
            {"external eta", e.eta},
            {"external limit I2", limit.I2},
            {"external limit U2", limit.U2},
        };
        // Must come before the lookup, since at() throws on a name that is missing from the map.
        QVERIFY(got.count(quantity));
        const double v = got.at(quantity);
        // The tolerance is relative to the expected value. For an expected 0, as with the no-load
        // current at 0 V, it is zero too and the result must match exactly.
        QVERIFY2(std::fabs(v - expected) <= 1e-12 * std::fabs(expected),
                 qPrintable(QString::number(v, 'g', 17)));
    }

    void formatNum_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("220") << 220.0 << " 220";
        // The product is 242.00000000000003, and rounding to 15 digits hides the error. The place
        // of the sign holds a blank for values that are not negative.
        QTest::newRow("242 and a rounding error") << 220 * 1.1 << " 242";
        QTest::newRow("102") << 102.0 << " 102";
        QTest::newRow("33") << 33.0 << " 33";
        QTest::newRow("0") << 0.0 << " 0";
        QTest::newRow("minus 0") << -0.0 << " 0";
        QTest::newRow("1") << 1.0 << " 1";
        QTest::newRow("-1") << -1.0 << "-1";
        QTest::newRow("-5") << -5.0 << "-5";
        QTest::newRow("0.18") << 0.18 << " 0.18";
        QTest::newRow("-0.18") << -0.18 << "-0.18";
        QTest::newRow("1/3") << 1.0 / 3 << " 0.333333333333333";
        QTest::newRow("2/3") << 2.0 / 3 << " 0.666666666666667";
        QTest::newRow("12.5") << 12.5 << " 12.5";
        QTest::newRow("-1.25") << -1.25 << "-1.25";
        // Small values stay in plain form while their digits fit; 2E-7 further down already takes
        // the exponent form.
        QTest::newRow("0.00001") << 0.00001 << " 0.00001";
        QTest::newRow("largest plain") << 999999999999999.0 << " 999999999999999";
        // Sixteen digits before the point are one too many for the plain form, so 1E15 is the
        // first whole number to switch to an exponent.
        QTest::newRow("1E15") << 1e15 << " 1E+15";
        QTest::newRow("1.5E20") << 1.5e20 << " 1.5E+20";
        QTest::newRow("-1E100") << -1e100 << "-1E+100";
        // The zero that precedes a fraction is also put before a mantissa with a negative
        // exponent. It looks odd, but it is the expected text, and LeadingNumber reads it back
        // correctly.
        QTest::newRow("2E-7") << 2e-7 << " 02E-07";
        QTest::newRow("-2E-7") << -2e-7 << "-02E-07";
    }

    void formatNum()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatNum(x)), text);
    }

    void signBlankText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        // Unlike FormatNum, this form has no zero before the point, and none before the mantissa
        // of 2E-07 either. The blank for the sign stays.
        QTest::newRow("0.18") << 0.18 << " .18";
        QTest::newRow("-0.18") << -0.18 << "-.18";
        QTest::newRow("1/3") << 1.0 / 3 << " .333333333333333";
        QTest::newRow("-2E-7") << -2e-7 << "-2E-07";
        QTest::newRow("1.5E20") << 1.5e20 << " 1.5E+20";
    }

    void signBlankText()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SignBlankText(x)), text);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("minus only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("blank 242") << " 242" << 242.0;
        // Blanks, tabs and line feeds are skipped even inside a number, so two groups of digits
        // join into one. A carriage return is not skipped and ends the number.
        QTest::newRow("2 42") << "2 42" << 242.0;
        QTest::newRow("tab and line feed") << "\t2\n4 2" << 242.0;
        QTest::newRow("carriage return stops") << "2\r4" << 2.0;
        // The comma is not a decimal sign here; reading stops at it and keeps what came before.
        QTest::newRow("1,5") << "1,5" << 1.0;
        QTest::newRow("12abc") << "12abc" << 12.0;
        QTest::newRow("12 В") << "12 В" << 12.0;
        QTest::newRow("2.5.1") << "2.5.1" << 2.5;
        QTest::newRow(".5") << ".5" << 0.5;
        QTest::newRow("-.5") << "-.5" << -0.5;
        QTest::newRow("+7") << "+7" << 7.0;
        QTest::newRow("- 7") << "- 7" << -7.0;
        QTest::newRow("1E-3") << "1E-3" << 0.001;
        QTest::newRow("1e3") << "1e3" << 1000.0;
        QTest::newRow("2e2") << "2e2" << 200.0;
        QTest::newRow("1 E 2") << "1 E 2" << 100.0;
        // An exponent without digits is dropped whole, together with its sign, and the mantissa
        // still counts.
        QTest::newRow("1E") << "1E" << 1.0;
        QTest::newRow("1E+") << "1E+" << 1.0;
        QTest::newRow("1Ex") << "1Ex" << 1.0;
        QTest::newRow("1 000") << "1 000" << 1000.0;
        QTest::newRow("formatted fraction") << " 0.18" << 0.18;
        QTest::newRow("formatted exponent fraction") << "-02E-07" << -2e-7;
        QTest::newRow("tiny") << "1E-400" << 0.0;
        // The exponent does not fit an integer type. It must still end as infinity, not wrap round
        // to some small power.
        QTest::newRow("huge exponent digits") << "1E99999999999999999999" << HUGE_VAL;
        QTest::newRow("1E400") << "1E400" << HUGE_VAL;
        QTest::newRow("-1E400") << "-1E400" << -HUGE_VAL;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text.toStdString()), value);
    }

    void leadingNumberIgnoresProcessLocale()
    {
        const char *old = std::setlocale(LC_NUMERIC, nullptr);
        // Copied at once, because a later setlocale call may overwrite the text that the returned
        // pointer refers to.
        const std::string saved = old ? old : "C";
        // The condition itself switches the locale, and the second name is tried just if the first
        // fails. A failed call leaves the locale as it was, so the skip needs no restoring.
        if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") &&
            !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no locale with a decimal comma installed");
        const double v = LeadingNumber("1.5");
        const double c = LeadingNumber("1,5");
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave the foreign locale to the tests that follow.
        std::setlocale(LC_NUMERIC, saved.c_str());
        QCOMPARE(v, 1.5);
        QCOMPARE(c, 1.0);
    }

    void localeNumText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        QTest::newRow("220") << 220.0 << "220"
                             << "220";
        QTest::newRow("50") << 50.0 << "50"
                            << "50";
        QTest::newRow("0") << 0.0 << "0"
                           << "0";
        QTest::newRow("127.5") << 127.5 << "127,5"
                               << "127.5";
        // The product is 0.15000000000000002 in doubles; the text must show the 15-digit rounding
        // of it, without the error.
        QTest::newRow("0.1 x 1.5") << 0.1 * 1.5 << "0,15"
                                   << "0.15";
        QTest::newRow("0.2 x 0.15") << 0.2 * 0.15 << "0,03"
                                    << "0.03";
        QTest::newRow("0.3 x 1.5") << 0.3 * 1.5 << "0,45"
                                   << "0.45";
        QTest::newRow("-0.5") << -0.5 << "-0,5"
                              << "-0.5";
        QTest::newRow("-25") << -25.0 << "-25"
                             << "-25";
        QTest::newRow("1.5E20") << 1.5e20 << "1,5E+20"
                                << "1.5E+20";
        QTest::newRow("-2E-7") << -2e-7 << "-2E-07"
                               << "-2E-07";
    }

    void localeNumText()
    {
        QFETCH(double, x);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        // There is no blank for the sign here, in contrast to FormatNum, and the separator comes
        // from the caller and not from the process locale.
        QCOMPARE(QString::fromStdString(LocaleNumText(x, U',')), comma);
        QCOMPARE(QString::fromStdString(LocaleNumText(x, U'.')), point);
    }

    void scaleMax_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("max");
        // The result is the first step of the series at or above the value. The limit lies a hair
        // above 242 and still gives 250.
        QTest::newRow("no-load limit") << 220 * 1.1 << 250.0;
        QTest::newRow("13.81") << 13.81 << 15.0;
        QTest::newRow("10.53") << 10.53 << 15.0;
        QTest::newRow("33") << 33.0 << 35.0;
        QTest::newRow("21.56") << 21.56 << 25.0;
        QTest::newRow("5.98") << 5.98 << 10.0;
        QTest::newRow("130") << 130.0 << 150.0;
        // No allowance is made for rounding errors, but none is needed here: the value falls
        // between the steps 25 and 30 anyway.
        QTest::newRow("27 and a rounding error") << 27.000000000000004 << 30.0;
        QTest::newRow("10") << 10.0 << 10.0;
        // 10 is the least end of a scale, also for zero and negative values, so a scale never has
        // zero length.
        QTest::newRow("0") << 0.0 << 10.0;
        QTest::newRow("negative") << -50.0 << 10.0;
        QTest::newRow("60") << 60.0 << 60.0;
        // A value equal to a step keeps it, as 60 does. Above 60 the next step is 100, and the
        // same jump returns at 600, 6000 and 60000.
        QTest::newRow("61") << 61.0 << 100.0;
        QTest::newRow("600") << 600.0 << 600.0;
        QTest::newRow("600.5") << 600.5 << 1000.0;
        QTest::newRow("6000") << 6000.0 << 6000.0;
        QTest::newRow("6001") << 6001.0 << 10000.0;
        QTest::newRow("60000") << 60000.0 << 60000.0;
        QTest::newRow("60001") << 60001.0 << 100000.0;
        // The series ends at 100000. Larger values, infinity and a non-number all get that last
        // step, so the result is always finite.
        QTest::newRow("1E9") << 1e9 << 100000.0;
        QTest::newRow("infinity") << HUGE_VAL << 100000.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 100000.0;
    }

    void scaleMax()
    {
        QFETCH(double, v);
        QFETCH(double, max);
        QCOMPARE(ScaleMax(v), max);
    }

    void formatNumReadsBack()
    {
        // The fixed seed makes the engine repeat its sequence on each run, so a failure can be
        // reproduced.
        std::mt19937_64 gen(12345);
        std::uniform_real_distribution<double> unit(-1, 1);
        std::uniform_int_distribution<int> exponent(-300, 300);
        std::uniform_int_distribution<long long> whole(-1000000000000000LL, 1000000000000000LL);
        for (int i = 0; i < 20000; ++i) {
            double x;
            switch (i % 4) {
            case 0:
                x = unit(gen); // fractions
                break;
            case 1:
                // In this case i % 8 is 1 or 5 in turn, so half the values stay whole and half are
                // divided by 1000 to give three decimals.
                x = static_cast<double>(whole(gen)) / (i % 8 == 1 ? 1 : 1000); // whole and fixed
                break;
            case 2:
                x = unit(gen) * std::pow(10.0, exponent(gen)); // huge and tiny
                break;
            default:
                // The remainder keeps the sign of the exponent, so the powers run from -19 to 19.
                x = unit(gen) * std::pow(10.0, exponent(gen) % 20); // everyday magnitudes
                break;
            }
            const std::string text = FormatNum(x);
            const double back = LeadingNumber(text);
            // FormatNum keeps 15 digits, so the double read back may differ from x in its last
            // bits. Both are therefore compared after rounding to 15 digits.
            QVERIFY2(Sig15(back) == Sig15(x), (text + " <- " + Sig15(x)).c_str());
        }
    }

    // Values where the rounding to 15 digits carries into a new digit, moves
    // the exponent or the form, or leaves the range of a double.
    void formatNumReadsBackHardValues_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        const double max = std::numeric_limits<double>::max();
        QTest::newRow("below 1, rounds to 1") << 0.9999999999999999 << " 1";
        QTest::newRow("above -1, rounds to -1") << -0.9999999999999999 << "-1";
        QTest::newRow("0.99999999999999994") << 0.99999999999999994 << " 1";
        // Just below 1 the rounding boundary is 0.9999999999999995: this value lies above it and
        // carries to 1, the next one lies below and keeps fifteen nines.
        QTest::newRow("lowest that rounds to 1") << 0.99999999999999956 << " 1";
        QTest::newRow("highest that does not") << 0.99999999999999944 << " 0.999999999999999";
        QTest::newRow("fifteen nines") << 0.999999999999999 << " 0.999999999999999";
        QTest::newRow("rounds up to 1E-05") << 9.9999999999999995e-06 << " 0.00001";
        QTest::newRow("-9.9999999999999995E-06") << -9.9999999999999995e-06 << "-0.00001";
        // With 15 significant digits the plain form would need 20 decimals, so the exponent form
        // is expected. The neighbour above rounds to a single digit and fits the plain form.
        QTest::newRow("stays below 1E-05") << 9.99999999999999e-06 << " 09.99999999999999E-06";
        QTest::newRow("rounds up to 0.1") << 0.09999999999999999 << " 0.1";
        QTest::newRow("rounds up to 1E+14") << 99999999999999.99 << " 100000000000000";
        QTest::newRow("rounds up to 1E+15") << 999999999999999.9 << " 1E+15";
        // Plain rounding of 1.7976931348623157E+308 would end in 232, which is above the largest
        // double and would read back as infinity. The last digit is therefore expected to be
        // rounded down.
        QTest::newRow("largest double") << max << " 1.79769313486231E+308";
        QTest::newRow("minus the largest double") << -max << "-1.79769313486231E+308";
        QTest::newRow("three below the largest")
            << std::nextafter(std::nextafter(std::nextafter(max, 0.0), 0.0), 0.0)
            << " 1.79769313486231E+308";
        QTest::newRow("1E308") << 1e308 << " 1E+308";
        QTest::newRow("smallest normal")
            << std::numeric_limits<double>::min() << " 02.2250738585072E-308";
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<double>::denorm_min() << " 04.94065645841247E-324";
    }

    void formatNumReadsBackHardValues()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        const std::string shown = FormatNum(x);
        QCOMPARE(QString::fromStdString(shown), text);
        // Back to a finite value within one unit of the 15th digit.
        const double back = LeadingNumber(shown);
        QVERIFY(std::isfinite(back));
        // One unit of the 15th digit: for 1E308 it is 1E294. For the smallest subnormal the power
        // underflows to zero, so that value has to come back exactly. The logarithm requires x to
        // be nonzero.
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
        QVERIFY2(std::fabs(back - x) <= unit, (shown + " <- " + Sig15(x)).c_str());
    }

    void leadingNumberAgreesWithReference()
    {
        // A reference parse: drop the ignored blanks, match the longest number
        // at the start, convert it in the classic locale.
        const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
        // Half of the characters are digits and the rest are those with a meaning to the parser,
        // plus a comma and a letter that end a number. Random texts thus often hold signs, points
        // and broken exponents.
        const std::string alphabet = "0123456789+-.eE ,\t\nx";
        std::mt19937 gen(99);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(0, 14);
        for (int i = 0; i < 20000; ++i) {
            std::string text;
            // The length may be 0, so empty texts are tried as well; they expect 0.
            for (int n = length(gen); n > 0; --n)
                text += alphabet[pick(gen)];
            // Must be a named string that outlives the match, because the match results point into
            // it.
            std::string clean;
            for (char c : text)
                if (c != ' ' && c != '\t' && c != '\n')
                    clean += c;
            std::smatch m;
            double expected = 0;
            // The exponent group is optional and needs a digit, so "1E+" matches as "1". Without
            // any match the expected value stays 0.
            if (std::regex_search(clean, m, number)) {
                std::istringstream in(m.str());
                in.imbue(std::locale::classic());
                in >> expected;
                if (in.fail()) // out of range: the stream sets the limit
                    expected = std::strtod(m.str().c_str(), nullptr);
            }
            const double got = LeadingNumber(text);
            // Exact equality is required, so LeadingNumber must round to the same double as the
            // reference conversion. Infinities compare equal; the second part is there because a
            // non-number never equals itself.
            QVERIFY2(got == expected || (std::isnan(got) && std::isnan(expected)),
                     ("'" + text + "'").c_str());
        }
    }

    void roundInt16_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        // Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2, while 2.5 gives 2 again.
        // Rounding away from zero would fail at 0.5, 2.5 and 5498.5.
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("5498.5") << 5498.5 << 5498;
        QTest::newRow("5499.5") << 5499.5 << 5500;
        QTest::newRow("2.4") << 2.4 << 2;
        QTest::newRow("-2.6") << -2.6 << -3;
        // Values outside the 16-bit range stop at its ends and do not wrap round.
        QTest::newRow("above range") << 1e6 << 32767;
        QTest::newRow("below range") << -1e6 << -32768;
    }

    void roundInt16()
    {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QCOMPARE(int(RoundInt16(x)), rounded);
    }

    void generator()
    {
        testing::ResetRnd();
        std::vector<float> first;
        for (int i = 0; i < 1000; ++i) {
            const float r = Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
            // Scaling by 2^24 only changes the exponent and loses nothing, so a value that is a
            // multiple of 2^-24 becomes a whole number and equals its own floor.
            QCOMPARE(std::ldexp(r, 24), std::floor(std::ldexp(r, 24))); // exact multiple of 2^-24
            first.push_back(r);
        }
        // After a reset the sequence must start again from its beginning and repeat all 1000
        // values.
        testing::ResetRnd();
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Rnd(), first[static_cast<std::size_t>(i)]);

        testing::ResetRnd();
        // Installed values are handed out first. They must not advance the generator's own
        // sequence, which is why the third draw equals its first value.
        testing::InstallRndSequence({0.25f, 0.75f});
        QCOMPARE(Rnd(), 0.25f);
        QCOMPARE(Rnd(), 0.75f);
        QCOMPARE(Rnd(), first[0]); // the own sequence resumes
        // The installed values count as draws too: two of them plus one own value. The earlier
        // 2000 draws are gone from the count.
        QCOMPARE(testing::RndDraws(), std::uint64_t(3));
        testing::ResetRnd();
    }
};

// Creates no application object, so tests in this class must not open widgets. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestModel)
#include "test_model.moc"
