// The pictures of the main window's picture windows and of the About window:
// the construction drawing, the experiment circuit, the marble banner and the
// four corner dots that lie on it.
#include "draw.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

// ---- Construction drawing (312 x 209, greys on white) -----------------------

QColor Grey(int level)
{
    return QColor(level, level, level);
}

void DrawTerminal(QPainter &p, QPointF at)
{
    p.setBrush(Qt::white);
    p.drawEllipse(at, 3.0, 3.0);
    p.setBrush(Qt::NoBrush);
}

QImage DrawConstruction()
{
    QImage image(312, 209, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Tape-wound core: concentric rounded rectangles from the outside in.
    const QRectF outer(92.5, 28.5, 122, 166);
    const int tape = 22;
    for (int i = 0; i <= tape; i += 2) {
        p.setPen(QPen(Grey(i == 0 || i == tape ? 40 : (i % 4 ? 150 : 105)), 0.8));
        const double r = std::max(3.0, 24.0 - i * 0.8);
        p.drawRoundedRect(outer.adjusted(i, i, -i, -i), r, r);
    }

    // Clamp round the top yoke, its screw at the bottom.
    p.setPen(QPen(Grey(50), 1));
    p.setBrush(Grey(235));
    p.drawRect(QRectF(142.5, 24.5, 15, 28));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 46.5), 3.5, 3.5);
    p.drawLine(QPointF(147.5, 46.5), QPointF(152.5, 46.5));
    p.setBrush(Qt::NoBrush);

    // Left coil seen from outside, in front of the left leg.
    const QRectF left(59.5, 62.5, 93, 98);
    p.setPen(QPen(Grey(40), 1));
    p.setBrush(Qt::white);
    p.drawRect(left);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Grey(120), 0.7));
    for (double d : {2.0, 4.0, 6.5, 9.5, 13.0, 17.0}) {
        p.drawLine(QPointF(left.left() + d, left.top() + 1),
                   QPointF(left.left() + d, left.bottom() - 1));
        p.drawLine(QPointF(left.right() - d, left.top() + 1),
                   QPointF(left.right() - d, left.bottom() - 1));
    }
    // Its terminals to the left.
    p.setPen(QPen(Grey(40), 1));
    p.drawLine(QPointF(59.5, 71), QPointF(40, 71));
    p.drawLine(QPointF(59.5, 154), QPointF(40, 154));
    p.drawPolyline(QPolygonF({{68, 160.5}, {68, 173}, {40, 173}}));
    for (double y : {71.0, 154.0, 173.0})
        DrawTerminal(p, QPointF(37, y));

    // Right coil in section: on each side of the leg the primary column next to
    // it and the secondary column outside, in the outline of the coil former.
    const double top = 65, bottom = 157;
    p.setPen(QPen(Grey(40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(168.5, top - 2.5, 24, bottom - top + 5));
    p.drawRect(QRectF(215.5, top - 2.5, 24, bottom - top + 5));
    p.setBrush(Qt::NoBrush);
    const auto column = [&](double x, double w, double h) {
        p.setPen(QPen(Grey(70), 0.8));
        p.setBrush(Grey(215));
        for (double y = top; y + h <= bottom + 0.1; y += h + 1)
            p.drawRect(QRectF(x, y, w, h));
        p.setBrush(Qt::NoBrush);
    };
    column(183.5, 7, 5); // primary, left of the leg
    column(171.5, 9, 7); // secondary, left of the leg
    column(217.5, 7, 5); // primary, right of the leg
    column(227.5, 9, 7); // secondary, right of the leg
    // Its terminals to the right, led from the tops and bottoms of the columns.
    p.setPen(QPen(Grey(40), 1));
    p.drawPolyline(QPolygonF({{232, 62.5}, {232, 58}, {252, 58}, {252, 72}, {265, 72}}));
    p.drawPolyline(QPolygonF({{232, 159.5}, {232, 164}, {252, 164}, {252, 153}, {265, 153}}));
    p.drawPolyline(QPolygonF({{221, 159.5}, {221, 173}, {265, 173}}));
    for (double y : {72.0, 153.0, 173.0})
        DrawTerminal(p, QPointF(268, y));

    // Base plate with two feet.
    p.setPen(QPen(Grey(40), 1));
    p.setBrush(Grey(225));
    p.drawRect(QRectF(73.5, 189.5, 160, 6));
    p.drawRect(QRectF(79.5, 195.5, 14, 6));
    p.drawRect(QRectF(213.5, 195.5, 14, 6));
    p.setBrush(Qt::NoBrush);

    // Callouts: each number on a short rule with a leader down to its part.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    struct Callout {
        double x;
        const char *text;
        QPointF part;
    };
    const Callout callouts[] = {
        {240, "1", {209, 40}},  // the core
        {275, "2", {221, 88}},  // the primary column
        {295, "3", {232, 104}}, // the secondary column
    };
    for (const Callout &c : callouts) {
        p.setPen(Grey(30));
        p.drawText(QRectF(c.x - 4, 6, 10, 13), Qt::AlignCenter, QString::fromLatin1(c.text));
        p.setPen(QPen(Grey(60), 0.8));
        p.drawLine(QPointF(c.x - 5, 19.5), QPointF(c.x + 7, 19.5));
        p.drawLine(QPointF(c.x - 5, 19.5), c.part);
    }
    p.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// ---- Experiment circuit (514 x 201, black on white) -------------------------

constexpr int kUpper = 65;  // upper wires
constexpr int kLower = 178; // lower wires
constexpr int kMeter = 14;  // meter circle radius

class Circuit
{
  public:
    explicit Circuit(QImage &image) : p_(&image)
    {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }

    QPainter &Painter() { return p_; }

    void Wire(QPolygon points) { p_.drawPolyline(points); }
    void Wire(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

    void Dot(int x, int y)
    {
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawRect(x - 3, y - 3, 7, 7);
        p_.drawRect(x - 4, y - 2, 9, 5);
        p_.drawRect(x - 2, y - 4, 5, 9);
        p_.restore();
    }

    void Terminal(int x, int y)
    {
        p_.save();
        p_.setPen(QPen(Qt::black, 2));
        p_.setBrush(Qt::white);
        p_.drawEllipse(QPoint(x, y), 4, 4);
        p_.restore();
    }

    // A meter circle with its letter; the white inside breaks the wire through it.
    void Meter(int x, int y, const QString &letter)
    {
        p_.save();
        p_.setBrush(Qt::white);
        p_.drawEllipse(QPoint(x, y), kMeter, kMeter);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(15);
        f.setBold(true);
        p_.setFont(f);
        p_.drawText(QRect(x - kMeter, y - kMeter, 2 * kMeter + 1, 2 * kMeter + 1), Qt::AlignCenter,
                    letter);
        p_.restore();
    }

    // An italic letter whose further characters are a subscript.
    void Name(int x, int baseline, const QString &letter, const QString &sub)
    {
        p_.save();
        QFont f(QStringLiteral("Liberation Serif"));
        f.setItalic(true);
        f.setPixelSize(19);
        f.setStyleStrategy(QFont::NoAntialias);
        p_.setFont(f);
        p_.drawText(x, baseline, letter);
        const int w = QFontMetrics(f).horizontalAdvance(letter);
        f.setPixelSize(13);
        p_.setFont(f);
        p_.drawText(x + w, baseline + 5, sub);
        p_.restore();
    }

    void ArrowHead(int x, int y, int dx, int dy)
    {
        // A filled head whose tip is at (x, y), pointing along (dx, dy).
        const int px = -dy, py = dx;
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygon({{x, y},
                                 {x - 10 * dx + 5 * px, y - 10 * dy + 5 * py},
                                 {x - 10 * dx - 5 * px, y - 10 * dy - 5 * py}}));
        p_.restore();
    }

    void ArrowRight(int x1, int x2, int y)
    {
        p_.save();
        p_.setPen(QPen(Qt::black, 2));
        p_.drawLine(x1, y, x2 - 6, y);
        p_.restore();
        ArrowHead(x2, y, 1, 0);
    }

    void ArrowDown(int x, int y1, int y2)
    {
        p_.save();
        p_.setPen(QPen(Qt::black, 2));
        p_.drawLine(x, y1, x, y2 - 6);
        p_.restore();
        ArrowHead(x, y2, 0, 1);
    }

    // Wattmeter in an upper wire: the voltage loop from its top to a junction
    // at its right, and a wire from its bottom to a junction on the lower wire.
    void Wattmeter(int x, const QString &sub)
    {
        Wire(QPolygon(
            {{x, kUpper - kMeter}, {x, kUpper - 28}, {x + 30, kUpper - 28}, {x + 30, kUpper}}));
        Dot(x + 30, kUpper);
        Wire(x, kUpper + kMeter, x, kLower);
        Dot(x, kLower);
        Meter(x, kUpper, QStringLiteral("W"));
        Name(x - 34, kUpper - 22, QStringLiteral("P"), sub);
    }

    void Ammeter(int x, const QString &sub)
    {
        Meter(x, kUpper, QStringLiteral("A"));
        ArrowRight(x - 12, x + 14, kUpper - 22);
        Name(x - 8, kUpper - 33, QStringLiteral("I"), sub);
    }

    void Voltmeter(int x, const QString &sub)
    {
        const int mid = (kUpper + kLower) / 2;
        Wire(x, kUpper, x, kLower);
        Dot(x, kUpper);
        Dot(x, kLower);
        Meter(x, mid, QStringLiteral("V"));
        ArrowDown(x + 22, mid - 20, mid + 20);
        Name(x + 27, mid + 6, QStringLiteral("U"), sub);
    }

    // A switch in a wire from (x1, y) to (x2, y), drawn open: the blade rises
    // aslant from its left contact.
    void OpenSwitchAcross(int x1, int x2, int y)
    {
        Dot(x1, y);
        Wire(x1, y, x1 + 4, y);
        Wire(x1 + 4, y, x2 - 4, y - 16);
        Wire(x2, y, x2 + 2, y);
        Dot(x2, y);
    }

  private:
    QPainter p_;
};

// Three half-loops between two heights, bulging to the side `dir` (+1 right).
void Winding(QPainter &p, int x, int y1, int y2, int dir)
{
    const double step = (y2 - y1) / 3.0;
    QPainterPath path(QPointF(x, y1));
    for (int i = 0; i < 3; ++i) {
        const QRectF box(x - step / 2, y1 + i * step, step, step);
        path.arcTo(box, 90, -180 * dir);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QImage DrawCircuit()
{
    QImage image(514, 201, QImage::Format_RGB32);
    image.fill(Qt::white);
    Circuit c(image);
    QPainter &p = c.Painter();

    // 1. Input terminals and the alternating-current sign.
    const int primary = 218, core = 242, secondary = 266;
    c.Wire(12, kUpper, primary, kUpper);
    c.Wire(12, kLower, primary, kLower);
    c.Terminal(9, kUpper);
    c.Terminal(9, kLower);
    {
        p.save();
        p.setPen(QPen(Qt::black, 2));
        QPainterPath tilde(QPointF(2, 124));
        tilde.cubicTo(QPointF(6, 114), QPointF(10, 114), QPointF(12, 121));
        tilde.cubicTo(QPointF(14, 128), QPointF(18, 128), QPointF(22, 118));
        p.drawPath(tilde);
        p.restore();
    }

    // 2-4. Primary meters.
    c.Wattmeter(46, QStringLiteral("1"));
    c.Ammeter(112, QStringLiteral("1"));
    c.Voltmeter(154, QStringLiteral("1"));

    // 5. The transformer: primary winding, core bar, secondary winding.
    const int wTop = 86, wBottom = 158;
    c.Wire(primary, kUpper, primary, wTop);
    c.Wire(primary, wBottom, primary, kLower);
    Winding(p, primary, wTop, wBottom, 1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(core - 2, 80, 4, 84);
    p.restore();
    Winding(p, secondary, wTop, wBottom, -1);
    c.Wire(secondary, wTop, secondary, kUpper);
    c.Wire(secondary, wBottom, secondary, kLower);
    c.Name(core - 10, 46, QString::fromUtf8("Т"), QString::fromUtf8("р"));

    // Secondary wires.
    c.Wire(secondary, kUpper, 500, kUpper);
    c.Wire(secondary, kLower, 420, kLower);
    c.Wire(450, kLower, 478, kLower);

    // 6. Short-circuit switch between the secondary wires, open.
    const int sc = 294;
    c.Dot(sc, kUpper);
    c.Dot(sc, kLower);
    c.Wire(sc, kUpper, sc, 100);
    c.Wire(sc, 100, sc + 14, 136);
    c.Wire(sc, 146, sc, kLower);

    // 7-9. Secondary meters.
    c.Voltmeter(326, QStringLiteral("2"));
    c.Wattmeter(392, QStringLiteral("2"));
    c.Ammeter(452, QStringLiteral("2"));

    // 10. The upper wire down the right edge onto the rheostat's slider.
    const int rLeft = 470, rTop = 92, rWidth = 12, rHeight = 60;
    c.Wire(500, kUpper, 500, 120);
    c.Wire(500, 120, 492, 120);
    c.ArrowHead(rLeft + rWidth + 2, 120, -1, 0);
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(rLeft, rTop, rWidth, rHeight);
    p.restore();
    c.Name(479, rTop + rHeight + 20, QStringLiteral("R"), QString::fromUtf8("н"));

    // 11. Its lower end down to the lower wire, with the open load switch.
    c.Wire(rLeft + rWidth / 2, rTop + rHeight, rLeft + rWidth / 2, kLower);
    c.Wire(476, kLower, 478, kLower);
    c.OpenSwitchAcross(420, 450, kLower);
    p.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// ---- Marble banner (480 x 203, 227 colours) ---------------------------------

double Hash(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0x1000000);
}

double ValueNoise(double x, double y, int seed)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fbm(double x, double y, int seed)
{
    double sum = 0, amp = 0.5, freq = 1;
    for (int o = 0; o < 5; ++o) {
        sum += amp * ValueNoise(x * freq, y * freq, seed + o * 17);
        amp *= 0.5;
        freq *= 2;
    }
    return sum;
}

QImage DrawBanner()
{
    const int w = 480, h = 203;
    std::vector<std::array<double, 3>> rgb(static_cast<size_t>(w * h));
    const std::array<double, 3> mauve{132, 116, 124}, brown{112, 52, 44}, white{236, 226, 230};
    std::array<double, 3> sum{0, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = x / 60.0, v = y / 60.0;
            const double cloud = Fbm(u * 1.5, v * 1.5, 3);
            // Veins: thin bands where a warped wave crosses zero.
            const double warp = Fbm(u, v, 11) * 7.0;
            const double a = std::fabs(std::sin(u * 1.3 + v * 2.1 + warp));
            const double b =
                std::fabs(std::sin(u * 2.4 - v * 0.9 + Fbm(u * 1.7, v * 1.7, 29) * 6.0));
            const double redVein = std::pow(std::max(0.0, 1 - a / 0.10), 1.6);
            const double whiteVein = std::pow(std::max(0.0, 1 - b / 0.06), 1.4) * 0.9;
            std::array<double, 3> c;
            for (int k = 0; k < 3; ++k) {
                double base = mauve[k] * (0.78 + 0.45 * cloud);
                base += (brown[k] - base) * redVein * 0.85;
                base += (white[k] - base) * whiteVein;
                c[k] = base;
                sum[k] += base;
            }
            rgb[static_cast<size_t>(y * w + x)] = c;
        }
    }
    // Bring the average to the stone's colour.
    const std::array<double, 3> target{130, 115, 122};
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto &c = rgb[static_cast<size_t>(y * w + x)];
            int out[3];
            for (int k = 0; k < 3; ++k)
                out[k] = std::clamp(
                    static_cast<int>(std::lround(c[k] + target[k] - sum[k] / (w * h))), 0, 255);
            image.setPixel(x, y, qRgb(out[0], out[1], out[2]));
        }
    }
    return ToPalette(image, MedianCutPalette(image, 227));
}

// ---- Corner dots (7 x 7) ----------------------------------------------------

// The banner's average colour under a dot, the banner being stretched to its
// control: both rectangles in pixels of the About window.
QColor BannerColourUnder(const QImage &banner, QRect control, QRect dot)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = dot.top(); y <= dot.bottom(); ++y) {
        for (int x = dot.left(); x <= dot.right(); ++x) {
            const int sx = (x - control.left()) * banner.width() / control.width();
            const int sy = (y - control.top()) * banner.height() / control.height();
            const QRgb c = banner.pixel(std::clamp(sx, 0, banner.width() - 1),
                                        std::clamp(sy, 0, banner.height() - 1));
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

QImage DrawDot(const QColor &under)
{
    QImage image(7, 7, QImage::Format_ARGB32);
    const double cx = 3.5, cy = 3.5, radius = 2.6;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 8; ++sy)
                for (int sx = 0; sx < 8; ++sx) {
                    const double px = x + (sx + 0.5) / 8 - cx, py = y + (sy + 0.5) / 8 - cy;
                    inside += px * px + py * py <= radius * radius;
                }
            const double cover = inside / 64.0;
            if (cover < 0.15) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const auto mix = [&](int yellow, int bg) {
                return static_cast<int>(std::lround(yellow * cover + bg * (1 - cover)));
            };
            image.setPixel(
                x, y, qRgb(mix(255, under.red()), mix(255, under.green()), mix(0, under.blue())));
        }
    }
    return image;
}

} // namespace

void DrawAppPictures(const QString &dir)
{
    SavePicture(DrawConstruction(), dir, QStringLiteral("schema.png"));
    SavePicture(DrawCircuit(), dir, QStringLiteral("schema2.png"));
    const QImage banner = DrawBanner();
    SavePicture(banner, dir, QStringLiteral("about_banner.png"));

    // The About window's banner control and its four dots, in pixels, by index.
    const QRect control(8, 8, 545, 145);
    const std::array<QPoint, 4> dots{QPoint(16, 16), QPoint(16, 136), QPoint(536, 136),
                                     QPoint(536, 16)};
    for (int i = 0; i < 4; ++i) {
        const QColor under = BannerColourUnder(banner, control, QRect(dots[i], QSize(7, 7)));
        SavePicture(DrawDot(under), dir, QStringLiteral("about_dot%1.png").arg(i));
    }
}
