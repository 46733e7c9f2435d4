// The type choice and the technical data, for the built-in and the arbitrary
// type, and the warning that refuses a bad value.
#include "screens.h"

#include "app/Sel_Data.h"
#include "app/Tech_Data.h"
#include "model/Module1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace Module1;

namespace
{

void StartUpModel()
{
    Module1::testing::ResetToStartUp();
}

} // namespace

void RenderDialogs(const QString &dir)
{
    StartUpModel();
    RenderWindow<Sel_Data>(dir, QStringLiteral("sel_data-builtin.png"));
    RenderWindow<Tech_Data>(dir, QStringLiteral("tech_data-builtin.png"));

    SelectType(TypeArbitrary);
    RenderWindow<Sel_Data>(dir, QStringLiteral("sel_data-arbitrary.png"));
    RenderWindow<Tech_Data>(dir, QStringLiteral("tech_data-arbitrary.png"));

    // A zero secondary current is refused; the box keeps the focus, its text selected.
    Tech_Data window;
    window.Form_Load();
    ShowForScreen(&window);
    window.I2ht->SetText(QStringLiteral("0"));
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ShowForScreen(box);
        SaveScreen(box, dir, QStringLiteral("tech_data-refusal.png"));
        box->accept();
    });
    window.Command1_Click();
    ShowForScreen(&window);
    SaveScreen(&window, dir, QStringLiteral("tech_data-refused.png"));

    StartUpModel();
}
