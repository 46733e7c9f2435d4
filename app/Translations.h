// Qt's own translations, so that standard buttons (Yes, No) use the
// wording of the user's language.
#pragma once

#include <QLocale>
#include <QTranslator>

// Loads Qt's base translation for the locale into the translator and
// installs it; false when the system has none for that language.
bool InstallQtTranslation(QTranslator &translator, const QLocale &locale);
