/*
 * Paints the pixmap held by Picture inside a sunken edge of two one-pixel rings in palette
 * colours, replacing the base class's painting.
 */
#include "forms/FramedPicture.h"

#include <QPainter>

namespace forms
{

FramedPicture::FramedPicture(QWidget *parent, float left, float top, float width, float height,
                             const QPixmap &pixmap)
    : Picture(parent, left, top, width, height, pixmap)
{
}

void FramedPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // Outer ring: shadow at the top and left, highlight at the bottom and right;
    // inner ring: dark shadow and light face.
    const auto ring = [&](const QRect &box, const QColor &topLeft, const QColor &bottomRight) {
        p.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
        p.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
        // Painted after the top and left strips, so the top-right and bottom-left corner pixels
        // take the bottomRight colour.
        p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
        p.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
    };
    ring(r, palette().color(QPalette::Dark), palette().color(QPalette::Light));
    ring(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Shadow),
         palette().color(QPalette::Midlight));
    const QRect inner = r.adjusted(kEdgePixels, kEdgePixels, -kEdgePixels, -kEdgePixels);
    // The pixmap keeps its own size, so one larger than inner would paint over the right and
    // bottom rings.
    if (!Pixmap().isNull())
        p.drawPixmap(inner.topLeft(), Pixmap());
}

} // namespace forms
