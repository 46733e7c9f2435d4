// Any nominal data that the technical-data dialog accepts: the bench and the
// charts show numbers, never a non-number or an empty read-out, and every
// chart finishes.
#include "app/Tech_Data.h"
#include "bench/Stend.h"
#include "charts/HH_Chrct.h"
#include "charts/KZ_Chrct.h"
#include "charts/V_Chrct.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QMessageBox>
#include <QPushButton>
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

// A value within the bounds of one of the dialog's boxes: either sign, spread
// evenly over the decades from the least magnitude (where zero is taken, from
// the reciprocal of the most) to the most, now and then a bound itself or zero
// where zero is taken.
double WithinBounds(std::mt19937 &gen, const Tech_Data::Bounds &bounds)
{
    const double lowest = bounds.least > 0 ? bounds.least : 1 / bounds.most;
    std::uniform_real_distribution<double> decade(std::log10(lowest), std::log10(bounds.most));
    std::uniform_int_distribution<int> pick(0, 9);
    const int p = pick(gen);
    if (bounds.least == 0 && p == 0)
        return 0;
    const double v = p == 8 ? bounds.most : p == 9 ? lowest : std::pow(10.0, decade(gen));
    return p < 3 || p == 8 ? -v : v;
}

// Types data into the technical-data dialog and presses its "OK"; the text of
// the refusal where the dialog does not take them, else empty.
QString EnterThroughTheDialog(std::mt19937 &gen)
{
    SelectType(TypeArbitrary);
    Tech_Data dialog;
    dialog.Form_Load();
    const auto boxes = dialog.Boxes();
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        const double value = WithinBounds(gen, Tech_Data::RowBounds(row));
        boxes[row]->SetText(QString::number(value, 'g', 17));
    }
    QString refusal;
    const testhelpers::ModalWatch answer(
        [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        },
        testhelpers::Of<QMessageBox>);
    dialog.Command1_Click();
    if (refusal.isEmpty() && !dialog.IsUnloaded())
        refusal = QStringLiteral("the dialog stayed open");
    return refusal;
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
            testhelpers::ResetRun();
            const QString refusal = EnterThroughTheDialog(gen);
            const QString data = QString("U1h %1 fr %2 I1h %3 I2h %4 w1 %5 w2 %6 U2xx %7 uk %8")
                                     .arg(Params.U1h)
                                     .arg(Params.fr)
                                     .arg(Params.I1h)
                                     .arg(Params.I2h)
                                     .arg(Params.w1)
                                     .arg(Params.w2)
                                     .arg(Params.U2xx)
                                     .arg(Params.uk);
            QVERIFY2(refusal.isEmpty(), qPrintable(data + ": " + refusal));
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
