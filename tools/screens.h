// The screens tool: renders every window in a known state to PNG files.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// Writes the picture of a shown window, with a drawn caption strip above its
// client area (the offscreen platform has no window frames).
void SaveScreen(QWidget *window, const QString &dir, const QString &name);
// The same for a picture already taken (for example a window with a popup).
void SaveScreenImage(const QImage &client, const QString &caption, const QString &dir,
                     const QString &name, bool closeButton = true);
// How many pictures could not be written so far (each one is reported on
// stderr as it fails).
int UnwrittenScreens();
// Shows a window without a modal loop and lets it paint.
void ShowForScreen(QWidget *window);

// Opens a window as its opener would (construction, Form_Load), shows it
// without a modal loop and writes its picture.
template <class W> void RenderWindow(const QString &dir, const QString &name)
{
    W window;
    window.Form_Load();
    ShowForScreen(&window);
    SaveScreen(&window, dir, name);
    window.Unload();
}

// One function per group of windows; each writes its own files.
void RenderMainWindow(const QString &dir);
void RenderBench(const QString &dir);
void RenderCharts(const QString &dir);
void RenderDialogs(const QString &dir);
void RenderAbout(const QString &dir);
