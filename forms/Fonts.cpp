/*
 * Turns a FontSpec into a QFont and Latin text into Greek letters. MakeFont passes the name
 * through MapFamily, whose cache calls LookUpFamily only on a miss, then scales the size by the
 * primary screen's dpi. The cache is one static table without a lock, shared between calls.
 */
#include "forms/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace forms
{

FontSpec DefaultFontSpec()
{
    return FontSpec{};
}

bool IsSymbolFont(const QString &name)
{
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

namespace
{
QString LookUpFamily(const QString &name)
{
    const QString n = name.toLower();
    const bool serif = n == QLatin1String("ms serif") || n == QLatin1String("times new roman") ||
                       IsSymbolFont(name);
    const QStringList candidates = serif ? QStringList{"Liberation Serif", "DejaVu Serif"}
                                         : QStringList{"Liberation Sans", "DejaVu Sans"};
    const QStringList families = QFontDatabase::families();
    for (const QString &c : candidates)
        if (families.contains(c))
            return c;
    // With neither face installed the first name is still returned, leaving Qt to pick a
    // substitute.
    return candidates.front();
}

// The face of each classic name, looked up once per run: asking the font
// database for its families is slow.
QString MapFamily(const QString &name)
{
    static QHash<QString, QString> faces;
    auto it = faces.constFind(name);
    if (it == faces.constEnd())
        it = faces.insert(name, LookUpFamily(name));
    return *it;
}
} // namespace

QFont MakeFont(const FontSpec &spec)
{
    QFont font(MapFamily(spec.name));
    font.setStyleStrategy(QFont::PreferAntialias);
    double dpi = 96;
    if (auto *screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchY();
    // Qt multiplies points by dpi / 72, so this cancels the screen's dpi: 8.25 points at 144 dpi
    // becomes 5.5, still 11 pixels.
    font.setPointSizeF(spec.size * 96.0 / dpi);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

QString SymbolText(const QString &latin)
{
    // Each table holds one QChar per letter in alphabet order, so 'c' takes index 2, χ; digits,
    // spaces and other characters pass unchanged.
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString out;
    for (QChar c : latin) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            out += lower[c.unicode() - 'a'];
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += upper[c.unicode() - 'A'];
        else
            out += c;
    }
    return out;
}

} // namespace forms
