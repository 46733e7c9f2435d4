// screens FOLDER: writes one PNG per window into FOLDER.
#include "screens.h"

#include "forms/Application.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A tool without windows of its own on screen: the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::SetUpApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: screens FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    RenderMainWindow(dir);
    RenderBench(dir);
    RenderCharts(dir);
    RenderDialogs(dir);
    RenderAbout(dir);
    return 0;
}
