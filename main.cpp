#include "app/Form1.h"
#include "app/Translations.h"
#include "forms/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::SetUpApplication();
    // The program icon is the main window's own (Form1 sets it); the tool
    // windows show none. The desktop entry of that name carries the icon for
    // the desktop's launcher and taskbar.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmaris"));

    QTranslator qtTranslator;
    InstallQtTranslation(qtTranslator, QLocale::system());

    Form1 form;
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
