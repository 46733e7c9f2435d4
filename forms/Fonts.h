// Fonts asked for by their classic names, mapped once to the faces this
// system has: the sans faces to Liberation Sans, the serif faces to
// Liberation Serif, DejaVu where those are missing.
#pragma once

#include <QFont>
#include <QString>

namespace forms
{

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
};

// The default font of every window.
FontSpec DefaultFontSpec();

// A QFont whose pixel size is what the named point size gives at 96 dots per
// inch, whatever the screen reports, so that text fits the twips layout.
QFont MakeFont(const FontSpec &spec);

// True for the Symbol face, whose Latin letters stand for Greek ones.
bool IsSymbolFont(const QString &name);

// The text a Symbol-font control shows for its Latin text (j as phi, h as eta).
QString SymbolText(const QString &latin);

} // namespace forms
