// How the screens tool takes its pictures: a window shown without a modal
// loop, its client area under a drawn caption strip.
#include "screens.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdio>

void ShowForScreen(QWidget *window)
{
    window->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

namespace
{
int unwritten = 0;

// A picture of the window's pixels plus a frame, at the client picture's
// device pixel ratio (2 on a screen at scale 2); painters draw in window pixels.
QImage Canvas(const QImage &client, int left, int top, int right, int bottom)
{
    const QSize size = client.deviceIndependentSize().toSize() + QSize(left + right, top + bottom);
    QImage image(size * client.devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(client.devicePixelRatio());
    image.fill(QColor(120, 120, 120));
    return image;
}

void WriteScreen(const QImage &image, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name);
    if (image.save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(path));
        ++unwritten;
    }
}
} // namespace

int UnwrittenScreens()
{
    return unwritten;
}

void SaveScreenImage(const QImage &client, const QString &caption, const QString &dir,
                     const QString &name, bool closeButton)
{
    // A window without a title bar gets only the one-pixel frame.
    const int strip = caption.isNull() ? 1 : 22;
    QImage image = Canvas(client, 1, strip, 1, 1);
    const int width = client.deviceIndependentSize().toSize().width();
    QPainter p(&image);
    if (!caption.isNull()) {
        p.fillRect(QRect(1, 1, width, strip - 1), QColor(10, 36, 106));
        p.setPen(Qt::white);
        QFont f = QApplication::font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(6, 1, width - 30, strip - 1), Qt::AlignVCenter | Qt::AlignLeft, caption);
        if (closeButton)
            p.drawText(QRect(width - 20, 1, 18, strip - 1), Qt::AlignCenter, QStringLiteral("×"));
    }
    p.drawImage(1, strip, client);
    p.end();
    WriteScreen(image, dir, name);
}

void SaveScreen(QWidget *window, const QString &dir, const QString &name)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const bool framed = !(flags & Qt::FramelessWindowHint);
    const bool titled =
        framed && (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowTitleHint));
    if (framed && !titled) {
        // A border and no title bar: the border as wide as the platform
        // reports it, all round.
        const QImage client = window->grab().toImage();
        const int border = std::max(1, (window->frameGeometry().width() - window->width()) / 2);
        QImage image = Canvas(client, border, border, border, border);
        QPainter p(&image);
        p.drawImage(border, border, client);
        p.end();
        WriteScreen(image, dir, name);
        return;
    }
    const bool closable = (flags & Qt::WindowCloseButtonHint) || !(flags & Qt::CustomizeWindowHint);
    SaveScreenImage(window->grab().toImage(), titled ? window->windowTitle() : QString(), dir, name,
                    closable);
}
