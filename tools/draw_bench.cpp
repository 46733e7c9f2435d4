// The bench pictures: the panel, the switch lever and the rheostat knob.
// Coordinates are picture pixels; the read-out faces, the switch slots and
// the rheostat rail lie exactly where the bench window puts its labels,
// levers and knob.
#include "draw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace
{

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kGrey(160, 160, 160);
const QColor kLightGrey(200, 200, 200);
const QColor kWire(0, 160, 0);

// A small unsmoothed face whose capitals are `height` pixels tall.
QFont BitmapFont(int height, bool bold = true)
{
    // Below 7 rows a plain face stays legible.
    QFont f(height < 7 ? QStringLiteral("Liberation Sans") : QStringLiteral("DejaVu Sans"));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setBold(bold && height >= 7);
    for (int px = 4; px < 40; ++px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).capHeight() >= height)
            break;
    }
    return f;
}

// Text centred on cx whose capitals fill rows top to bottom.
void Text(QPainter &p, const QString &s, double cx, int top, int bottom, const QColor &c,
          bool bold = true)
{
    const QFont f = BitmapFont(bottom - top + 1, bold);
    p.setFont(f);
    p.setPen(c);
    const int w = QFontMetrics(f).horizontalAdvance(s);
    p.drawText(QPointF(cx - w / 2.0, bottom + 1), s);
}

// The same, placed by its left edge.
int TextLeft(QPainter &p, const QString &s, int left, int top, int bottom, const QColor &c)
{
    const QFont f = BitmapFont(bottom - top + 1);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPoint(left, bottom + 1), s);
    return left + QFontMetrics(f).horizontalAdvance(s);
}

// A black instrument panel with rounded corners and grey corner brackets;
// the ranges are inclusive.
void Instrument(QPainter &p, int x0, int x1, int y0, int y1)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawRoundedRect(QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(kLightGrey);
    const int d = 3, len = 6;
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            const int x = sx ? x1 - d : x0 + d;
            const int y = sy ? y1 - d : y0 + d;
            const int dx = sx ? -len : len;
            const int dy = sy ? -len : len;
            p.drawLine(x, y, x + dx, y);
            p.drawLine(x, y, x, y + dy);
        }
}

// The light face of a read-out, around the place of the label (or box)
// that shows the value: left, top, width and height in pixels.
void Face(QPainter &p, int left, int top, int width, int height)
{
    const QRect r(left - 2, top - 2, width + 4, height + 4);
    p.fillRect(r, QColor(230, 230, 220));
    p.setPen(kGrey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A small picture given row by row, centred on (cx, cy); each character
// names a colour, '.' leaves the pixel as it is.
void Pattern(QPainter &p, int cx, int cy, std::initializer_list<const char *> rows,
             std::initializer_list<std::pair<char, QColor>> colours)
{
    const int h = int(rows.size());
    int y = cy - h / 2;
    for (const char *row : rows) {
        const int w = int(std::strlen(row));
        for (int i = 0; i < w; ++i)
            for (const auto &[ch, c] : colours)
                if (row[i] == ch) {
                    p.setPen(c);
                    p.drawPoint(cx - w / 2 + i, y);
                }
        ++y;
    }
}

// A grey ring, 7 pixels across, with a green centre.
void Terminal(QPainter &p, int cx, int cy)
{
    Pattern(p, cx, cy,
            {"..###..", ".#kkk#.", "#kgggk#", "#kgggk#", "#kgggk#", ".#kkk#.", "..###.."},
            {{'#', kGrey}, {'k', kBlack}, {'g', kGreen}});
}

void Wire(QPainter &p, std::initializer_list<QPoint> points)
{
    p.setPen(QPen(kWire, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon(QList<QPoint>(points)));
}

// A round joint of wires.
void Dot(QPainter &p, int x, int y)
{
    Pattern(p, x, y, {".###.", "#####", "#####", "#####", ".###."}, {{'#', kWire}});
}

// A small wave sign, five pixels wide, centred on (cx, y).
void Tilde(QPainter &p, double cx, int y, const QColor &c)
{
    const int x = int(cx);
    p.setPen(c);
    p.drawPoints(
        QPolygon({QPoint(x - 3, y), QPoint(x - 2, y - 1), QPoint(x - 1, y - 1), QPoint(x, y),
                  QPoint(x + 1, y + 1), QPoint(x + 2, y + 1), QPoint(x + 3, y)}));
}

// "~U" with a small "вых" below its right side.
void RegulatorOutput(QPainter &p)
{
    const int right = TextLeft(p, QStringLiteral("~U"), 218, 38, 46, kYellow);
    TextLeft(p, QStringLiteral("вых"), right, 45, 50, kYellow);
}

// The three orange lines "<first>", "переменного", "напряжения", from row 11
// down to row `bottom`. They are lower case: the letters stand two rows
// below the capital height and the descenders reach two rows below the line.
void ThreeLines(QPainter &p, const QString &first, double cx, int bottom)
{
    Text(p, first, cx, 9, 15, kOrange);
    Text(p, QStringLiteral("переменного"), cx, 17, 23, kOrange);
    Text(p, QStringLiteral("напряжения"), cx, bottom - 8, bottom - 2, kOrange);
}

// A few lower-case letters drawn pixel by pixel, five rows high (the dot of
// the "i" two rows above), for words too small for any face.
void PixelWord(QPainter &p, const char *word, int left, int top, const QColor &c)
{
    struct Glyph {
        char ch;
        const char *rows[5];
    };
    static const Glyph glyphs[] = {
        {'m', {"####.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
        {'i', {"#", "#", "#", "#", "#"}},
        {'n', {"###.", "#..#", "#..#", "#..#", "#..#"}},
        {'a', {".##.", "...#", ".###", "#..#", ".###"}},
        {'x', {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    };
    p.setPen(c);
    int x = left;
    for (const char *ch = word; *ch; ++ch) {
        for (const Glyph &g : glyphs) {
            if (g.ch != *ch)
                continue;
            if (g.ch == 'i')
                p.drawPoint(x, top - 2);
            int width = 0;
            for (int r = 0; r < 5; ++r) {
                const QString row = QString::fromLatin1(g.rows[r]);
                width = int(row.size());
                for (int i = 0; i < width; ++i)
                    if (row[i] == '#')
                        p.drawPoint(x + i, top + r);
            }
            x += width + 1;
        }
    }
}

void Source(QPainter &p)
{
    Instrument(p, 36, 149, 6, 104);
    ThreeLines(p, QStringLiteral("источник"), 92.5, 33);
    Text(p, QStringLiteral("~U"), 62, 37, 48, kYellow);
    Text(p, QStringLiteral("f"), 113, 37, 48, kYellow);
    Face(p, 50, 56, 33, 17);
    Face(p, 99, 56, 33, 17);
    Tilde(p, 92, 92, kGrey);
}

void Regulator(QPainter &p)
{
    Instrument(p, 153, 266, 7, 104);
    ThreeLines(p, QStringLiteral("регулятор"), 209.5, 34);
    // The knob in its cyan arc.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kCyan, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(165, 39, 34, 33), -33 * 16, 246 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawEllipse(QRect(173, 46, 19, 19));
    p.setPen(QPen(kBlack, 1));
    p.drawLine(182, 55, 189, 48);
    PixelWord(p, "min", 157, 67, kGrey);
    PixelWord(p, "max", 193, 67, kGrey);
    RegulatorOutput(p);
    Face(p, 216, 56, 41, 19);
    Text(p, QStringLiteral("ВХ"), 184.5, 80, 85, kGrey);
    Text(p, QStringLiteral("ВЫХ"), 233.5, 80, 85, kGrey);
    Tilde(p, 184.5, 95, kGrey);
    Tilde(p, 233.5, 95, kGrey);
}

// A meter: title, symbol, read-out face and the terminals with a "~" between.
struct Meter {
    int x0, x1, y0, y1;
    const char *title;
    QColor titleColor;
    int titleTop, titleBottom;
    const char *symbol;
    int symbolTop, symbolBottom;
    int faceLeft, faceTop; // the read-out label, 73 x 17
    int t1, t2;            // terminal columns
    QColor tildeColor;
};

void DrawMeter(QPainter &p, const Meter &m)
{
    Instrument(p, m.x0, m.x1, m.y0, m.y1);
    const double cx = (m.x0 + m.x1) / 2.0;
    Text(p, QString::fromUtf8(m.title), cx, m.titleTop, m.titleBottom, m.titleColor);
    Text(p, QString::fromUtf8(m.symbol), cx, m.symbolTop, m.symbolBottom, kGreen);
    Face(p, m.faceLeft, m.faceTop, 73, 17);
    if (m.t2 > 0)
        Tilde(p, (m.t1 + m.t2) / 2.0, m.y1 - 15, m.tildeColor);
}

// A wattmeter: the "~I" pair and the "~U" pair of terminals.
void Wattmeter(QPainter &p, int x0, int y0, QPoint face, int titleTop, int symbolTop, int textTop,
               std::array<int, 4> terminals)
{
    DrawMeter(p, {x0, x0 + 113, y0, y0 + 97, "ВАТТМЕТР", kCyan, titleTop, titleTop + 6, "P",
                  symbolTop, symbolTop + 8, face.x(), face.y(), 0, 0, kGreen});
    Text(p, QStringLiteral("~I"), (terminals[0] + terminals[1]) / 2.0, textTop, textTop + 8,
         kGreen);
    Text(p, QStringLiteral("~U"), (terminals[2] + terminals[3]) / 2.0, textTop, textTop + 8,
         kGreen);
}

void Transformer(QPainter &p)
{
    const QColor core(72, 72, 72), coreTop(110, 110, 110), coreSide(50, 50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(coreTop);
    p.drawPolygon(QPolygon({QPoint(82, 186), QPoint(96, 172), QPoint(249, 172), QPoint(235, 186)}));
    p.setBrush(coreSide);
    p.drawPolygon(
        QPolygon({QPoint(235, 186), QPoint(249, 172), QPoint(249, 355), QPoint(235, 369)}));
    p.fillRect(QRect(82, 186, 154, 184), core);
    // Lamination lines on the front of the core.
    p.setPen(QColor(90, 90, 90));
    for (int y = 190; y < 369; y += 4)
        p.drawLine(83, y, 234, y);
    // The two windings side by side, split by a brown divider.
    const QColor winding(255, 140, 0), turn(190, 90, 0), divider(120, 60, 20);
    p.fillRect(QRect(104, 213, 52, 118), winding);
    p.fillRect(QRect(161, 213, 52, 118), winding);
    p.setPen(turn);
    for (int y = 215; y < 330; y += 3) {
        p.drawLine(104, y, 155, y);
        p.drawLine(161, y, 212, y);
    }
    p.fillRect(QRect(156, 209, 5, 126), divider);
    // Leads: the primary winding on the left, the secondary on the right.
    p.setPen(QPen(turn, 1));
    for (int y : {293, 327})
        p.drawLine(82, y, 104, y);
    for (int y : {289, 323})
        p.drawLine(212, y, 249, y);
}

void Switch(QPainter &p, int x0, int slotX)
{
    Instrument(p, x0, x0 + 42, 335, 383);
    const double cx = slotX + 2.5;
    Text(p, QStringLiteral("ВКЛ"), cx, 337, 341, kYellow);
    Text(p, QStringLiteral("ВЫКЛ"), cx, 369, 373, kYellow);
    p.fillRect(QRect(slotX, 346, 5, 20), QColor(192, 192, 192));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(slotX, 346, slotX, 365);
    p.drawLine(slotX, 346, slotX + 4, 346);
}

void Rheostat(QPainter &p)
{
    // Two feet under the end posts.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawPolygon(
        QPolygon({QPoint(494, 421), QPoint(497, 409), QPoint(503, 409), QPoint(506, 421)}));
    p.drawPolygon(
        QPolygon({QPoint(616, 421), QPoint(619, 409), QPoint(625, 409), QPoint(628, 421)}));
    p.fillRect(QRect(496, 351, 7, 60), kBlack); // left post
    p.fillRect(QRect(618, 351, 8, 60), kBlack); // right post
    // Caps on the posts only: the knob, white around its cap, slides over
    // the rows above the rail.
    p.fillRect(QRect(493, 351, 13, 4), kBlack);
    p.fillRect(QRect(615, 351, 15, 4), kBlack);
    p.fillRect(QRect(500, 360, 126, 7), kBlack); // the rail, rows 360 to 366
    p.fillRect(QRect(496, 404, 130, 4), kBlack); // bottom beam
    // The coil: dark green turns with light gaps, shaded as a cylinder.
    const QColor dark(0, 100, 0), darker(0, 60, 0), gap(170, 220, 170);
    p.fillRect(QRect(502, 372, 105, 32), dark);
    for (int x = 504; x <= 606; x += 3) {
        p.setPen(gap);
        p.drawLine(x, 374, x, 401);
    }
    p.setPen(darker);
    p.drawLine(502, 372, 606, 372);
    p.drawLine(502, 403, 606, 403);
    p.drawLine(502, 373, 606, 373);
    p.drawLine(502, 402, 606, 402);
}

void Wires(QPainter &p)
{
    // Source to the regulator's input.
    Wire(p, {{110, 93}, {110, 112}, {173, 112}, {173, 95}});
    Wire(p, {{74, 93}, {74, 120}, {196, 120}, {196, 95}});
    // Regulator output through the wattmeter's current coil and the ammeter.
    Wire(p, {{245, 95}, {245, 114}, {322, 114}, {322, 90}});
    Wire(p, {{346, 90}, {346, 122}, {463, 122}, {463, 90}});
    // Return line: the regulator's other output to the lower primary lead,
    // with the wattmeter's voltage coil and the voltmeter across the primary.
    Wire(p, {{222, 95}, {222, 130}});
    Wire(p, {{82, 327}, {20, 327}, {20, 130}, {584, 130}, {584, 90}});
    Wire(p, {{372, 90}, {372, 130}});
    Dot(p, 222, 130);
    Dot(p, 372, 130);
    // Ammeter to the upper primary lead.
    Wire(p, {{82, 293}, {28, 293}, {28, 138}, {620, 138}, {620, 90}});
    Wire(p, {{395, 90}, {395, 138}});
    Wire(p, {{499, 90}, {499, 138}});
    Dot(p, 395, 138);
    Dot(p, 499, 138);

    // Secondary side: two lines from the secondary leads.
    Wire(p, {{249, 289}, {517, 289}, {517, 268}});
    Wire(p, {{249, 323}, {494, 323}, {494, 268}});
    Wire(p, {{344, 268}, {344, 289}});
    Wire(p, {{380, 268}, {380, 323}});
    Wire(p, {{445, 268}, {445, 289}});
    Dot(p, 344, 289);
    Dot(p, 380, 323);
    Dot(p, 445, 289);
    // Load current: wattmeter, ammeter, rheostat, load switch.
    Wire(p, {{468, 268}, {468, 305}, {583, 305}, {583, 268}});
    Wire(p, {{619, 268}, {619, 355}});
    Wire(p, {{494, 395}, {443, 395}, {443, 380}});
    Wire(p, {{426, 380}, {426, 412}, {400, 412}, {400, 323}});
    Dot(p, 400, 323);
    // The short-circuit switch across the secondary.
    Wire(p, {{317, 380}, {317, 395}, {290, 395}, {290, 289}});
    Wire(p, {{334, 380}, {334, 405}, {280, 405}, {280, 323}});
    Dot(p, 290, 289);
    Dot(p, 280, 323);
}

void Terminals(QPainter &p)
{
    const QPoint all[] = {{74, 93},   {110, 93},  {173, 95},  {196, 95},  {222, 95},  {245, 95},
                          {322, 90},  {346, 90},  {372, 90},  {395, 90},  {463, 90},  {499, 90},
                          {584, 90},  {620, 90},  {344, 268}, {380, 268}, {445, 268}, {468, 268},
                          {494, 268}, {517, 268}, {583, 268}, {619, 268}, {317, 380}, {334, 380},
                          {426, 380}, {443, 380}, {619, 355}, {494, 395}};
    for (const QPoint &t : all)
        Terminal(p, t.x(), t.y());
}

QImage Panel()
{
    QImage img(706, 425, QImage::Format_RGB32);
    img.fill(kWhite);
    QPainter p(&img);
    Wires(p);
    Source(p);
    Regulator(p);
    Wattmeter(p, 304, 6, {328, 48}, 13, 27, 73, {322, 346, 372, 395});
    DrawMeter(
        p, {425, 538, 6, 103, "АМПЕРМЕТР", kCyan, 15, 22, "~I", 29, 37, 448, 48, 463, 499, kGreen});
    DrawMeter(p, {546, 659, 6, 103, "ВОЛЬТМЕТР", kOrange, 13, 19, "~U", 29, 36, 568, 48, 584, 620,
                  kYellow});
    Transformer(p);
    DrawMeter(p, {306, 419, 184, 281, "ВОЛЬТМЕТР", kOrange, 191, 197, "~U", 207, 214, 328, 224, 344,
                  380, kYellow});
    Wattmeter(p, 426, 184, {448, 224}, 191, 205, 251, {445, 468, 494, 517});
    DrawMeter(p, {545, 658, 184, 281, "АМПЕРМЕТР", kCyan, 193, 200, "~I", 207, 215, 568, 224, 583,
                  619, kGreen});
    Switch(p, 304, 324);
    Switch(p, 413, 433);
    Rheostat(p);
    // Wires that run inside an instrument are drawn over its panel.
    p.setClipRegion(QRegion(0, 86, 706, 30) + QRegion(0, 262, 706, 21) + QRegion(0, 376, 706, 40));
    Wires(p);
    p.setClipping(false);
    Terminals(p);
    p.end();
    return img;
}

QImage Lever()
{
    QImage img(18, 9, QImage::Format_RGB888);
    img.fill(kBlack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The light rim of the pill, tinted blue on top, beige on the left, green below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 190));
    p.drawRoundedRect(QRect(0, 0, 18, 9), 4, 4);
    p.setBrush(QColor(205, 195, 165));
    p.drawRoundedRect(QRect(0, 1, 17, 8), 4, 4);
    p.setBrush(QColor(150, 185, 150));
    p.drawRoundedRect(QRect(1, 2, 17, 7), 4, 4);
    p.setBrush(QColor(172, 175, 186));
    p.drawRoundedRect(QRect(1, 1, 16, 7), 3, 3);
    p.setBrush(kBlack);
    p.drawRoundedRect(QRect(2, 2, 14, 5), 2, 2);
    // A darker grey sheen in the right half.
    p.setBrush(QColor(80, 80, 85));
    p.drawRoundedRect(QRect(10, 3, 5, 2), 1, 1);
    p.end();
    return img;
}

QImage Knob()
{
    QImage img(19, 24, QImage::Format_RGB32);
    img.fill(kWhite);
    auto row = [&](int y, int x0, int x1, QRgb c) {
        for (int x = x0; x <= x1; ++x)
            img.setPixel(x, y, c);
    };
    const QRgb black = qRgb(0, 0, 0);
    // The dome-shaped cap, rows 2 to 11, with a faint sheen on its upper left.
    const int capFrom[] = {5, 3, 2, 1, 0, 0, 0, 1, 2, 3};
    for (int y = 2; y <= 11; ++y)
        row(y, capFrom[y - 2], 17 - capFrom[y - 2], black);
    const QRgb sheen = qRgb(52, 52, 60);
    row(3, 4, 7, sheen);
    row(4, 3, 3, sheen);
    row(5, 2, 2, sheen);
    // Its grey-blue dithered grip, lit from above.
    const QRgb grip[3][2] = {{qRgb(176, 188, 216), qRgb(112, 128, 166)},
                             {qRgb(168, 180, 210), qRgb(96, 112, 150)},
                             {qRgb(150, 162, 196), qRgb(80, 94, 132)}};
    for (int y = 4; y <= 9; ++y)
        for (int x = 5; x <= 12; ++x)
            img.setPixel(x, y, grip[(y - 4) / 2][(x + y) % 2]);
    // The rail under the slider and the slider body over it, lit from the
    // upper left.
    for (int y = 12; y <= 18; ++y)
        row(y, 0, 18, black);
    const QRgb body[] = {qRgb(224, 218, 202), qRgb(218, 212, 196), qRgb(214, 208, 190),
                         qRgb(206, 200, 182), qRgb(198, 192, 174)};
    for (int y = 13; y <= 17; ++y)
        row(y, 3, 14, body[y - 13]);
    const QRgb light = qRgb(236, 232, 220), shade = qRgb(150, 144, 128);
    row(12, 3, 14, light);
    row(18, 3, 14, shade);
    for (int y = 12; y <= 18; ++y) {
        img.setPixel(3, y, light);
        img.setPixel(14, y, shade);
    }
    // The stem, narrowing downwards towards the coil, darker further down.
    const int stemFrom[] = {5, 6, 6, 7, 8};
    const QRgb stem[2][2] = {{qRgb(184, 184, 184), qRgb(128, 128, 128)},
                             {qRgb(160, 160, 160), qRgb(104, 104, 104)}};
    for (int y = 19; y <= 23; ++y)
        for (int x = stemFrom[y - 19]; x <= 18 - stemFrom[y - 19]; ++x)
            img.setPixel(x, y, stem[y >= 21][(x + y) % 2]);
    return ToPalette(img, UsedColours(img));
}

} // namespace

void DrawBenchPictures(const QString &dir)
{
    const QImage panel = Panel();
    SavePicture(ToPalette(panel, UsedColours(panel)), dir, QStringLiteral("panel.png"));
    SavePicture(Lever(), dir, QStringLiteral("lever.png"));
    SavePicture(Knob(), dir, QStringLiteral("knob.png"));
}
