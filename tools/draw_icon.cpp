// The program icon: a globe, blue sea, green Americas, black outline.
#include "draw.h"

#include <QPainter>
#include <QPainterPath>

void DrawIcon(const QString &dir)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    QPainterPath disc;
    disc.addEllipse(QRectF(1, 1, 30, 30));
    p.fillPath(disc, QColor(0, 0, 255));
    p.setClipPath(disc);

    const QColor land(0, 255, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(land);
    // North America, upper left.
    p.drawPolygon(QPolygon({{4, 7},
                            {8, 4},
                            {14, 3},
                            {17, 5},
                            {16, 8},
                            {13, 10},
                            {12, 13},
                            {14, 15},
                            {12, 16},
                            {10, 14},
                            {8, 12},
                            {6, 12},
                            {4, 10}}));
    // Central America joining the two.
    p.drawPolygon(QPolygon({{12, 16}, {14, 15}, {16, 17}, {15, 18}}));
    // South America, lower middle.
    p.drawPolygon(QPolygon({{15, 18},
                            {19, 18},
                            {23, 20},
                            {22, 23},
                            {19, 26},
                            {17, 29},
                            {16, 27},
                            {16, 23},
                            {14, 20}}));
    // A strip of land at the right edge.
    p.drawPolygon(
        QPolygon({{27, 6}, {30, 9}, {31, 14}, {30, 20}, {28, 23}, {27, 19}, {28, 14}, {26, 10}}));
    p.setClipping(false);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(1, 1, 29, 29));
    p.end();

    // The filled disc and the outline are rasterised apart and do not quite
    // agree: clear whatever the fill left outside the outline, flooding in
    // from a corner across every pixel that is not black.
    const QRgb black = qRgb(0, 0, 0);
    QImage outside(image.size(), QImage::Format_Mono);
    outside.fill(0);
    QList<QPoint> pending{QPoint(0, 0)};
    while (!pending.isEmpty()) {
        const QPoint at = pending.takeLast();
        if (!image.rect().contains(at) || outside.pixelIndex(at) == 1 || image.pixel(at) == black)
            continue;
        outside.setPixel(at, 1);
        image.setPixel(at, qRgba(0, 0, 0, 0));
        pending << at + QPoint(1, 0) << at - QPoint(1, 0) << at + QPoint(0, 1) << at - QPoint(0, 1);
    }

    SavePicture(ToPalette(image, StandardPalette16()), dir, QStringLiteral("icon.png"));
}
