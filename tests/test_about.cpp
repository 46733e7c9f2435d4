// The picture windows, the About window with its hidden trigger, and the
// advertisement that the trigger opens.
#include "app/About.h"
#include "app/Form1.h"
#include "app/MyMind.h"
#include "app/Schema.h"
#include "app/Schema2.h"
#include "bench/Stend.h"
#include "forms/Twips.h"
#include "helpers.h"
#include "model/Module1.h"

#include <QRegularExpression>
#include <QTest>
#include <map>
#include <memory>

using namespace Module1;

namespace
{

// Runs every advertisement that opens while it lives through its seven steps,
// counting the openings; it also reaches an advertisement opened inside a
// handler that waits for it.
class AdvertRunner
{
  public:
    // Advertisements stepped through so far. It adds up over the life of the runner, so a test
    // that opens two expects 2.
    int opened = 0;
    // Stays true only while every About window found at an opening was already unloaded and
    // hidden. It is also true when nothing has opened, so read it together with `opened`.
    bool openerClosedAtLoad = true;

  private:
    // Called by the watch from the event loop of the opened advertisement. The seventh step
    // unloads the window, and that lets the handler which opened it return.
    void Run(MyMind *ad)
    {
        ++opened;
        // The list includes hidden windows, so an About window that is unloaded but still alive,
        // waiting inside its own double-click handler, is found and checked too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *about = qobject_cast<About *>(w))
                openerClosedAtLoad =
                    openerClosedAtLoad && about->IsUnloaded() && !about->isVisible();
        // Calling the timer's handler directly saves the real waiting time. By the intervals in
        // stepTable_data the steps would take 2 + 2 + 1 + 2 + 3 + 4 + 7 = 21 s.
        for (int i = 0; i < 7; ++i)
            ad->Timer2_Timer();
    }
    // The filter lets only MyMind windows through, which is what makes the static_cast valid.
    // Declared last, the watch starts after the counters are set and is destroyed before them, so
    // no poll can reach a counter that is gone.
    testhelpers::ModalWatch watch_{[this](QWidget *w) { Run(static_cast<MyMind *>(w)); },
                                   testhelpers::Of<MyMind>};
};

// Calls the handler directly, so the window need not be shown. A call that opens the advertisement
// comes back only after the advertisement has ended, so an AdvertRunner should be alive when that
// can happen.
void DoubleClicks(About &about, int count)
{
    for (int i = 0; i < count; ++i)
        about.Label2_DblClick();
}

// Counts visible top-level windows of the class or of a class derived from it. Each test adds 0 or
// 1, and a window that is closed but not yet destroyed adds 0.
int WindowsOfKind(const char *className)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->inherits(className) && w->isVisible();
    return n;
}

using Places = std::map<QString, forms::Placed *>;

// The PlacesOf overloads turn the control names used in the data tables into the controls of a
// live window. The pointers belong to that window and must not be used after it is gone.
Places PlacesOf(Schema &w)
{
    return {{"Image1", w.Image1}, {"Label2", w.Label2}, {"Label3", w.Label3},
            {"Label4", w.Label4}, {"Label5", w.Label5}, {"Command1", w.Command1}};
}

Places PlacesOf(Schema2 &w)
{
    return {{"Image1", w.Image1}, {"Command1", w.Command1}};
}

// Elements of the control array are keyed with their index, so "Image2(3)" in a table row leads to
// Image2[3]. A new row in controlPlaces_data needs its key here as well.
Places PlacesOf(About &w)
{
    return {{"Image1", w.Image1},       {"Image2(0)", w.Image2[0]}, {"Image2(1)", w.Image2[1]},
            {"Image2(2)", w.Image2[2]}, {"Image2(3)", w.Image2[3]}, {"Label3", w.Label3},
            {"Label10", w.Label10},     {"Label14", w.Label14},     {"Label15", w.Label15},
            {"Label11", w.Label11},     {"Label12", w.Label12},     {"Label1", w.Label1},
            {"Label2", w.Label2},       {"Label7", w.Label7},       {"Label8", w.Label8},
            {"Label9", w.Label9},       {"Text1", w.Text1},         {"Command1", w.Command1},
            {"Label13", w.Label13}};
}

// A window of this file's tables, built by its class name.
std::unique_ptr<QWidget> MakeWindow(const QString &name)
{
    // The window is only constructed and Form_Load is not called, so tests see what the
    // constructor sets up. A name that matches none of the tests below gives a MyMind.
    if (name == "Form1")
        return std::make_unique<Form1>();
    if (name == "Stend")
        return std::make_unique<Stend>();
    if (name == "Schema")
        return std::make_unique<Schema>();
    if (name == "Schema2")
        return std::make_unique<Schema2>();
    if (name == "About")
        return std::make_unique<About>();
    return std::make_unique<MyMind>();
}

using testhelpers::StackIndex;

} // namespace

// Each test starts from the state that init() sets and builds its own windows. Most call the event
// handlers directly and replace the clock, the year and the random draws with fixed values, so
// that results do not depend on when or how fast they run.
class TestAbout : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test runs this before every test function and again before every data row, so a row
    // cannot inherit the armed flag, click count or advertisement variables of the row before.
    void init()
    {
        testhelpers::ResetRun();
        // Any year after 2000 lets the trigger work, so tests that do not set a year of their own
        // can open the advertisement whatever the system clock says.
        About::CurrentYear = [] { return 2026; };
    }

    // ---- Layout -------------------------------------------------------------

    void controlPlaces_data()
    {
        // The QRect serves as a plain holder of left, top, width and height in twips. One pixel is
        // 15 twips here: the 4740 by 3195 of Schema's Image1 become 316 by 213 pixels.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Schema Image1") << "Schema"
                                       << "Image1" << QRect(1440, 360, 4740, 3195);
        QTest::newRow("Schema Label3") << "Schema"
                                       << "Label3" << QRect(1440, 3720, 255, 255);
        QTest::newRow("Schema Label4") << "Schema"
                                       << "Label4" << QRect(4200, 3720, 255, 255);
        QTest::newRow("Schema Label5") << "Schema"
                                       << "Label5" << QRect(2640, 3960, 255, 255);
        // This label spans x 1080 to 6615 and y 3720 to 4215, and the three digit labels above lie
        // inside that area. That is why stackingOrder() insists that the digits are in front of
        // it.
        QTest::newRow("Schema Label2") << "Schema"
                                       << "Label2" << QRect(1080, 3720, 5535, 495);
        QTest::newRow("Schema Command1") << "Schema"
                                         << "Command1" << QRect(3240, 4560, 1215, 495);
        QTest::newRow("Schema2 Image1") << "Schema2"
                                        << "Image1" << QRect(240, 240, 7770, 3075);
        QTest::newRow("Schema2 Command1") << "Schema2"
                                          << "Command1" << QRect(3480, 3480, 1215, 495);
        QTest::newRow("About Image1") << "About"
                                      << "Image1" << QRect(120, 120, 8175, 2175);
        // The dots sit in the corners of Image1, numbered against the clock from the top left: 0
        // top left, 1 bottom left, 2 bottom right, 3 top right.
        QTest::newRow("About Image2(0)") << "About"
                                         << "Image2(0)" << QRect(240, 240, 105, 105);
        QTest::newRow("About Image2(3)") << "About"
                                         << "Image2(3)" << QRect(8040, 240, 105, 105);
        QTest::newRow("About Image2(1)") << "About"
                                         << "Image2(1)" << QRect(240, 2040, 105, 105);
        QTest::newRow("About Image2(2)") << "About"
                                         << "Image2(2)" << QRect(8040, 2040, 105, 105);
        QTest::newRow("About Label3") << "About"
                                      << "Label3" << QRect(600, 240, 7215, 615);
        QTest::newRow("About Label10") << "About"
                                       << "Label10" << QRect(120, 840, 8175, 375);
        QTest::newRow("About Label14") << "About"
                                       << "Label14" << QRect(120, 1200, 8175, 495);
        QTest::newRow("About Label15") << "About"
                                       << "Label15" << QRect(1080, 1800, 6255, 375);
        QTest::newRow("About Label11") << "About"
                                       << "Label11" << QRect(1320, 2520, 5775, 255);
        QTest::newRow("About Label12") << "About"
                                       << "Label12" << QRect(1320, 2880, 5775, 495);
        QTest::newRow("About Label1") << "About"
                                      << "Label1" << QRect(960, 3600, 5775, 255);
        QTest::newRow("About Label2") << "About"
                                      << "Label2" << QRect(1320, 3840, 3975, 255);
        QTest::newRow("About Label7") << "About"
                                      << "Label7" << QRect(960, 4080, 1815, 255);
        QTest::newRow("About Label8") << "About"
                                      << "Label8" << QRect(1320, 4320, 6255, 255);
        QTest::newRow("About Label9") << "About"
                                      << "Label9" << QRect(1320, 4560, 6255, 255);
        QTest::newRow("About Text1") << "About"
                                     << "Text1" << QRect(840, 5160, 6735, 1455);
        QTest::newRow("About Command1") << "About"
                                        << "Command1" << QRect(3600, 6960, 1215, 375);
        QTest::newRow("About Label13") << "About"
                                       << "Label13" << QRect(3120, 7440, 2295, 255);
    }

    // Checks each place twice: the twips the control reports, and the pixel geometry its widget
    // really has. The second check catches a control that remembers its place but was not moved
    // there.
    void controlPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        Schema schema;
        Schema2 schema2;
        About about;
        // A window name other than the first two falls to About, so a table row for another window
        // needs a branch of its own here.
        const Places places = window == "Schema"    ? PlacesOf(schema)
                              : window == "Schema2" ? PlacesOf(schema2)
                                                    : PlacesOf(about);
        // Stops the row with a readable failure when the control name is unknown; without it the
        // at() below would throw.
        QVERIFY(places.count(control));
        forms::Placed *c = places.at(control);
        QCOMPARE(QRect(static_cast<int>(c->Left()), static_cast<int>(c->Top()),
                       static_cast<int>(c->Width()), static_cast<int>(c->Height())),
                 twips);
        // Placed is not itself a QWidget type, so the cast goes across to the widget side of the
        // same object. It relies on every control in the three maps being a widget.
        auto *widget = dynamic_cast<QWidget *>(c);
        QCOMPARE(widget->geometry(),
                 forms::PxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void windowFrames_data()
    {
        // The captions are compared character for character, including the long run of blanks in
        // the last one.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips"); // client area on the screen
        QTest::newRow("Schema") << "Schema"
                                << "Схема трансформатора серии ТС (конструктивная)"
                                << QRect(2040, 1605, 7470, 5145);
        QTest::newRow("Schema2") << "Schema2"
                                 << "Схема проведения эксперимента"
                                 << QRect(1890, 1890, 8235, 4170);
        QTest::newRow("About") << "About"
                               << "О программе..." << QRect(1770, 690, 8415, 7815);
        QTest::newRow("MyMind") << "MyMind"
                                << "На правах рекламы пива                        ТОРВЕЛА"
                                << QRect(1695, 2070, 8925, 5235);
    }

    // Looks at windows that are constructed but neither loaded nor shown, so title, geometry and
    // flags have to be in place before Form_Load runs.
    void windowFrames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        const std::unique_ptr<QWidget> w = MakeWindow(window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->geometry(), forms::PxRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowTitleHint);
        // Only the advertisement lacks the close button, in line with advertisementLoad(), where
        // its close() is refused. The bool conversion is needed because QCOMPARE wants both sides
        // to be of one type.
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), window != "MyMind");
    }

    // Guards the order in which the controls are created or raised. StackIndex is a position among
    // the children of one parent, so the comparisons mean something only between controls of the
    // same window.
    void stackingOrder()
    {
        Schema schema;
        for (QWidget *digit : {schema.Label3, schema.Label4, schema.Label5})
            QVERIFY(StackIndex(digit) > StackIndex(schema.Label2));

        About about;
        const QList<QWidget *> labels = {about.Label3,  about.Label10, about.Label14,
                                         about.Label15, about.Label11, about.Label12,
                                         about.Label1,  about.Label2,  about.Label7,
                                         about.Label8,  about.Label9,  about.Label13};
        const QList<forms::Line *> lines = {about.Line11, about.Line9, about.Line10, about.Line8,
                                            about.Line5,  about.Line1, about.Line2,  about.Line3,
                                            about.Line12, about.Line4, about.Line6,  about.Line7};
        // These labels and dots all lie within the area of Image1, so they would be covered if the
        // picture came in front of them.
        for (QWidget *front :
             QList<QWidget *>{about.Label3, about.Label10, about.Label14, about.Label15,
                              about.Image2[0], about.Image2[1], about.Image2[2], about.Image2[3]})
            QVERIFY(StackIndex(front) > StackIndex(about.Image1));
        // Every line is compared with every label, though only some pairs meet. Line2 and Label2
        // do: the line runs at y 3840 from x 960 to 2040, and the label begins at x 1320 with its
        // top at that same y.
        for (forms::Line *line : lines)
            for (QWidget *label : labels)
                QVERIFY(StackIndex(line) > StackIndex(label));
        // The lines in front never take the double-clicks meant for the name.
        QVERIFY(about.Line2->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A picture's own size is checked apart from the size of its control, so that a swapped
    // picture file and a changed layout show up as different failures.
    void pictures()
    {
        Schema schema;
        QCOMPARE(schema.Image1->Pixmap().size(), QSize(312, 209));
        // The control is 4 pixels larger than its picture in each direction: 4740 / 15 = 316 and
        // 316 - 4 = 312, 3195 / 15 = 213 and 213 - 4 = 209.
        QCOMPARE(schema.Image1->size() - QSize(4, 4), QSize(312, 209));
        Schema2 schema2;
        QCOMPARE(schema2.Image1->Pixmap().size(), QSize(514, 201));
        QCOMPARE(schema2.Image1->size() - QSize(4, 4), QSize(514, 201));

        About about;
        QCOMPARE(about.Image1->Pixmap().size(), QSize(480, 203));
        // Here the control does not take its size from the picture. It keeps the 8175 by 2175
        // twips of the layout, which is 545 by 145 pixels, while the picture measures 480 by 203.
        QCOMPARE(about.Image1->size(), QSize(545, 145));
        // The dots differ only in their blended edge pixels; the centre is yellow.
        const QImage first = about.Image2[0]->Pixmap().toImage();
        // Pixel 3, 3 is the centre of a 7 by 7 image, whose indices run from 0 to 6. Pixel 3, 1 is
        // compared with the first dot because all four share it.
        for (forms::Picture *dot : about.Image2) {
            const QImage image = dot->Pixmap().toImage();
            QCOMPARE(image.size(), QSize(7, 7));
            QCOMPARE(QColor(image.pixel(3, 3)), QColor(255, 255, 0));
            QCOMPARE(image.pixel(3, 1), first.pixel(3, 1));
        }
        // Makes sure that the dots are not all one picture loaded four times, which the checks in
        // the loop would accept.
        QVERIFY(about.Image2[0]->Pixmap().toImage() != about.Image2[2]->Pixmap().toImage());
    }

    // Every picture a window shows loads from the resources: a missing or
    // misnamed file would leave it empty without a word. The main window's
    // picture is its icon.
    void everyPictureLoads_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"Form1", "Stend", "Schema", "Schema2", "About"})
            QTest::newRow(window) << window;
    }
    // Gathers every failure before testing, so that one run names all missing pictures of a window
    // by their place in twips instead of stopping at the first.
    void everyPictureLoads()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> w = MakeWindow(window);
        QStringList empty;
        for (const forms::Picture *p : w->findChildren<forms::Picture *>())
            if (p->Pixmap().isNull())
                empty << QString("the picture at %1, %2 twips").arg(p->Left()).arg(p->Top());
        // A window icon is no Picture control, so the search above does not reach it. An icon for
        // which nothing was loaded lists no available sizes.
        if (window == "Form1" && w->windowIcon().availableSizes().isEmpty())
            empty << "the icon";
        QVERIFY2(empty.isEmpty(), qPrintable(window + ": not loaded: " + empty.join(", ")));
    }

    // Checks the legend under the picture: one wide label with the words and three small labels
    // with the digits laid over it.
    void schemaTexts()
    {
        Schema w;
        // One caption holds all three entries. The runs of 14, 25 and 4 blanks space the words so
        // that the digit labels fit between them, and word wrap moves the rest to a second line;
        // changing the blanks or the font size shifts the words against the digits.
        QCOMPARE(w.Label2->Caption(), QString(14, ' ') + "- магнитопровод" + QString(25, ' ') +
                                          "- первичная обмотка" + QString(4, ' ') +
                                          "- вторичная обмотка");
        QVERIFY(w.Label2->WordWrap());
        QCOMPARE(w.Label2->Alignment(), forms::Align::Center);
        QCOMPARE(w.Label2->Font().size, 9.75);
        QVERIFY(!w.Label2->Font().bold);
        for (forms::Label *digit : {w.Label3, w.Label4, w.Label5}) {
            QCOMPARE(digit->Font().size, 9.75);
            QVERIFY(digit->Font().bold);
            QCOMPARE(digit->Alignment(), forms::Align::Center);
        }
        QCOMPARE(w.Label3->Caption() + w.Label4->Caption() + w.Label5->Caption(), QString("123"));
        QCOMPARE(w.Command1->text(), QString("OK"));
        QVERIFY(w.Command1->font().bold());
    }

    // Reads the texts from a window that is only constructed, so they must not depend on
    // Form_Load.
    void aboutTexts()
    {
        About w;
        // The leading blank is part of the caption, as are the three blanks in front of the text
        // of Label12. Trimming them would shift the centred text.
        QCOMPARE(w.Label3->Caption(), QString(" Тальвер"));
        QCOMPARE(w.Label10->Caption(), QString("Дельтарин"));
        QCOMPARE(w.Label14->Caption(), QString("Ормикон"));
        QCOMPARE(w.Label15->Caption(), QString("( Ормикон Тальвер-Дельтарин )"));
        for (forms::Label *l : {w.Label3, w.Label10, w.Label14, w.Label15}) {
            QVERIFY(l->Transparent());
            QCOMPARE(l->ForeColor(), QColor(255, 255, 0));
            QCOMPARE(l->Alignment(), forms::Align::Center);
        }
        QCOMPARE(w.Label14->Font().size, 18.0);
        QCOMPARE(w.Label15->Font().size, 13.5);
        QCOMPARE(w.Label11->Caption(), QString("Лабораторно-исследовательский модуль"));
        QCOMPARE(w.Label12->Caption(), QString("   Велмарис"));
        QVERIFY(w.Label12->Font().bold && w.Label12->Font().italic);
        // Only the fixed beginning is compared here and for Label8 and Label9, so the rest of each
        // text may change as long as it still fits the label's width.
        QVERIFY(w.Label1->Caption().startsWith("Разработал:  студент группы "));
        QCOMPARE(w.Label7->Caption(), QString("Руководители:"));
        QVERIFY(w.Label8->Caption().startsWith("доцент,  к.т.н.     "));
        QVERIFY(w.Label9->Caption().startsWith("доцент,  к.т.н.     "));
        // Every left-to-the-maker text fits its label on one line.
        for (forms::Label *l : {w.Label1, w.Label2, w.Label8, w.Label9, w.Label13})
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->Caption()) <= l->width(),
                     qPrintable(l->Caption()));
        QCOMPARE(w.Command1->text(), QString("OK"));
        // This timer arms the trigger again, as rearmedOnlyByTheAboutTimer() shows. It has to run
        // from construction with 15000 ms, so the trigger comes back only when the window stays
        // open for 15 s.
        QCOMPARE(w.Timer1->Interval(), 15000);
        QVERIFY(w.Timer1->Enabled());
    }

    // A QLine keeps its two end points in the order given, so the rows also fix the direction of
    // each line. Line6 is the one drawn from right to left, from x 3000 to x 1080.
    void aboutLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QLine>("points");
        QTest::addColumn<QColor>("color"); // invalid: the window-text colour
        // The four lines around the picture have fixed colours, light at the top and left and dark
        // at the right and bottom, which makes the picture look raised. The others follow the
        // palette.
        QTest::newRow("Line11") << "Line11" << QLine(120, 120, 8280, 120) << QColor(224, 224, 224);
        QTest::newRow("Line9") << "Line9" << QLine(120, 120, 120, 2280) << QColor(224, 224, 224);
        QTest::newRow("Line10") << "Line10" << QLine(8280, 120, 8280, 2280) << QColor(64, 64, 64);
        QTest::newRow("Line8") << "Line8" << QLine(120, 2280, 8280, 2280) << QColor(64, 64, 64);
        QTest::newRow("Line5") << "Line5" << QLine(1800, 2760, 6600, 2760) << QColor();
        QTest::newRow("Line1") << "Line1" << QLine(720, 3480, 7680, 3480) << QColor();
        QTest::newRow("Line2") << "Line2" << QLine(960, 3840, 2040, 3840) << QColor();
        QTest::newRow("Line3") << "Line3" << QLine(960, 4320, 2280, 4320) << QColor();
        QTest::newRow("Line12") << "Line12" << QLine(720, 4920, 7680, 4920) << QColor();
        QTest::newRow("Line4") << "Line4" << QLine(720, 6840, 7680, 6840) << QColor();
        QTest::newRow("Line6") << "Line6" << QLine(3000, 7560, 1080, 7560) << QColor();
        QTest::newRow("Line7") << "Line7" << QLine(5400, 7560, 7320, 7560) << QColor();
    }

    void aboutLines()
    {
        QFETCH(QString, line);
        QFETCH(QLine, points);
        QFETCH(QColor, color);
        About w;
        const std::map<QString, forms::Line *> lines = {
            {"Line11", w.Line11}, {"Line9", w.Line9}, {"Line10", w.Line10}, {"Line8", w.Line8},
            {"Line5", w.Line5},   {"Line1", w.Line1}, {"Line2", w.Line2},   {"Line3", w.Line3},
            {"Line12", w.Line12}, {"Line4", w.Line4}, {"Line6", w.Line6},   {"Line7", w.Line7}};
        forms::Line *l = lines.at(line);
        QCOMPARE(QLine(int(l->X1()), int(l->Y1()), int(l->X2()), int(l->Y2())), points);
        // An invalid colour in the table stands for the palette's text colour, looked up in the
        // window itself, so the test holds under any colour scheme.
        QCOMPARE(l->Color(), color.isValid() ? color : w.palette().color(QPalette::WindowText));
        QCOMPARE(l->BorderWidth(), 1);
    }

    void purposeText_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("leading");
        QTest::addColumn<QString>("rest"); // the line after its leading blanks
        QTest::newRow("1") << 1 << 65 << "Назначение";
        QTest::newRow("2")
            << 2 << 11 << "Модуль предназначен для использования в учебном процессе,в том числе ";
        QTest::newRow("3") << 3 << 5
                           << "при дистанционном обучении, при освоении  прикладных  "
                              "электротехнических";
        QTest::newRow("4") << 4 << 5 << "дисциплин студентами широкого круга специальностей.";
        QTest::newRow("5") << 5 << 1 << "";
        QTest::newRow("6") << 6 << 52 << "Сведения о конфигурации";
        QTest::newRow("7") << 7 << 11
                           << "Эффективная    работа   с   модулем   предполагает   наличие   "
                              "следующей ";
        QTest::newRow("8") << 8 << 4
                           << "минимальной кофигурации аппаратных ресурсов персонального "
                              "компьютера:";
        QTest::newRow("9") << 9 << 15 << "-   486DX4-100МГц";
        QTest::newRow("10") << 10 << 15 << "-   8 Мб  ОЗУ";
        QTest::newRow("11") << 11 << 0 << "";
        QTest::newRow("12") << 12 << 11 << "Операционная система:";
        QTest::newRow("13") << 13 << 15 << "-  MS Windows 95 или MS Windows 98";
        QTest::newRow("14") << 14 << 11 << "";
        QTest::newRow("15") << 15 << 11 << "Настройки операционной системы:";
        QTest::newRow("16") << 16 << 16 << "- Рабочий стол:             не менее 800 на 600 точек";
        QTest::newRow("17") << 17 << 16 << "- Цветовая палитра:     не менее 256 цветов";
        QTest::newRow("18") << 18 << 16 << "- Размер шрифта:         Мелкий шрифт";
    }

    // Each row checks one line of the text, and the shape of the whole text is checked again every
    // time, so a line number from the table can be trusted as an index.
    void purposeText()
    {
        QFETCH(int, line);
        QFETCH(int, leading);
        QFETCH(QString, rest);
        About w;
        const QString text = w.Text1->Text();
        QVERIFY(text.endsWith("\r\n"));
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.size(), 19); // 18 lines and the empty rest after the last break
        // A line feed without its carriage return would not split the text, and two lines would
        // then be compared as one. This check names the cause directly.
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
        // Rows count from 1 and the list from 0. Row 9 reads lines[8], which must be 15 blanks
        // followed by the text of the row.
        QCOMPARE(lines[line - 1], QString(leading, ' ') + rest);
    }

    // Works in two parts. A window shown on its own serves for the colours, the scroll bars and
    // the lock; a second one, opened as a modal window, serves for the focus, since the focus is
    // given when the window opens.
    void textBoxAndFocus()
    {
        About w;
        QVERIFY(w.Text1->Locked());
        QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(w.Text1->palette().color(QPalette::Text), QColor(0, 0, 0));
        // Typing into the locked box changes nothing.
        w.show();
        // Lets the window finish showing before the focus is moved, so that the key strokes below
        // reach the text box.
        testhelpers::Settle();
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, "xyz");
        QCOMPARE(w.Text1->Text(), About::PurposeText());
        w.Unload();

        // "OK" holds the focus as the window opens; the only other control
        // that takes it is the text box.
        QWidget *focused = nullptr, *okButton = nullptr;
        QStringList focusable;
        // The action runs inside OpenModal, which does not return before the window is closed.
        // That is why it may write to the local variables by reference, and why every path through
        // it has to close the window.
        testhelpers::WhenModal([&](QWidget *win) {
            auto *about = qobject_cast<About *>(win);
            if (!about) {
                win->close();
                return;
            }
            focused = about->focusWidget();
            okButton = about->Command1;
            // The text box brings child widgets of its own, and some of them may accept the focus.
            // They are left out, so the list holds only controls that a user would see as separate
            // stops.
            for (QWidget *child : about->findChildren<QWidget *>())
                if ((child->focusPolicy() & Qt::TabFocus) &&
                    (child == about->Text1 || !about->Text1->isAncestorOf(child)))
                    focusable << child->metaObject()->className();
            about->Command1_Click();
        });
        forms::OpenModal<About>(nullptr);
        QCOMPARE(focused, okButton);
        // Sorted because the order of findChildren follows the creation of the controls, which is
        // not what this test is about.
        focusable.sort();
        QCOMPARE(focusable, QStringList({"forms::CommandButton", "forms::TextArea"}));
    }

    // ---- Closing ------------------------------------------------------------

    void okAndFrameCloseAlike_data()
    {
        // Three menu commands, each closed in two ways, give six rows with names such as "mnuKonst
        // OK" and "mnuKonst frame".
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("byFrame");
        for (const char *command : {"mnuKonst", "mnuSchem", "mnuAbout"}) {
            QTest::addRow("%s OK", command) << command << false;
            QTest::addRow("%s frame", command) << command << true;
        }
    }

    // Opens each window through the main window's menu handler, which waits until the window is
    // closed. The watch set up beforehand does the closing from inside that wait.
    void okAndFrameCloseAlike()
    {
        QFETCH(QString, command);
        QFETCH(bool, byFrame);
        Form1 form;
        form.Form_Load();
        // A copy taken before the window opens. The comparisons at the end show that looking at a
        // picture or the About window leaves these settings of the run alone.
        const TransformerParams before = Params;
        QString opened, okText;
        bool closed = false, okFocused = false;
        testhelpers::WhenModal([&](QWidget *w) {
            opened = w->metaObject()->className();
            auto *ok = w->findChild<forms::CommandButton *>();
            if (ok) {
                okText = ok->text();
                okFocused = w->focusWidget() == ok;
            }
            // A window without a button is closed by its frame too, so that the menu handler can
            // return; the check of okText then reports the missing button.
            if (byFrame || !ok) {
                closed = w->close();
            } else {
                ok->click();
                // click() runs the button's handler before it returns, so the window must already
                // be hidden at this point.
                closed = !w->isVisible();
            }
        });
        if (command == "mnuKonst")
            form.mnuKonst_Click();
        else if (command == "mnuSchem")
            form.mnuSchem_Click();
        else
            form.mnuAbout_Click();
        QCOMPARE(opened, command == "mnuKonst"   ? QString("Schema")
                         : command == "mnuSchem" ? QString("Schema2")
                                                 : QString("About"));
        QVERIFY(closed);
        QCOMPARE(okText, QString("OK"));
        QVERIFY(okFocused); // "OK" holds the focus as its window opens
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(Params.EggArmed, before.EggArmed);
        QCOMPARE(Params.Mode, before.Mode);
        QCOMPARE(Params.U1h, before.U1h);
        QCOMPARE(Params.TypeCode, before.TypeCode);
    }

    // ---- The hidden trigger -------------------------------------------------

    void yearDecides_data()
    {
        // The two middle rows mark the border: 2000 is still too early and 2001 is the first year
        // that opens the advertisement.
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("opens");
        QTest::newRow("1999") << 1999 << false;
        QTest::newRow("2000") << 2000 << false;
        QTest::newRow("2001") << 2001 << true;
        QTest::newRow("2026") << 2026 << true;
    }

    // Follows the trigger through its conditions: the year read at load, the armed flag and the
    // seventh double-click. Each row goes through the same clicks, and only the year differs.
    void yearDecides()
    {
        QFETCH(int, year);
        QFETCH(bool, opens);
        // Replaces the year set in init() and must come before Form_Load, which works out
        // EggDateOk. The lambda holds its own copy of the year, so it stays valid after this row
        // has ended.
        About::CurrentYear = [year] { return year; };
        AdvertRunner runner;
        About about;
        about.Form_Load();
        QCOMPARE(Params.EggClicks, 0);
        QCOMPARE(Params.EggDateOk, opens ? True : False);
        // Six double-clicks must do nothing even in a year that allows the opening; the next one
        // decides.
        DoubleClicks(about, 6);
        QCOMPARE(runner.opened, 0);
        about.Label2_DblClick();
        // The handler has waited for the advertisement to end.
        QCOMPARE(runner.opened, opens ? 1 : 0);
        // The advertisement unloads its opener when it loads, so the About window is gone exactly
        // when something was opened. The opening also clears EggArmed; in an early year the flag
        // stays set.
        QCOMPARE(about.IsUnloaded(), opens);
        QCOMPARE(Params.EggArmed, opens ? False : True);
        if (!opens) {
            // Brings the count to 27 and shows that a year that is too early is not made up for by
            // more clicks.
            DoubleClicks(about, 20);
            QCOMPARE(runner.opened, 0);
        }
    }

    // The same trigger from end to end: menu command, modal About window, real mouse events, and
    // the advertisement opened from within the double-click handler. The other tests call the
    // handlers directly.
    void firstOpeningFromTheMenuRunsTheAdvertisement()
    {
        Form1 form;
        form.Form_Load();
        AdvertRunner runner;
        // Two watches are alive here. This one has no filter and serves once, for the About window
        // that opens first; the runner's watch passes that window over and waits for the
        // advertisement.
        testhelpers::WhenModal([](QWidget *w) {
            auto *about = qobject_cast<About *>(w);
            if (!about) {
                w->close();
                return;
            }
            for (int i = 0; i < 7; ++i)
                QTest::mouseDClick(about->Label2, Qt::LeftButton);
        });
        // Returns only after both windows have ended. The seventh double-click waits inside
        // About's handler while the runner, polled from the inner event loop, steps the
        // advertisement to its end.
        form.mnuAbout_Click();
        QCOMPARE(runner.opened, 1);
        QVERIFY(runner.openerClosedAtLoad);
        QCOMPARE(Params.EggArmed, False);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Counts only visible windows, so it fails if either window has stayed on the screen after
        // the menu command returned.
        QCOMPARE(WindowsOfKind("About") + WindowsOfKind("MyMind"), 0);
    }

    // The click count lives in Params and not in the window, so Form_Load has to clear it. Without
    // that, the first double-click in the second window would be the seventh in all and would open
    // the advertisement.
    void sixClicksThenReopeningCountsAfresh()
    {
        AdvertRunner runner;
        {
            About about;
            about.Form_Load();
            DoubleClicks(about, 6);
        }
        About about;
        about.Form_Load();
        DoubleClicks(about, 6);
        QCOMPARE(runner.opened, 0);
        about.Label2_DblClick();
        QCOMPARE(runner.opened, 1);
    }

    // EggArmed also outlives the window, and unlike the count it is not set again by Form_Load.
    // Three openings in turn show this: the first uses up the trigger, the second finds it
    // disarmed, the third finds it armed.
    void rearmedOnlyByTheAboutTimer()
    {
        AdvertRunner runner;
        {
            About about;
            about.Form_Load();
            DoubleClicks(about, 7);
        }
        QCOMPARE(runner.opened, 1);
        {
            // Within the first 15 s of the next opening: disarmed.
            About about;
            about.Form_Load();
            // The count passes seven while the trigger is disarmed, so this opening of the window
            // has lost its chance.
            DoubleClicks(about, 7);
            QCOMPARE(runner.opened, 1);
            // Armed since, but only the seventh double-click counts.
            about.Timer1_Timer();
            QCOMPARE(Params.EggArmed, True);
            // These are clicks 8 to 12 of this window. The trigger is armed by now, but it
            // compares with seven exactly, so nothing opens.
            DoubleClicks(about, 5);
            QCOMPARE(runner.opened, 1);
        }
        About about;
        about.Form_Load();
        about.Timer1_Timer();
        // The load has set the count back to 0 and the trigger is armed, so the seventh click
        // opens the advertisement. The runner has counted since the start of the test, hence 2.
        DoubleClicks(about, 7);
        QCOMPARE(runner.opened, 2);
    }

    // Uses mouse events on a shown window instead of direct calls, because the question is which
    // label passes its double-clicks on.
    void otherLabelsDoNothing()
    {
        About about;
        about.Form_Load();
        about.show();
        testhelpers::Settle();
        for (forms::Label *l : about.findChildren<forms::Label *>())
            if (l != about.Label2)
                for (int i = 0; i < 7; ++i)
                    QTest::mouseDClick(l, Qt::LeftButton);
        QCOMPARE(Params.EggClicks, 0);
        // The counter-check: the same kind of event on Label2 does raise the count, so the zero
        // above is not due to events that never arrived.
        QTest::mouseDClick(about.Label2, Qt::LeftButton);
        QCOMPARE(Params.EggClicks, 1);
        about.Unload();
    }

    void clickCountStopsAtItsTop()
    {
        // Disarmed through the seventh, armed long before a wrapped count could
        // come round to seven again.
        Params.EggArmed = False;
        AdvertRunner runner;
        About about;
        about.Form_Load();
        // The seventh of these clicks finds the trigger disarmed, so all 200 pass without an
        // opening.
        DoubleClicks(about, 200);
        about.Timer1_Timer();
        // Clicks 201 to 300, now armed. A byte that wrapped would be back at 0 on click 256 and at
        // 7 on click 263, the 63rd of this batch, and would open the advertisement.
        DoubleClicks(about, 100);
        // The count stays at 255 once it gets there, although 300 double-clicks were made.
        QCOMPARE(Params.EggClicks, 255);
        QCOMPARE(runner.opened, 0);
        QVERIFY(!about.IsUnloaded());
    }

    // ---- The advertisement --------------------------------------------------

    void advertisementLoad()
    {
        // Compares the advertisement before and after its load, together with what the load does
        // to the About window that is passed to it as its opener.
        About about;
        about.Form_Load();
        about.show();
        testhelpers::Settle();
        // A value that the program does not use itself, so that the check below can tell "left
        // alone" from "set to the usual value".
        MyMind::V.TopExtra = 1234;
        MyMind ad(&about);
        // This is the caption given by the constructor. Form_Load replaces it, so the two caption
        // checks show that the first text comes from the load.
        QCOMPARE(ad.Label1->Caption(), QString("А вдруг ЧТО интересное пропустишь?"));
        ad.Form_Load();
        QVERIFY(about.IsUnloaded());
        QVERIFY(!about.isVisible());
        // The opener's timer has to stop as well: if it ran on, it could set EggArmed again after
        // the advertisement had cleared it.
        QVERIFY(!about.Timer1->Enabled());
        QCOMPARE(MyMind::V.SizeBase, 12);
        QCOMPARE(MyMind::V.AdStep, 0);
        QCOMPARE(MyMind::V.TopBase, 1000);
        QCOMPARE(MyMind::V.SizeExtra, 8);
        QCOMPARE(MyMind::V.TopExtra, 1234); // not set at load
        QCOMPARE(Params.EggArmed, False);
        QCOMPARE(ad.Label1->Caption(), QString("Что у ВАС с головой?"));
        // The place and size getters return float, so the expected values carry the f suffix;
        // QCOMPARE needs the same type on both sides.
        QCOMPARE(ad.Label1->Left(), 120.0f);
        QCOMPARE(ad.Label1->Top(), 1320.0f);
        QCOMPARE(ad.Label1->Width(), 8655.0f);
        QCOMPARE(ad.Label1->Height(), 735.0f);
        QCOMPARE(ad.Label1->Font().name, QString("Times New Roman"));
        QCOMPARE(ad.Label1->Font().size, 24.0);
        QVERIFY(!ad.Label1->Font().bold && !ad.Label1->Font().italic);
        QCOMPARE(ad.Label1->ForeColor(), QColor(255, 255, 0));
        QCOMPARE(ad.Label1->Alignment(), forms::Align::Center);
        QCOMPARE(ad.palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(ad.Timer1->Interval(), 100);
        QCOMPARE(ad.Timer2->Interval(), 2000);
        QVERIFY(ad.Timer1->Enabled() && ad.Timer2->Enabled());
        // No control box: closing from the frame is refused.
        ad.show();
        testhelpers::Settle();
        // close() reports whether the window accepted, and here it must not. Unload(), called from
        // code at the end, is the way that works.
        QVERIFY(!ad.close());
        QVERIFY(!ad.IsUnloaded());
        ad.Unload();
    }

    void jitter_data()
    {
        // With the values set at load the first draw gives the top, r1 * 125 + 1000, the second
        // the left edge, r2 * 125, and the third the font size, r3 * 4 + 20. The middle row: 0.5 *
        // 125 + 1000 = 1062.5, 0.25 * 125 = 31.25, 0.75 * 4 + 20 = 23.
        QTest::addColumn<float>("r1");
        QTest::addColumn<float>("r2");
        QTest::addColumn<float>("r3");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("left");
        QTest::addColumn<double>("size");
        QTest::newRow("zero") << 0.0f << 0.0f << 0.0f << 1000.0f << 0.0f << 20.0;
        QTest::newRow("middle") << 0.5f << 0.25f << 0.75f << 1062.5f << 31.25f << 23.0;
        // 0.999 has no exact binary form, so the expected values are computed in double and then
        // rounded to single precision; a decimal literal might miss by the last bit.
        QTest::newRow("high") << 0.999f << 0.999f << 0.999f
                              << static_cast<float>(0.999f * 125.0 + 1000)
                              << static_cast<float>(0.999f * 125.0)
                              << static_cast<double>(static_cast<float>(0.999f * 4.0 + 20));
    }

    // The generator's largest draw, 1 - 2^-24, makes sums whose single-precision
    // values are the upper bounds themselves: the top and the size reach them.
    void jitterLargestDraw()
    {
        const float r = std::nextafter(1.0f, 0.0f);
        MyMind ad;
        ad.Form_Load();
        testing::InstallRndSequence({r, r, r});
        ad.Timer1_Timer();
        QCOMPARE(ad.Label1->Top(), 1125.0f);
        // The left edge stays below its bound because floats are finer there. 125 * (1 - 2^-24)
        // lies about 0.00000745 under 125, and the next float down is 0.00000763 under it, which
        // is the nearer one. Near 1125 the floats are 0.000122 apart, so the top rounds up.
        QVERIFY(ad.Label1->Left() < 125.0f);
        QCOMPARE(ad.Label1->Font().size, 24.0);
    }

    // Feeds one jitter tick with three known draws and checks where the label ends up.
    void jitter()
    {
        QFETCH(float, r1);
        QFETCH(float, r2);
        QFETCH(float, r3);
        QFETCH(float, top);
        QFETCH(float, left);
        QFETCH(double, size);
        MyMind ad;
        ad.Form_Load();
        // Installed after Form_Load, directly before the tick, so that the three values go to the
        // tick in their order: top, left, size.
        testing::InstallRndSequence({r1, r2, r3});
        const auto draws = testing::RndDraws();
        ad.Timer1_Timer();
        // The exact number of draws is part of the behaviour, because one draw more or less would
        // shift every later random value of the run.
        QCOMPARE(testing::RndDraws() - draws, 3u);
        QCOMPARE(ad.Label1->Top(), top);
        QCOMPARE(ad.Label1->Left(), left);
        QCOMPARE(ad.Label1->Font().size, size);
        // The upper bounds are strict because the largest draw in the table is 0.999.
        // jitterLargestDraw() covers the draw that reaches them.
        QVERIFY(ad.Label1->Top() >= 1000 && ad.Label1->Top() < 1125);
        QVERIFY(ad.Label1->Left() >= 0 && ad.Label1->Left() < 125);
        QVERIFY(ad.Label1->Font().size >= 20 && ad.Label1->Font().size < 24);
        // The jitter moves the label but must leave its size alone, whatever the font size is.
        QCOMPARE(ad.Label1->Width(), 8655.0f);
        QCOMPARE(ad.Label1->Height(), 735.0f);
    }

    void stepRounding_data()
    {
        // A step sets TopBase to r4 * 2000 and SizeExtra to r5 * 8, both rounded to whole numbers
        // with ties going to the even one.
        QTest::addColumn<float>("r4");
        QTest::addColumn<float>("r5");
        QTest::addColumn<int>("topBase");
        QTest::addColumn<int>("sizeExtra");
        // Both products are ties: 0.03125 * 2000 = 62.5 goes down to 62, and 0.0625 * 8 = 0.5 goes
        // down to 0. Rounding halves up would give 63 and 1.
        QTest::newRow("ties to even, down") << 0.03125f << 0.0625f << 62 << 0;
        // Here the tie goes up, since 0.1875 * 8 = 1.5 lies between 1 and 2 and 2 is even. The
        // product 0.5 * 2000 = 1000 is exact.
        QTest::newRow("tie to even, up") << 0.5f << 0.1875f << 1000 << 2;
        QTest::newRow("zero") << 0.0f << 0.0f << 0 << 0;
        // The largest draw falls just short of 2000 and 8 and is rounded up to them, so both upper
        // bounds can really occur.
        QTest::newRow("top") << std::nextafter(1.0f, 0.0f) << std::nextafter(1.0f, 0.0f) << 2000
                             << 8;
    }

    // Uses the first step after the load. The sequence holds just the two draws that a step takes,
    // the first for TopBase and the second for SizeExtra.
    void stepRounding()
    {
        QFETCH(float, r4);
        QFETCH(float, r5);
        QFETCH(int, topBase);
        QFETCH(int, sizeExtra);
        MyMind ad;
        ad.Form_Load();
        testing::InstallRndSequence({r4, r5});
        ad.Timer2_Timer();
        // The int conversions give both sides of the comparison one type, whatever integer type
        // the variables have.
        QCOMPARE(int(MyMind::V.TopBase), topBase);
        QCOMPARE(int(MyMind::V.SizeExtra), sizeExtra);
    }

    void stepTable_data()
    {
        // Each row is the state after that many steps. The interval is the time until the next
        // step, and the size range follows from sizeBase: SizeExtra adds up to 8 and the jitter
        // less than 4, so 12 gives 12 to 24, 24 gives 24 to 36 and 16 gives 16 to 28.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("topExtra");
        QTest::addColumn<int>("sizeBase");
        QTest::addColumn<int>("interval");
        QTest::addColumn<double>("sizeLow"); // font size range of the jitter
        QTest::addColumn<double>("sizeHigh");
        const QColor yellow(255, 255, 0);
        QTest::newRow("1") << 1 << "На лекции люблю ходить." << true << false << yellow << 2000
                           << 12 << 2000 << 12.0 << 24.0;
        QTest::newRow("2") << 2 << "Как?!" << false << false << yellow << 0 << 12 << 1000 << 12.0
                           << 24.0;
        QTest::newRow("3") << 3 << "На ВСЕ подряд?!" << false << false << yellow << 0 << 12 << 2000
                           << 12.0 << 24.0;
        QTest::newRow("4") << 4 << "А вдруг что интересное пропустишь?" << true << false << yellow
                           << 2000 << 12 << 3000 << 12.0 << 24.0;
        QTest::newRow("5") << 5 << "Пейте ПИВО " << false << true << QColor(255, 0, 255) << 1000
                           << 24 << 4000 << 24.0 << 36.0;
        QTest::newRow("6") << 6 << "и с головой будет совсем плохо" << false << true
                           << QColor(0, 255, 255) << 1000 << 16 << 7000 << 16.0 << 28.0;
    }

    // Steps a fresh advertisement up to the wanted row, then checks the label, the variables and
    // the range of the jitter during that step.
    void stepTable()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(bool, italic);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(int, topExtra);
        QFETCH(int, sizeBase);
        QFETCH(int, interval);
        QFETCH(double, sizeLow);
        QFETCH(double, sizeHigh);
        MyMind ad;
        ad.Form_Load();
        // Starts from the load each time, because a step is reached only through those before it.
        // TopBase and SizeExtra come from the generator here, so only their ranges are checked,
        // both ends included.
        for (int i = 0; i < step; ++i) {
            const auto draws = testing::RndDraws();
            ad.Timer2_Timer();
            QCOMPARE(testing::RndDraws() - draws, 2u);
            QVERIFY(MyMind::V.TopBase >= 0 && MyMind::V.TopBase <= 2000);
            QVERIFY(MyMind::V.SizeExtra >= 0 && MyMind::V.SizeExtra <= 8);
        }
        QCOMPARE(int(MyMind::V.AdStep), step);
        QCOMPARE(ad.Label1->Caption(), text);
        QCOMPARE(ad.Label1->Font().italic, italic);
        QCOMPARE(ad.Label1->Font().bold, bold);
        QCOMPARE(ad.Label1->ForeColor(), color);
        QCOMPARE(int(MyMind::V.TopExtra), topExtra);
        QCOMPARE(int(MyMind::V.SizeBase), sizeBase);
        QCOMPARE(ad.Timer2->Interval(), interval);
        QVERIFY(!ad.IsUnloaded());
        // The extremes of the jitter during this step.
        for (float r : {0.0f, 0.999f}) {
            // All three draws get the same value, first the lowest and then one near the top, so a
            // single tick tests the top and the size at the same end of their ranges.
            testing::InstallRndSequence({r, r, r});
            ad.Timer1_Timer();
            const double size = ad.Label1->Font().size;
            QVERIFY2(size >= sizeLow && size < sizeHigh, qPrintable(QString::number(size)));
            // TopBase is random in this test, so the expected top is worked out from the current
            // variables; the jitter may add anything from 0 to less than 125.
            const float top = MyMind::V.TopBase + MyMind::V.TopExtra;
            QVERIFY(ad.Label1->Top() >= top && ad.Label1->Top() < top + 125);
        }
    }

    // Covers the end of one advertisement and the start of the next in the same run. The variables
    // in MyMind::V outlive the window, and TopExtra is the one that the next load does not set.
    void seventhStepClosesAndTheNextOpeningStartsLower()
    {
        {
            MyMind ad;
            ad.Form_Load();
            ad.show();
            testhelpers::Settle();
            for (int i = 0; i < 6; ++i)
                ad.Timer2_Timer();
            QVERIFY(!ad.IsUnloaded());
            const auto draws = testing::RndDraws();
            ad.Timer2_Timer();
            // The closing step takes its two draws like any other, so the generator moves on by
            // the same amount.
            QCOMPARE(testing::RndDraws() - draws, 2u);
            QVERIFY(ad.IsUnloaded());
            QVERIFY(!ad.isVisible());
            // Both timers must be stopped, since a late tick would go on changing the label and
            // the step variables of a window that has ended.
            QVERIFY(!ad.Timer1->Enabled() && !ad.Timer2->Enabled());
            QCOMPARE(int(MyMind::V.AdStep), 7);
        }
        // The second opening: the first text is regular, upright and yellow
        // again, and stands 1000 twips lower until the first step.
        MyMind ad;
        ad.Form_Load();
        QCOMPARE(ad.Label1->Caption(), QString("Что у ВАС с головой?"));
        QVERIFY(!ad.Label1->Font().bold && !ad.Label1->Font().italic);
        QCOMPARE(ad.Label1->ForeColor(), QColor(255, 255, 0));
        // Left over from the sixth step, whose row in stepTable_data has 1000 as its topExtra. The
        // seventh step and the new load have not touched it.
        QCOMPARE(int(MyMind::V.TopExtra), 1000);
        testing::InstallRndSequence({0.0f, 0.0f, 0.0f});
        ad.Timer1_Timer();
        // TopBase 1000 from the load, plus the 1000 left over, plus a jitter of 0. A first opening
        // in a run would stand at 1000 here.
        QCOMPARE(ad.Label1->Top(), 2000.0f);
        testing::InstallRndSequence({0.999f, 0.0f, 0.0f});
        ad.Timer1_Timer();
        // 2000 + 0.999 * 125 = 2124.875, so the lower start moves the whole range and does not
        // widen it.
        QVERIFY(ad.Label1->Top() < 2125.0f);
    }
};

// Supplies a main() that creates the application object and runs the private slots. The moc file
// has to be included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
