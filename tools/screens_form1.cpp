// The main window, with and without an open submenu.
#include "screens.h"

#include "app/Form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>

// Saves the plain window, then one picture per menu, pasting the open menu into a grab of the
// form.
void RenderMainWindow(const QString &dir)
{
    Form1 form;
    form.Form_Load();
    ShowForScreen(&form);
    SaveScreen(&form, dir, QStringLiteral("form1.png"));

    for (QMenu *menu : {form.mnuParam, form.mnuGraph}) {
        const QRect item = form.menuBar()->actionGeometry(menu->menuAction());
        form.menuBar()->setActiveAction(menu->menuAction());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // The popup is a window of its own, so grabbing the form leaves it out.
        QImage image = form.grab().toImage();
        QPainter p(&image);
        // The item's rectangle is in menu bar coordinates; mapped to the form, its lower left
        // corner places the popup.
        const QPoint at = form.menuBar()->mapTo(&form, item.bottomLeft());
        p.drawPixmap(at, menu->grab());
        p.end();
        SaveScreenImage(image, form.windowTitle(), dir,
                        menu == form.mnuParam ? QStringLiteral("form1-menu-param.png")
                                              : QStringLiteral("form1-menu-graph.png"));
        menu->hide();
        QApplication::processEvents();
    }
}
