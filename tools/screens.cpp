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
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "screens: cannot create the folder %s\n", qPrintable(dir));
        return 1;
    }
    RenderMainWindow(dir);
    RenderBench(dir);
    RenderCharts(dir);
    RenderDialogs(dir);
    RenderAbout(dir);
    if (const int failed = UnwrittenScreens()) {
        std::fprintf(stderr, "screens: %d pictures not written\n", failed);
        return 1;
    }
    return 0;
}
