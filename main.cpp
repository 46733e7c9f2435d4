#include "app/Form1.h"
#include "app/Translations.h"
#include "forms/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::SetUpApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    QTranslator qtTranslator;
    InstallQtTranslation(qtTranslator, QLocale::system());

    Form1 form;
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
