// Drawing of the program's pictures; each function writes its PNG files
// into the given folder.
#pragma once

#include <QImage>
#include <QString>

void DrawIcon(const QString &dir);
void DrawBenchPictures(const QString &dir);
void DrawAppPictures(const QString &dir);

// Reduces a picture to the standard 16-colour palette (transparent pixels
// get an entry of their own).
QImage ToPalette16(const QImage &image);

// Saves a picture and stops the tool with a message if that fails.
void SavePicture(const QImage &image, const QString &dir, const QString &name);
