#include "app/Form1.h"
#include "forms/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::SetUpApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    // The system's own wording of the standard buttons (Yes, No).
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    Form1 form;
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
