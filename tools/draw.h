// Drawing of the program's pictures; each function writes its PNG files
// into the given folder.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

void DrawIcon(const QString &dir);
void DrawBenchPictures(const QString &dir);
void DrawAppPictures(const QString &dir);

// Reduces a picture to an 8-bit palette picture over `palette`: each pixel
// takes the nearest of its colours (the least sum of the channel differences,
// the first of equals); where the palette has a transparent entry, the pixels
// less than half opaque take that one.
QImage ToPalette(const QImage &image, const QList<QRgb> &palette);
// The standard 16 colours, then a transparent entry.
QList<QRgb> StandardPalette16();
// Exactly the colours of a picture, in the order they first appear, filled up
// to 256 entries; stops the tool if there are more.
QList<QRgb> UsedColours(const QImage &image);
// At most `count` colours that stand for a picture's (median cut).
QList<QRgb> MedianCutPalette(const QImage &image, int count);

// Saves a picture and stops the tool with a message if that fails.
void SavePicture(const QImage &image, const QString &dir, const QString &name);
