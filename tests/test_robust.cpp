// Any nominal data that the technical-data dialog accepts: the bench and the
// charts show numbers, never a non-number or an empty read-out, and every
// chart finishes.
#include "bench/Stend.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "model/Module1.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace Module1;

namespace
{

// Captions of every label of a window.
QStringList Texts(const QWidget &window)
{
    QStringList out;
    for (const forms::Label *l : window.findChildren<forms::Label *>())
        out << l->Caption();
    return out;
}

bool Garbage(const QString &text)
{
    return text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive);
}

// A value the dialog accepts: magnitude from 1E-07 to 1E+07 (or 0 where 0 is
// allowed), either sign, spread evenly over the decades.
double Accepted(std::mt19937 &gen, bool zeroAllowed)
{
    std::uniform_real_distribution<double> decade(-7, 7);
    std::uniform_int_distribution<int> pick(0, 9);
    const int p = pick(gen);
    if (zeroAllowed && p == 0)
        return 0;
    // The bounds themselves now and then, else a value between them.
    const double v = p == 8 ? 1e7 : p == 9 ? 1e-7 : std::pow(10.0, decade(gen));
    return p < 3 || p == 8 ? -v : v;
}

} // namespace

class TestRobust : public QObject
{
    Q_OBJECT
  private slots:
    void acceptedDataNeverShowGarbage()
    {
        std::mt19937 gen(2026);
        for (int run = 0; run < 300; ++run) {
            testing::ResetToStartUp();
            SelectType(TypeArbitrary);
            Params.U1h = Accepted(gen, false);
            Params.fr = Accepted(gen, true);
            Params.I1h = Accepted(gen, true);
            Params.I2h = Accepted(gen, false);
            Params.w1 = Accepted(gen, true);
            Params.w2 = Accepted(gen, false);
            Params.U2xx = Accepted(gen, true);
            Params.uk = Accepted(gen, false);
            const QString data = QString("U1h %1 fr %2 I1h %3 I2h %4 w1 %5 w2 %6 U2xx %7 uk %8")
                                     .arg(Params.U1h)
                                     .arg(Params.fr)
                                     .arg(Params.I1h)
                                     .arg(Params.I2h)
                                     .arg(Params.w1)
                                     .arg(Params.w2)
                                     .arg(Params.U2xx)
                                     .arg(Params.uk);
            {
                Stend bench;
                bench.Form_Load();
                for (std::uint8_t mode : {ModeShortCircuit, ModeLoad, ModeNoLoad}) {
                    bench.SetMode(mode);
                    QStringList texts = Texts(bench);
                    texts << bench.Text1->Text();
                    for (const QString &t : texts)
                        QVERIFY2(!Garbage(t) && !t.trimmed().isEmpty(),
                                 qPrintable(data + " mode " + QString::number(mode) + ": " + t));
                }
            }
            auto check = [&](const QWidget &chart, const char *name) {
                for (const QString &t : Texts(chart))
                    QVERIFY2(!Garbage(t), qPrintable(data + " " + name + ": " + t));
            };
            {
                HH_Chrct hh;
                hh.Form_Load();
                check(hh, "no load");
            }
            {
                KZ_Chrct kz;
                kz.Form_Load();
                check(kz, "short circuit");
            }
            {
                V_Chrct v;
                v.Form_Load();
                check(v, "external");
            }
        }
    }
};

QTEST_MAIN(TestRobust)
#include "test_robust.moc"
