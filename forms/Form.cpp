#include "forms/Form.h"

#include "forms/Fonts.h"
#include "forms/NativeFrame.h"
#include "forms/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace forms
{

QPointer<QWidget> Form::owner_;

Form::Form(QWidget *parent) : QDialog(parent ? parent : owner_.data())
{
    setFont(MakeFont(DefaultFontSpec()));
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    SetFrame(Frame::Tool);
}

Form::~Form() = default;

void Form::SetOwnerWindow(QWidget *owner)
{
    owner_ = owner;
}

QWidget *Form::OwnerWindow()
{
    return owner_.data();
}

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
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (surface_.size() == size)
        return;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!surface_.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, surface_);
    }
    surface_ = image;
}

void Form::DrawLine(double x1, double y1, double x2, double y2, const QColor &color)
{
    EnsureSurface();
    QPainter p(&surface_);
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
        paint(p);
    }
    update();
}

void Form::paintEvent(QPaintEvent *event)
{
    if (!surface_.isNull()) {
        QPainter p(this);
        p.drawImage(0, 0, surface_);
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
