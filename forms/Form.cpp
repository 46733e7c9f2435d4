#include "forms/Form.h"

#include "forms/Fonts.h"
#include "forms/NativeFrame.h"
#include "forms/Twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace forms
{

Form::Form(QWidget *parent) : QDialog(parent)
{
    setFont(MakeFont(DefaultFontSpec()));
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    SetFrame(Frame::Tool);
    // An empty icon of its own, so that the window shows no icon rather than
    // its parent's (in the end the main window's program icon).
    setWindowIcon(QIcon());
}

Form::~Form() = default;

void Form::SetClientSize(int widthTwips, int heightTwips)
{
    setFixedSize(Px(widthTwips), Px(heightTwips));
    if (!surface_.isNull())
        EnsureSurface();
}

void Form::SetClientPosition(int leftTwips, int topTwips)
{
    setGeometry(QRect(QPoint(Px(leftTwips), Px(topTwips)), size()));
}

int Form::ClientWidthTwips() const
{
    return width() * kTwipsPerPixel;
}

int Form::ClientHeightTwips() const
{
    return height() * kTwipsPerPixel;
}

void Form::SetFrame(Frame frame)
{
    frame_ = frame;
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case Frame::Tool:
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Frame::TitleOnly:
        flags |= Qt::WindowTitleHint;
        break;
    case Frame::NoCaption:
        // A border that the window system draws, without a title bar.
        break;
    }
    setWindowFlags(flags);
}

void Form::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void Form::SetBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Form::ShowModal()
{
    if (unloaded_)
        return;
    exec();
    MarkUnloaded();
}

void Form::MarkUnloaded()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    emit unloaded();
}

void Form::Unload()
{
    if (unloaded_)
        return;
    MarkUnloaded();
    closingByCode_ = true;
    done(QDialog::Rejected);
    closingByCode_ = false;
}

void Form::EnsureSurface()
{
    // The surface has a device pixel for each pixel of the screen the window
    // is on, so that what is drawn on it is as sharp as the screen allows;
    // painters on it still draw in the window's own pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize size(std::max(1, width()), std::max(1, height()));
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio)
        return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (!surface_.isNull()) {
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), surface_);
    }
    surface_ = image;
}

void Form::DrawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    EnsureSurface();
    QPainter p(&surface_);
    const double shift = PenShift(surface_.devicePixelRatio());
    p.translate(shift, shift);
    p.setPen(QPen(color, 1));
    p.drawLine(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel),
               QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
    update();
}

void Form::PaintSurface(const std::function<void(QPainter &)> &paint)
{
    EnsureSurface();
    {
        QPainter p(&surface_);
        const double shift = PenShift(surface_.devicePixelRatio());
        p.translate(shift, shift);
        paint(p);
    }
    update();
}

bool Form::event(QEvent *event)
{
    // On another screen, or a screen at another scale, the surface follows.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        if (!surface_.isNull()) {
            EnsureSurface();
            update();
        }
    }
    return QDialog::event(event);
}

void Form::paintEvent(QPaintEvent *event)
{
    if (!surface_.isNull()) {
        EnsureSurface();
        QPainter p(this);
        p.drawImage(QPointF(0, 0), surface_);
    }
    QDialog::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void Form::showEvent(QShowEvent *event)
{
    if (frame_ == Frame::NoCaption)
        RequestBorderOnly(this);
    QDialog::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // No window closes on Escape, and Enter presses no button by itself.
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A window without a close button can be closed only by its own code.
    if (frame_ != Frame::Tool && !closingByCode_) {
        event->ignore();
        return;
    }
    MarkUnloaded();
    QDialog::closeEvent(event);
}

} // namespace forms
