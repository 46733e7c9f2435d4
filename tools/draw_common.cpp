// What the drawers share: saving a picture and reducing it to a palette.
#include "draw.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace
{

constexpr QRgb kClear = 0; // the transparent entry, qRgba(0, 0, 0, 0)

// Ends the whole program with status 1 and does not return, so callers need no error path of their
// own after it.
void Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

// The suffix of name does not choose the format, which is fixed to PNG. The path and size are
// printed only after a successful save, since Fail exits.
void SavePicture(const QImage &image, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
}

// Each pixel becomes the index of the closest palette entry, without dithering. Indices follow the
// order of palette, which becomes the colour table unchanged.
QImage ToPalette(const QImage &source, const QList<QRgb> &palette)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // This is -1 when the palette has no transparent entry; alpha is then ignored and every pixel
    // is matched by its colour alone.
    const auto clear = static_cast<int>(palette.indexOf(kClear));
    QHash<QRgb, int> nearest;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            if (clear >= 0 && qAlpha(c) < 128) {
                out.setPixel(x, y, static_cast<uint>(clear));
                continue;
            }
            // Each distinct colour is searched for once; later pixels of that colour reuse the
            // stored index.
            auto found = nearest.constFind(c);
            if (found == nearest.constEnd()) {
                int best = 0;
                int bestDist = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    // The transparent entry has the same red, green and blue as black, so without
                    // this skip an opaque black pixel could turn transparent.
                    if (i == clear)
                        continue;
                    const QRgb p = palette[i];
                    // With the 16-colour palette, (200, 0, 0) is 72 away from (128, 0, 0) but 55
                    // from (255, 0, 0), so it gets index 9.
                    const int d = std::abs(qRed(c) - qRed(p)) + std::abs(qGreen(c) - qGreen(p)) +
                                  std::abs(qBlue(c) - qBlue(p));
                    // On a tie the earlier entry stays, so duplicate entries at the end of a table
                    // are never picked.
                    if (bestDist < 0 || d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
                found = nearest.insert(c, best);
            }
            out.setPixel(x, y, static_cast<uint>(*found));
        }
    }
    return out;
}

QList<QRgb> StandardPalette16()
{
    static const QRgb vga[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QList<QRgb> table(std::begin(vga), std::end(vga));
    // Appended last, at index 16, so the table has 17 entries and the opaque colours keep indices
    // 0 to 15.
    table.append(kClear);
    return table;
}

// Lists colours in order of first appearance, row by row, so ToPalette with this table reproduces
// an opaque image exactly.
QList<QRgb> UsedColours(const QImage &image)
{
    QList<QRgb> table;
    QHash<QRgb, bool> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque, so the table never holds kClear.
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            if (!seen.contains(c)) {
                seen.insert(c, true);
                table.append(c);
            }
        }
    if (table.size() > 256)
        Fail(QStringLiteral("%1 colours do not fit a palette of 256").arg(table.size()));
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));
    return table;
}

// Repeatedly halves the box of pixels with the widest channel range, then averages each box into
// one opaque entry.
QList<QRgb> MedianCutPalette(const QImage &source, int count)
{
    struct Box {
        std::vector<QRgb> colours;
    };
    std::vector<QRgb> all;
    // Repeated colours are kept, so common ones weigh more in the cuts and means.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            all.push_back(source.pixel(x, y) | 0xff000000u);
    std::vector<Box> boxes{Box{all}};
    const auto channel = [](QRgb c, int ch) {
        return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
    };
    while (static_cast<int>(boxes.size()) < count) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (QRgb c : boxes[i].colours) {
                    lo = std::min(lo, channel(c, ch));
                    hi = std::max(hi, channel(c, ch));
                }
                if (hi - lo > bestRange) {
                    bestRange = hi - lo;
                    best = i;
                    bestChannel = ch;
                }
            }
        }
        // No box has two different colours left, so the palette may come out shorter than count.
        if (best < 0)
            break;
        std::vector<QRgb> &v = boxes[best].colours;
        std::sort(v.begin(), v.end(), [&](QRgb a, QRgb b) {
            return channel(a, bestChannel) < channel(b, bestChannel);
        });
        // The upper half is copied before v is cut short, and push_back comes last because it may
        // move the boxes and invalidate v. Five pixels split into two and three; a chosen box has
        // at least two, so neither half is empty.
        Box upper{std::vector<QRgb>(v.begin() + v.size() / 2, v.end())};
        v.resize(v.size() / 2);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> table;
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0;
        for (QRgb c : b.colours) {
            r += qRed(c);
            g += qGreen(c);
            bl += qBlue(c);
        }
        const double n = static_cast<double>(b.colours.size());
        const auto mean = [n](double total) { return static_cast<int>(std::lround(total / n)); };
        table.append(qRgb(mean(r), mean(g), mean(bl)));
    }
    return table;
}
