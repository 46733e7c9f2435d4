/*
 * Loads Qt's own qtbase catalogue and installs it application-wide; the application keeps only a
 * pointer, so the translator must outlive its use.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool InstallQtTranslation(QTranslator &translator, const QLocale &locale)
{
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
