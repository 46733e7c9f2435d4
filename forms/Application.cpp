/*
 * Sets the Fusion style for the whole application, then the font built from the default spec.
 */
#include "forms/Application.h"

#include "forms/Fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace forms
{

void SetUpApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(MakeFont(DefaultFontSpec()));
}

} // namespace forms
