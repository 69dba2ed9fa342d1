// SPDX-License-Identifier: MIT
// The main window as the user drives it: start-up, band selection, colours, units, the order
// in which the value labels are written, and the exit.
#include "band_frame.h"
#include "button_array.h"
#include "colour_code.h"
#include "design.h"
#include "frm_general.h"
#include "resistance_texts.h"
#include "waits.h"
#include "window_driver.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

namespace
{

// Everything the user can see of the window's state, for before/after comparisons.
struct Shown {
    // Held in the order lblLine, lblResistor, lblLimit, so the tests read texts[0] as the band
    // label, texts[1] as the value and texts[2] as the unit with tolerance.
    QStringList texts;   // the three labels
    // One entry for each of bands 1 to 4, taken from stripPlace().y(). The strip is moved up to
    // show the chosen cell, so a top is zero or negative. Cells are 13 px apart, so -65 stands
    // five cells up.
    QList<int> tops;     // band picture tops in pixels
    // Indexed by colour code 0 to 11, in the order the loop in shown() appends them.
    QList<bool> checked; // colour buttons
    QList<bool> enabled; // colour buttons
    // Compares all four lists, so an equal result means nothing the user can see has changed.
    bool operator==(const Shown& o) const
    {
        return texts == o.texts && tops == o.tops && checked == o.checked && enabled == o.enabled;
    }
};

// Finds every control by its object name. It fills each list in a fixed order so that the indexes
// match band and code numbers.
Shown shown(const FrmGeneral& window)
{
    Shown d;
    for (const char* name : {"lblLine", "lblResistor", "lblLimit"})
        d.texts << control<QLabel>(&window, name)->text();
    for (int band = 1; band <= 4; ++band)
        d.tops << control<BandFrame>(&window, QString("picLine_%1").arg(band))->stripPlace().y();
    // Twelve colour buttons, named swcColor_0 to swcColor_11.
    for (int code = 0; code < 12; ++code) {
        const auto* button = control<QRadioButton>(&window, QString("swcColor_%1").arg(code));
        d.checked << button->isChecked();
        d.enabled << button->isEnabled();
    }
    return d;
}

// The labels whose text changed, in order, as reported to assistive technology.
QStringList labelWrites;
// A plain function, because it is installed as an accessibility update handler; the order it
// records in is kept in the global list. It counts only NameChanged events whose object is a
// QLabel, so events from other widgets and of other kinds are dropped.
void recordLabelWrites(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && qobject_cast<QLabel*>(event->object()))
        labelWrites << event->object()->objectName();
}

} // namespace

// init and cleanup give each test slot, and each data row, a new window, so no state carries over
// from one test to the next.
class TestFrmGeneralBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUp();
    void selectingTheToleranceBand();
    void reselectingTheSelectedBandChangesNothing();
    void clicks_data();
    void clicks();
    void colourRowTakesTheClickAnywhere_data();
    void colourRowTakesTheClickAnywhere();
    void pressReleasedOffTheControlDoesNothing_data();
    void pressReleasedOffTheControlDoesNothing();
    void unitClickChangesOnlyTheValueLabels();
    void valueLabelIsWrittenFirst_data();
    void valueLabelIsWrittenFirst();
    void controlArrayBeforeItsGroup();
    void exitButtonEndsTheEventLoop();
    void closingTheWindowQuits();

private:
    // Clicks through the window so that hit-testing picks the widget the way a real click would.
    void click(const QString& name);
    // Owned by the fixture: created in init, deleted in cleanup.
    FrmGeneral* window = nullptr;
};

void TestFrmGeneralBehaviour::init()
{
    window = new FrmGeneral;
    // If the window cannot be shown, the test fails here, before its slot runs.
    QVERIFY(showMainWindow(*window));
}

void TestFrmGeneralBehaviour::cleanup()
{
    delete window;
    // Reset to null so that a deleted window is never reused.
    window = nullptr;
}

void TestFrmGeneralBehaviour::click(const QString& name)
{
    auto* target = control<QWidget>(window, name);
    // Radio buttons take the click near their indicator.
    clickThroughWindow(target, qobject_cast<QRadioButton*>(target) ? QPoint(8, target->height() / 2)
                                                                   : QPoint());
}

void TestFrmGeneralBehaviour::startUp()
{
    const BandState& state = window->bandState();
    // At start-up the first band is the selected one.
    QCOMPARE(state.CurLine, std::int16_t(1));
    QCOMPARE(control<QLabel>(window, "lblLine")->text(), QString("Метка 1"));
    const Shown d = shown(*window);
    for (int code = 0; code < 12; ++code) {
        // Only code 6, band 1's colour, is checked. Each button is enabled exactly when
        // design::takes allows that code for band 1.
        QCOMPARE(d.checked[code], code == 6);
        QCOMPARE(d.enabled[code], design::takes(1, code));
    }
    // Blue, red, green, gold: the strip stands at -5, -9, -6 and 0 cells.
    QCOMPARE(d.tops, (QList<int>{-65, -117, -78, 0}));
    // The leading blank is part of the expected label text.
    QCOMPARE(d.texts[1], QString(" 6200"));
    QCOMPARE(d.texts[2], QString("kOm ±5%"));
    // The splash window is unloaded, and its timer with it.
    for (const QWidget* widget : QApplication::allWidgets())
        QVERIFY(widget->objectName() != QLatin1String("FrmLogo"));

    const QRect screen = window->screen()->geometry();
    const QRect outer = window->frameGeometry();
    // Compares the outer frame, decorations included, with the screen's centre, allowing one pixel
    // for rounding.
    QVERIFY(std::abs(outer.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(outer.center().y() - screen.center().y()) <= 1);
}

void TestFrmGeneralBehaviour::selectingTheToleranceBand()
{
    const Shown before = shown(*window);
    click("picLine_4");
    const Shown after = shown(*window);
    QCOMPARE(after.texts[0], QString("Метка 4"));
    for (int code = 0; code < 12; ++code) {
        // With band 4 selected, code 11 (its colour) is checked. The value labels and strip tops
        // stay as they were.
        QCOMPARE(after.checked[code], code == 11);
        QCOMPARE(after.enabled[code], design::takes(4, code));
    }
    QCOMPARE(after.texts.mid(1), before.texts.mid(1));
    QCOMPARE(after.tops, before.tops);
}

void TestFrmGeneralBehaviour::reselectingTheSelectedBandChangesNothing()
{
    // The first click makes band 2 the current band; only the second click is under test.
    click("picLine_2");
    const Shown before = shown(*window);
    const BandState state = window->bandState();
    click("picLine_2");
    QVERIFY(shown(*window) == before);
    QVERIFY(window->bandState().LineColor == state.LineColor);
}

void TestFrmGeneralBehaviour::clicks_data()
{
    // Each row lists clicks in order. An entry starting with "type:" sends its text as key presses
    // to the focused widget instead of clicking.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unitAndTolerance");

    QTest::newRow("band 4 silver")
        << QStringList{"picLine_4", "swcColor_10"} << QList<int>{-65, -117, -78, -13} << " 6200"
        << "kOm ±10%";
    QTest::newRow("band 3 red: x100")
        << QStringList{"picLine_3", "swcColor_2"} << QList<int>{-65, -117, -117, 0} << " 6.2"
        << "kOm ±5%";
    QTest::newRow("band 3 red in mOm") << QStringList{"picLine_3", "swcColor_2", "btnLimit_6"}
                                       << QList<int>{-65, -117, -117, 0} << "0.0062"
                                       << "mOm ±5%";
    QTest::newRow("4.7 kOm") << QStringList{"swcColor_4", "picLine_2", "swcColor_7", "picLine_3",
                                            "swcColor_2"}
                             << QList<int>{-91, -52, -117, 0} << " 4.7"
                             << "kOm ±5%";
    QTest::newRow("largest in ohms") << QStringList{"swcColor_9", "picLine_2",  "swcColor_9",
                                                    "picLine_3",  "swcColor_9", "btnLimit_0"}
                                     << QList<int>{-26, -26, -26, 0} << " 99000000000"
                                     << "Om ±5%";
    QTest::newRow("zero") << QStringList{"swcColor_0", "picLine_2", "swcColor_0"}
                          << QList<int>{-143, -143, -78, 0} << " 0"
                          << "kOm ±5%";
    // A value being typed is left, with nothing changed, by a click elsewhere; a click on a
    // control still does what it does.
    QTest::newRow("typing left by a click on a label")
        << QStringList{"type:4k7", "lblLimit"} << QList<int>{-65, -117, -78, 0} << " 6200"
        << "kOm ±5%";
    QTest::newRow("typing left by a click on a colour")
        << QStringList{"type:4k7", "swcColor_4"} << QList<int>{-91, -117, -78, 0} << " 4200"
        << "kOm ±5%";
    QTest::newRow("disabled button does nothing")
        << QStringList{"swcColor_11"} << QList<int>{-65, -117, -78, 0} << " 6200"
        << "kOm ±5%";
}

void TestFrmGeneralBehaviour::clicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, tops);
    QFETCH(QString, value);
    QFETCH(QString, unitAndTolerance);
    for (const QString& name : clicks) {
        if (name.startsWith("type:"))
            QTest::keyClicks(window->focusWidget(), name.section(':', 1));
        else
            click(name);
    }
    // The entry may not exist at all. If it does exist, it must be hidden once the clicks are
    // done, because any typing has been left.
    const auto* entry = window->findChild<QWidget*>("txtResistor");
    QVERIFY(!entry || !entry->isVisible());
    const Shown d = shown(*window);
    QCOMPARE(d.tops, tops);
    QCOMPARE(d.texts[1], value);
    QCOMPARE(d.texts[2], unitAndTolerance);
}

void TestFrmGeneralBehaviour::colourRowTakesTheClickAnywhere_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("x");
    // 12 codes × 3 positions × 2 bands gives 72 rows.
    for (int code = 0; code < 12; ++code)
        // The row is 93 px wide: its left end, its middle, its right end (past every caption).
        for (int x : {0, 46, 92})
            // Band 4 takes only silver and gold, the others only black to white.
            for (int band : {1, 4})
                QTest::addRow("%s, band %d, x %d", colourCode(code).name, band, x)
                    << code << band << x;
}

void TestFrmGeneralBehaviour::colourRowTakesTheClickAnywhere()
{
    QFETCH(int, code);
    QFETCH(int, band);
    QFETCH(int, x);
    // Selects the band first, so the colour click applies to it.
    click(QString("picLine_%1").arg(band));
    const BandState before = window->bandState();
    auto* row = control<QRadioButton>(window, QString("swcColor_%1").arg(code));
    // Checks that the row has its designed width, so that x 92 still falls inside it.
    QCOMPARE(row->width(), design::placement(row->objectName()).rect.width());
    clickThroughWindow(row, QPoint(x, row->height() / 2));
    const bool offered = design::takes(band, code);
    // An offered code is set on the band. An unoffered one leaves the band's previous colour.
    QCOMPARE(window->bandState().LineColor[band], offered ? code : before.LineColor[band]);
    // The row ends up checked if it was taken, or if it was already that band's colour.
    QCOMPARE(row->isChecked(), offered || before.LineColor[band] == code);
    // An empty disagreement means every shown control matches the band state.
    const QString wrong = DisplayAgreement(window).disagreement();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestFrmGeneralBehaviour::pressReleasedOffTheControlDoesNothing_data()
{
    QTest::addColumn<QString>("name");
    // The offset from the press point to the release point.
    QTest::addColumn<QPoint>("moved"); // from the press at the middle of what shows of it
    QTest::addColumn<bool>("acts");
    // A band picture is the whole colour strip, of which its frame shows one 54 × 13 cell: a
    // release on the hidden part is off the band.
    QTest::newRow("band 3, released within its cell") << "picLine_3" << QPoint(20, 5) << true;
    QTest::newRow("band 3, released below its frame") << "picLine_3" << QPoint(0, 10) << false;
    QTest::newRow("band 3, released beside its frame") << "picLine_3" << QPoint(-30, 0) << false;
    QTest::newRow("colour, released past its row") << "swcColor_2" << QPoint(60, 0) << false;
    QTest::newRow("unit, released below it") << "btnLimit_6" << QPoint(0, 30) << false;
}

void TestFrmGeneralBehaviour::pressReleasedOffTheControlDoesNothing()
{
    QFETCH(QString, name);
    QFETCH(QPoint, moved);
    QFETCH(bool, acts);
    auto* target = control<QWidget>(window, name);
    // Presses at the middle of the visible part, mapped into window coordinates. A band frame
    // shows only one cell of its picture, so the widget's own centre could be hidden.
    const QPoint press = target->mapTo(window, target->visibleRegion().boundingRect().center());
    const BandState before = window->bandState();
    QWindow* native = window->windowHandle();
    // Press, move and release go to the native window, so Qt's own mouse grab decides whether the
    // release counts as a click.
    QTest::mousePress(native, Qt::LeftButton, {}, press);
    QTest::mouseMove(native, press + moved);
    QTest::mouseRelease(native, Qt::LeftButton, {}, press + moved);
    const BandState& after = window->bandState();
    // Any change to the current band, the colours or the unit counts as acting.
    const bool changed = after.CurLine != before.CurLine || after.LineColor != before.LineColor ||
                         after.LimitDivisor != before.LimitDivisor;
    QCOMPARE(changed, acts);
    const QString wrong = DisplayAgreement(window).disagreement();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestFrmGeneralBehaviour::unitClickChangesOnlyTheValueLabels()
{
    // The last unit is kOm, the start-up unit, so the value returns to " 6200" after the loop.
    for (const char* unit : {"btnLimit_0", "btnLimit_6", "btnLimit_3"}) {
        const Shown before = shown(*window);
        const BandState state = window->bandState();
        click(unit);
        const Shown after = shown(*window);
        QCOMPARE(after.texts[0], before.texts[0]);
        QCOMPARE(after.tops, before.tops);
        QCOMPARE(after.checked, before.checked);
        QCOMPARE(after.enabled, before.enabled);
        // A unit click leaves the band state untouched.
        QVERIFY(window->bandState().LineColor == state.LineColor);
        QCOMPARE(window->bandState().CurLine, state.CurLine);
    }
    QCOMPARE(shown(*window).texts[1], QString(" 6200"));
}

void TestFrmGeneralBehaviour::valueLabelIsWrittenFirst_data()
{
    // A label whose text stays the same is not rewritten.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("written");
    // The digit colour leaves the unit and tolerance text unchanged, so only the value label is
    // written.
    QTest::newRow("digit colour") << "swcColor_3" << QStringList{"lblResistor"};
    QTest::newRow("unit Om") << "btnLimit_0" << QStringList{"lblResistor", "lblLimit"};
    QTest::newRow("unit mOm") << "btnLimit_6" << QStringList{"lblResistor", "lblLimit"};
}

void TestFrmGeneralBehaviour::valueLabelIsWrittenFirst()
{
    QFETCH(QString, name);
    QFETCH(QStringList, written);
    // Installs the recorder before clearing the list, so every write from the click is caught.
    deliverAccessibilityEventsTo(recordLabelWrites);
    labelWrites.clear();
    click(name);
    // Removing the handler keeps later tests from adding to labelWrites.
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(labelWrites, written);
}

// A control array read before its group exists holds nothing: reading an element of it is a
// subscript-out-of-range error, never a null dereference.
void TestFrmGeneralBehaviour::controlArrayBeforeItsGroup()
{
    // Default-constructed, so no button group has been attached to it.
    const ButtonArray<QAbstractButton> none;
    QVERIFY(none.elements().empty());
    // Reading any element must throw RunTimeError.
    QVERIFY_THROWS_EXCEPTION(RunTimeError, none[3]);
}

void TestFrmGeneralBehaviour::exitButtonEndsTheEventLoop()
{
    // Zero-delay, so the click runs once the event loop is entered, and the exit then ends that
    // loop with code 0.
    QTimer::singleShot(0, window, [this] { click("BtnExit"); });
    EXEC_COMPARE_EXIT_CODE(0);
    // After the exit the window is no longer visible.
    QVERIFY(!window->isVisible());
}

void TestFrmGeneralBehaviour::closingTheWindowQuits()
{
    // Closing the main window must also end the event loop with exit code 0.
    QTimer::singleShot(0, window, [this] { window->close(); });
    EXEC_COMPARE_EXIT_CODE(0);
}

QTEST_MAIN(TestFrmGeneralBehaviour)
#include "test_frm_general_behaviour.moc"
