// SPDX-License-Identifier: MIT
// Everything the mouse does can be done from the keyboard, and a screen reader is told what
// each control is and what it shows.
#include "announcer.h"
#include "band_frame.h"
#include "colour_code.h"
#include "design.h"
#include "frm_general.h"
#include "waits.h"
#include "window_driver.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace
{

QList<QPair<QString, QAccessible::Event>> accessibilityEvents;
QStringList focusedUnchecked; // radio buttons a screen reader met not selected
void recordEvent(QAccessibleEvent* event)
{
    if (!event->object())
        return;
    accessibilityEvents.append({event->object()->objectName(), event->type()});
    if (event->type() == QAccessible::Focus)
        if (const QAccessibleInterface* iface = event->accessibleInterface();
            iface && iface->role() == QAccessible::RadioButton && !iface->state().checked)
            focusedUnchecked << event->object()->objectName();
}

QAccessibleInterface* accessible(const FrmGeneral* window, const QString& name)
{
    return QAccessible::queryAccessibleInterface(control<QWidget>(window, name));
}

// What is told of a change a key made, given what a pointer's change tells. Where the reader
// finishes what it says first, it has just said the choice the key made: only the result is told
// (a band chosen changes none: nothing). Where the telling cuts the reader off, it names the
// choice too.
QString toldAfterKey(const QString& toldAfterPointer)
{
    if (!Announcer::waitsForTheReader())
        return toldAfterPointer;
    if (!toldAfterPointer.contains(QStringLiteral("Om ±")))
        return QString();
    // What was chosen stands before the first colon, if anything was.
    const qsizetype colon = toldAfterPointer.indexOf(QStringLiteral(": "));
    return colon < 0 || colon > toldAfterPointer.indexOf(QStringLiteral("Om ±"))
               ? toldAfterPointer
               : toldAfterPointer.mid(colon + 2);
}

} // namespace

class TestKeyboardAndAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyboardWalk_data();
    void keyboardWalk();
    void focusCueAppearsOnlyWithTheKeyboard();
    void spaceAndEnterSelectTheBand_data();
    void spaceAndEnterSelectTheBand();
    void arrowsChooseAmongEnabledColours_data();
    void arrowsChooseAmongEnabledColours();
    void enterAndSpacePressCommandButtons_data();
    void enterAndSpacePressCommandButtons();
    void controlsAreNamedForScreenReaders_data();
    void controlsAreNamedForScreenReaders();
    void colourButtonStatesAreExposed();
    void bandsAreOneChoiceOfFour();
    void resultIsToldOncePerChange_data();
    void resultIsToldOncePerChange();
    void bandNameFollowsItsColourAndIsAnnounced();
    void selectedBandIsCheckedAndAnnounced();
    void bandExtentIsItsVisibleCell();
    void accessibleActionsKeepTheDisplayInStep_data();
    void accessibleActionsKeepTheDisplayInStep();

private:
    QString focused() const { return QApplication::focusWidget()->objectName(); }
    FrmGeneral* window = nullptr;
};

void TestKeyboardAndAccessibility::init()
{
    window = new FrmGeneral;
    QVERIFY(showMainWindow(*window));
    QVERIFY(QTest::qWaitForWindowActive(window)); // keys go to the active window
}

void TestKeyboardAndAccessibility::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    delete window;
}

void TestKeyboardAndAccessibility::keyboardWalk_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("focus");  // the focused control after each key
    QTest::addColumn<QList<int>>("colours"); // the bands' codes at the end
    QTest::addColumn<int>("band");           // the band selected at the end

    // The bands one stop at the band being edited, the colour list one stop at the checked
    // colour (blue for band 1).
    const QStringList round = {"swcColor_6", "BtnExit",    "btnLimit_0",
                               "btnLimit_3", "btnLimit_6", "picLine_1"};
    QStringList back(round.rbegin() + 1, round.rend());
    back << round.last();
    const QList<int> start = {6, 2, 5, 11};
    QTest::newRow("Tab round") << QStringList(6, "Tab") << round << start << 1;
    QTest::newRow("Shift+Tab round") << QStringList(6, "Shift+Tab") << back << start << 1;

    // Band 4 chosen by the arrows: its colours are reachable in the list.
    QTest::newRow("tolerance band's colours")
        << QStringList{"Down", "Down", "Down", "Tab", "Up", "Down", "Up", "Tab", "Shift+Tab"}
        << QStringList{"picLine_2",   "picLine_3",   "picLine_4", "swcColor_11", "swcColor_10",
                       "swcColor_11", "swcColor_10", "BtnExit",   "swcColor_10"}
        << QList<int>{6, 2, 5, 10} << 4;
    QTest::newRow("Shift+Tab leaves the list")
        << QStringList{"Tab", "Shift+Tab", "Shift+Tab", "Tab"}
        << QStringList{"swcColor_6", "picLine_1", "btnLimit_6", "picLine_1"} << start << 1;
    QTest::newRow("arrows, then out and back")
        << QStringList{"Tab", "Down", "Down", "Shift+Tab", "Tab", "Tab"}
        << QStringList{"swcColor_6", "swcColor_7", "swcColor_8",
                       "picLine_1",  "swcColor_8", "BtnExit"}
        << QList<int>{8, 2, 5, 11} << 1;
    // A digit band stops at white and never reaches silver.
    QTest::newRow("multiplier down to white")
        << QStringList{"Down", "Down", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab"}
        << QStringList{"picLine_2",  "picLine_3",  "swcColor_5", "swcColor_6", "swcColor_7",
                       "swcColor_8", "swcColor_9", "swcColor_9", "BtnExit"}
        << QList<int>{6, 2, 9, 11} << 3;
    // Back from the tolerance band the list is entered at the digit band's colour again.
    QTest::newRow("tolerance, then a digit band")
        << QStringList{"Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab",
                       "Down",      "Down",      "Down",      "Tab",       "Down",      "Shift+Tab",
                       "Up",        "Up",        "Tab",       "Up"}
        << QStringList{"btnLimit_6", "btnLimit_3",  "btnLimit_0",  "BtnExit",
                       "swcColor_6", "picLine_1",   "picLine_2",   "picLine_3",
                       "picLine_4",  "swcColor_11", "swcColor_11", "picLine_4",
                       "picLine_3",  "picLine_2",   "swcColor_2",  "swcColor_1"}
        << QList<int>{6, 1, 5, 11} << 2;
    // The arrows select among the four bands and stop at the first and the last.
    QTest::newRow("arrows among the bands")
        << QStringList{"Up", "Down", "Right", "Down", "Down", "Left", "Up"}
        << QStringList{"picLine_1", "picLine_2", "picLine_3", "picLine_4",
                       "picLine_4", "picLine_3", "picLine_2"}
        << start << 2;
    // On the command buttons the arrows do nothing: Tab moves between controls.
    QTest::newRow("arrows on the buttons")
        << QStringList{"Shift+Tab", "Up",        "Down",      "Left", "Right",
                       "Shift+Tab", "Shift+Tab", "Shift+Tab", "Down", "Right"}
        << QStringList{"btnLimit_6", "btnLimit_6", "btnLimit_6", "btnLimit_6", "btnLimit_6",
                       "btnLimit_3", "btnLimit_0", "BtnExit",    "BtnExit",    "BtnExit"}
        << start << 1;

    // A digit anywhere starts a value in place of the value shown; Enter puts its colours on
    // bands 1 to 3, the tolerance band and the band being edited stay, the focus goes back.
    const QStringList typing(5, "txtResistor");
    QTest::newRow("value typed") << QStringList{"4", ".", "7", "k", "Return"}
                                 << typing.mid(0, 4) + QStringList{"picLine_1"}
                                 << QList<int>{4, 7, 2, 11} << 1;
    QTest::newRow("value typed on the tolerance band")
        << QStringList{"Down", "Down", "Down", "1", "M", "Return"}
        << QStringList{"picLine_2", "picLine_3", "picLine_4"} + typing.mid(0, 2) +
               QStringList{"picLine_4"}
        << QList<int>{1, 0, 5, 11} << 4;
    QTest::newRow("keypad digits, in the unit shown")
        << QStringList{"Num+4", "Num+7", "Num+Enter"}
        << QStringList{"txtResistor", "txtResistor", "picLine_1"} << QList<int>{4, 7, 3, 11} << 1;
    QTest::newRow("typed from the colour list, left by Escape")
        << QStringList{"Tab", "4", "7", "Escape"}
        << QStringList{"swcColor_6", "txtResistor", "txtResistor", "swcColor_6"} << start << 1;
    QTest::newRow("refused, then mended")
        << QStringList{"4", ".", "7", "5", "k", "Return", "Backspace", "Backspace", "k", "Return"}
        << typing + typing.mid(0, 4) + QStringList{"picLine_1"} << QList<int>{4, 7, 2, 11} << 1;
    QTest::newRow("empty entry left by Enter")
        << QStringList{"3", "Backspace", "Return"}
        << QStringList{"txtResistor", "txtResistor", "picLine_1"} << start << 1;
    QTest::newRow("a digit with Ctrl, Alt or Meta types nothing")
        << QStringList{"Ctrl+4", "Alt+4", "Meta+4"} << QStringList(3, "picLine_1") << start << 1;
}

void TestKeyboardAndAccessibility::keyboardWalk()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, focus);
    QFETCH(QList<int>, colours);
    QFETCH(int, band);
    QCOMPARE(keys.size(), focus.size());
    deliverAccessibilityEventsTo(recordEvent);
    QCOMPARE(focused(), QString("picLine_1"));

    QList<QImage> seen = {window->grab().toImage()};
    QStringList stops = {focused()};
    for (int i = 0; i < keys.size(); ++i) {
        accessibilityEvents.clear();
        const QKeyCombination key = QKeySequence(keys[i])[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        const QString step = QString("key %1 (%2)").arg(i + 1).arg(keys[i]);
        QVERIFY2(focused() == focus[i], qPrintable(step + ": the focus is on " + focused()));

        // Assistive technology hears of the focus only where it is.
        int focusEvents = 0;
        for (const auto& [name, type] : accessibilityEvents)
            if (type == QAccessible::Focus) {
                QVERIFY2(name == focused(), qPrintable(step + ": a focus event for " + name));
                ++focusEvents;
            }
        QVERIFY2(focusEvents > 0 || focus[i] == stops.last(),
                 qPrintable(step + ": no focus event"));
        QAccessibleInterface* focusChild =
            QAccessible::queryAccessibleInterface(window)->focusChild();
        QVERIFY(focusChild);
        QCOMPARE(focusChild->object(), QApplication::focusWidget());
        QVERIFY(focusChild->state().focused);

        seen << window->grab().toImage();
        stops << focused();
    }
    // Every stop shows that it has the focus: where it marks the focus, the window looks
    // different from when the stop before or after it has the focus. A band's arrows stand
    // beside it, every other control marks the focus inside itself.
    for (int i = 1; i < stops.size(); ++i) {
        auto* stop = control<QWidget>(window, stops[i]);
        const QRect visible = stop->visibleRegion().boundingRect();
        const int beside = qobject_cast<BandFrame*>(stop) ? 12 : 0;
        const QRect around = QRect(stop->mapTo(window, visible.topLeft()), visible.size())
                                 .adjusted(-beside, 0, beside, 0);
        for (int j : {i - 1, i + 1})
            if (j < stops.size() && stops[j] != stops[i])
                QVERIFY2(
                    !firstDifference(seen[i].copy(around), seen[j].copy(around)).isEmpty(),
                    qPrintable(QString("%1 shows no focus after key %2").arg(stops[i]).arg(i)));
    }

    QCOMPARE(int(window->bandState().CurLine), band);
    for (int b = 1; b <= 4; ++b)
        QCOMPARE(int(window->bandState().LineColor[b]), colours[b - 1]);
    const QString wrong = DisplayAgreement(window).disagreement();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestKeyboardAndAccessibility::focusCueAppearsOnlyWithTheKeyboard()
{
    auto* first = control<BandFrame>(window, "picLine_1");
    auto* frame = control<BandFrame>(window, "picLine_2");
    // The arrow's place, left of the frame, halfway down.
    const QPoint place = frame->mapTo(window, QPoint(0, 0));
    const QPoint cue(place.x() - 5, place.y() + frame->height() / 2);
    const QColor atStart = window->grab().toImage().pixelColor(cue);
    QVERIFY(!first->showsFocusCue()); // band 1 has the focus, but no key was pressed yet

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // on to band 2
    QVERIFY(frame->showsFocusCue());
    TRY_COMPARE(window->grab().toImage().pixelColor(cue), QColor(Qt::white));
    QVERIFY(atStart != QColor(Qt::white));

    // The cue leaves the band's colour wholly visible.
    const QImage band = frame->grab().toImage();
    for (int x = 0; x < design::stripCell().width(); ++x)
        QVERIFY(band.pixelColor(x, 0) == QColor(Qt::black));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // on to band 3
    QVERIFY(!frame->showsFocusCue());
    QVERIFY(control<BandFrame>(window, "picLine_3")->showsFocusCue());
}

void TestKeyboardAndAccessibility::spaceAndEnterSelectTheBand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("band");
    QTest::newRow("Space on band 3")
        << "picLine_3" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 3;
    QTest::newRow("Enter on band 4")
        << "picLine_4" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 4;
    QTest::newRow("keypad Enter on band 2")
        << "picLine_2" << int(Qt::Key_Enter) << Qt::KeyboardModifiers() << 2;
    QTest::newRow("keypad Enter, as the keypad sends it")
        << "picLine_2" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2;
    QTest::newRow("other key does nothing")
        << "picLine_3" << int(Qt::Key_A) << Qt::KeyboardModifiers() << 1;
    // With a modifier the key is another command, not a press: band 1 stays selected.
    for (const auto& [key, keyName] :
         {std::pair{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}})
        for (const auto& [modifier, modifierName] : {std::pair{Qt::ControlModifier, "Ctrl"},
                                                     {Qt::AltModifier, "Alt"},
                                                     {Qt::ShiftModifier, "Shift"}})
            QTest::addRow("%s+%s", modifierName, keyName)
                << "picLine_3" << int(key) << Qt::KeyboardModifiers(modifier) << 1;
    QTest::newRow("Ctrl+keypad Enter")
        << "picLine_3" << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier) << 1;
}

void TestKeyboardAndAccessibility::spaceAndEnterSelectTheBand()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, band);
    auto* target = control<QWidget>(window, name);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(window->bandState().CurLine, std::int16_t(band));
    QCOMPARE(control<QLabel>(window, "lblLine")->text(), QString("Метка %1").arg(band));
    // The heading's caption says "Метка", a screen reader names the bands "Полоса".
    QCOMPARE(accessible(window, "lblLine")->text(QAccessible::Description),
             QString("Редактируемая полоса: Полоса %1").arg(band));
    if (band == 4)
        QVERIFY(control<QRadioButton>(window, "swcColor_11")->isChecked());
}

void TestKeyboardAndAccessibility::arrowsChooseAmongEnabledColours_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("allowedCodes"); // where the choice may end up
    QTest::addColumn<int>("code");                // or exactly this one (if not -1)
    QTest::newRow("down from blue") << 1 << QList<int>{Qt::Key_Down} << QList<int>{} << 7;
    QTest::newRow("up twice from blue")
        << 1 << QList<int>{Qt::Key_Up, Qt::Key_Up} << QList<int>{} << 4;
    QTest::newRow("tolerance: up to silver") << 4 << QList<int>{Qt::Key_Up} << QList<int>{} << 10;
    QTest::newRow("tolerance: never a digit colour")
        << 4 << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}
        << design::numbers(design::key::BAND_4_CODES) << -1;
    QTest::newRow("digits: never silver or gold")
        << 2 << QList<int>(12, Qt::Key_Down) << design::numbers(design::key::BAND_2_CODES) << -1;
}

void TestKeyboardAndAccessibility::arrowsChooseAmongEnabledColours()
{
    QFETCH(int, band);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, allowedCodes);
    QFETCH(int, code);
    window->picLineColor_Click(std::int16_t(band));
    const int start = window->bandState().LineColor[band];
    control<QWidget>(window, QString("swcColor_%1").arg(start))->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    const int now = window->bandState().LineColor[band];
    if (code >= 0)
        QCOMPARE(now, code);
    else
        QVERIFY2(allowedCodes.contains(now), qPrintable(QString::number(now)));
    // Applied as a click would: the checked colour, the band picture and the texts agree.
    QVERIFY(control<QRadioButton>(window, QString("swcColor_%1").arg(now))->isChecked());
    QCOMPARE(pictureTopInCells(control<BandFrame>(window, QString("picLine_%1").arg(band))),
             float(-design::stripCellTop(now) / design::number(design::key::STRIP_CELL_HEIGHT)));
    if (band == 4)
        QCOMPARE(control<QLabel>(window, "lblLimit")->text(),
                 QString(now == 10 ? "kOm ±10%" : "kOm ±5%"));
}

void TestKeyboardAndAccessibility::enterAndSpacePressCommandButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("Space on mOm") << "btnLimit_6" << int(Qt::Key_Space) << Qt::KeyboardModifiers()
                                  << " 6.2"
                                  << "mOm ±5%";
    QTest::newRow("Enter on Om") << "btnLimit_0" << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                                 << " 6200000"
                                 << "Om ±5%";
    QTest::newRow("keypad Enter on mOm")
        << "btnLimit_6" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << " 6.2"
        << "mOm ±5%";
    // With a modifier, Space and Enter are other commands, on the exit button too.
    for (const auto& [button, buttonName] :
         {std::pair{"btnLimit_0", "Om"}, {"btnLimit_6", "mOm"}, {"BtnExit", "Выход"}})
        for (const auto& [key, keyName] :
             {std::pair{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}})
            for (const auto& [modifiers, modifierName] :
                 {std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), "Ctrl"},
                  {Qt::KeyboardModifiers(Qt::ShiftModifier), "Shift"},
                  {Qt::KeyboardModifiers(Qt::AltModifier), "Alt"},
                  {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift"}})
                QTest::addRow("%s+%s on %s", modifierName, keyName, buttonName)
                    << button << int(key) << modifiers << " 6200"
                    << "kOm ±5%";
}

void TestKeyboardAndAccessibility::enterAndSpacePressCommandButtons()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    auto* button = control<QWidget>(window, name);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(control<QLabel>(window, "lblResistor")->text(), value);
    QCOMPARE(control<QLabel>(window, "lblLimit")->text(), unit);
    QVERIFY2(window->isVisible(), "the exit button was pressed");
    // Nor does a Space pressed alone press the button if it is let go with a modifier.
    QTest::keyPress(button, Qt::Key_Space);
    QTest::keyRelease(button, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(control<QLabel>(window, "lblResistor")->text(), value);
    QVERIFY(window->isVisible());
}

void TestKeyboardAndAccessibility::controlsAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description"); // empty: none
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("textual"); // its text can be read through a text interface
    // The bands are one choice of four: each a radio button.
    QTest::newRow("band 1") << "picLine_1" << int(QAccessible::RadioButton) << "Полоса 1: Голубой"
                            << "Стрелки вверх и вниз или щелчок выбирают полосу для изменения цвета"
                            << true << false;
    // The panel names the band it edits as the band is named.
    QTest::newRow("panel") << "Picture1" << int(QAccessible::Grouping)
                           << "Цвет выбранной полосы: Полоса 1"
                           << "" << false << false;
    // The spoken name holds the caption, for voice control; the Russian word describes it.
    QTest::newRow("unit Om") << "btnLimit_0" << int(QAccessible::Button) << "Om"
                             << "Омы" << true << false;
    QTest::newRow("unit kOm") << "btnLimit_3" << int(QAccessible::Button) << "kOm"
                              << "Килоомы" << true << false;
    QTest::newRow("unit mOm") << "btnLimit_6" << int(QAccessible::Button) << "mOm"
                              << "Мегаомы" << true << false;
    QTest::newRow("exit") << "BtnExit" << int(QAccessible::Button) << "Выход"
                          << "" << true << false;
    // The value's description says where the true value lies and whether it is a standard one.
    QTest::newRow("value") << "lblResistor" << int(QAccessible::StaticText) << " 6200"
                           << "Сопротивление, от 5890 до 6510 kOm, ряд E24" << false << true;
    // The entry a typed value goes into says what to type.
    QTest::newRow("value entry") << "txtResistor" << int(QAccessible::EditableText)
                                 << "Значение для подбора цветов, например 4.7k, 4k7 или 470 Ом"
                                 << "Enter подбирает цвета полос, Escape отменяет" << true << true;
    QTest::newRow("unit and tolerance") << "lblLimit" << int(QAccessible::StaticText) << "kOm ±5%"
                                        << "Единица измерения и допуск" << false << true;
    QTest::newRow("band label") << "lblLine" << int(QAccessible::StaticText) << "Метка 1"
                                << "Редактируемая полоса: Полоса 1" << false << true;
    QTest::newRow("main window") << "FrmGeneral" << int(QAccessible::Window)
                                 << "Программа расшифровки цветовой маркеровки резисторов"
                                 << "" << false << false;
}

void TestKeyboardAndAccessibility::controlsAreNamedForScreenReaders()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    QFETCH(bool, focusable);
    QFETCH(bool, textual);
    if (name == "txtResistor") { // made when a value is first typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    auto* widget = name == "FrmGeneral" ? window : control<QWidget>(window, name);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name).trimmed(), spoken.trimmed());
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(bool(iface->state().focusable), focusable);

    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(text != nullptr, textual);
    if (!text)
        return;
    if (role == QAccessible::EditableText) {
        QVERIFY(iface->editableTextInterface());
        return;
    }
    QCOMPARE(text->text(0, text->characterCount()), iface->text(QAccessible::Name));
    // Each character lies inside the label, after the one before it, and is found at its place.
    const QRect label(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    int right = label.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(label.contains(character), qPrintable(QString::number(offset)));
        QVERIFY(character.left() >= right - 1);
        right = character.right();
        if (character.width() > 2)
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QCOMPARE(text->offsetAtPoint(label.bottomRight() + QPoint(5, 5)), -1);
}

void TestKeyboardAndAccessibility::colourButtonStatesAreExposed()
{
    window->picLineColor_Click(4);
    for (int code = 0; code < 12; ++code) {
        QAccessibleInterface* iface = accessible(window, QString("swcColor_%1").arg(code));
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(bool(iface->state().checked), code == 11);
        QCOMPARE(bool(iface->state().disabled), code < 10);
    }
}

void TestKeyboardAndAccessibility::bandsAreOneChoiceOfFour()
{
    // The four bands are the children of one grouping of the window, in band order; the frames
    // that clip them do not appear.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* bands = accessible(window, "picLine_1")->parent();
    QVERIFY(bands);
    QCOMPARE(bands->role(), QAccessible::Grouping);
    QCOMPARE(bands->parent(), frame);
    QVERIFY(frame->indexOfChild(bands) >= 0);
    QCOMPARE(bands->childCount(), 4);
    for (int band = 1; band <= 4; ++band) {
        QAccessibleInterface* picture = accessible(window, QString("picLine_%1").arg(band));
        QCOMPARE(picture->parent(), bands);
        QCOMPARE(bands->indexOfChild(picture), band - 1);
        QCOMPARE(bands->child(band - 1), picture);
    }
    for (int i = 0; i < frame->childCount(); ++i)
        QVERIFY(!qobject_cast<BandFrame*>(frame->child(i)->object()));
    // The colour panel holds the twelve colours only, so that a colour's place is its code + 1;
    // the heading stands beside it in the window.
    QAccessibleInterface* panel = accessible(window, "Picture1");
    QCOMPARE(panel->childCount(), 12);
    for (int code = 0; code < 12; ++code)
        QCOMPARE(panel->indexOfChild(accessible(window, QString("swcColor_%1").arg(code))), code);
    QAccessibleInterface* heading = accessible(window, "lblLine");
    QCOMPARE(heading->parent(), frame);
    QVERIFY(frame->indexOfChild(heading) >= 0);
}

void TestKeyboardAndAccessibility::resultIsToldOncePerChange_data()
{
    QTest::addColumn<int>("band");          // selected first
    QTest::addColumn<QStringList>("steps"); // "control how": click, a key, an accessible action
    QTest::addColumn<QStringList>("told");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // What was chosen is named before the result, unless a key chose it and the reader, having
    // just said it, is left to finish first (see toldAfterKey).
    // A change that takes the value out of the series of its tolerance is warned of, once.
    const QString check = "; проверьте цвета полос";
    const QString warnedViolet =
        "Сиреневый: 7200 kOm ±5%, не из ряда E24: ближайшие 6800 и 7500 kOm" + check;
    QTest::newRow("colour clicked")
        << 1 << QStringList{"swcColor_7 click"} << QStringList{warnedViolet};
    QTest::newRow("arrow in the colour list")
        << 1 << QStringList{"swcColor_6 Down"} << QStringList{warnedViolet};
    QTest::newRow("out of the series and further out: warned once")
        << 1 << QStringList{"swcColor_7 click", "swcColor_8 click", "btnLimit_0 click"}
        << QStringList{warnedViolet, "Серый: 8200 kOm ±5%", "8200000 Om ±5%"};
    QTest::newRow("back into the series, then out again")
        << 1 << QStringList{"swcColor_7 click", "swcColor_6 click", "swcColor_7 click"}
        << QStringList{warnedViolet, "Голубой: 6200 kOm ±5%", warnedViolet};
    QTest::newRow("colour toggled by assistive technology")
        << 4 << QStringList{"swcColor_10 " + toggle}
        << QStringList{"Серебристый: 6200 kOm ±10%, не из ряда E12: ближайшие 5600 и 6800 kOm" +
                       check};
    // A typed value is told with its colours, whatever the reader has said; a refusal with why.
    QTest::newRow("value typed") << 1 << QStringList{"picLine_1 type:4k7"}
                                 << QStringList{"Желтый, Сиреневый, Красный: 4.7 kOm ±5%"};
    QTest::newRow("value typed with its unit, out of the series")
        << 2 << QStringList{"swcColor_2 type:65 om"}
        << QStringList{"Голубой, Зеленый, Черный: 65 Om ±5%, не из ряда E24: ближайшие 62 и 68 Om" +
                       check};
    QTest::newRow("value refused")
        << 1 << QStringList{"picLine_1 type:4.75k"}
        << QStringList{"Полосы несут две значащие цифры. Ближайшие: 4.7k или 4.8k"};
    QTest::newRow("unit clicked") << 1 << QStringList{"btnLimit_0 click"}
                                  << QStringList{"6200000 Om ±5%"};
    QTest::newRow("Space on a unit")
        << 1 << QStringList{"btnLimit_6 Space"} << QStringList{"6.2 mOm ±5%"};
    QTest::newRow("unit pressed by assistive technology")
        << 1 << QStringList{"btnLimit_6 " + press} << QStringList{"6.2 mOm ±5%"};
    QTest::newRow("arrow, then a unit pressed by assistive technology")
        << 1 << QStringList{"swcColor_6 Down", "btnLimit_0 " + press}
        << QStringList{warnedViolet, "7200000 Om ±5%"};
    // A band chosen changes no result: the band is named.
    QTest::newRow("band clicked") << 1 << QStringList{"picLine_3 click"}
                                  << QStringList{"Полоса 3: Зеленый"};
    QTest::newRow("band chosen by Space")
        << 1 << QStringList{"picLine_3 Space"} << QStringList{"Полоса 3: Зеленый"};
    QTest::newRow("band chosen by an arrow")
        << 1 << QStringList{"picLine_1 Down"} << QStringList{"Полоса 2: Красный"};
    // Nothing changes: nothing to tell.
    QTest::newRow("the unit shown") << 1 << QStringList{"btnLimit_3 click"} << QStringList{};
}

void TestKeyboardAndAccessibility::resultIsToldOncePerChange()
{
    QFETCH(int, band);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    window->picLineColor_Click(std::int16_t(band));
    QTest::qWait(0);
    QStringList toldResults; // in order, as handed to the reader, however the toolkit tells it
    connect(window->findChild<Announcer*>(), &Announcer::told, this,
            [&](const QString& text) { toldResults << text; });
    focusedUnchecked.clear();
    deliverAccessibilityEventsTo(recordEvent);
    const QMap<QString, Qt::Key> keys{{"Down", Qt::Key_Down}, {"Space", Qt::Key_Space}};
    for (int i = 0; i < steps.size(); ++i)
        if (keys.contains(steps[i].section(' ', 1)))
            told[i] = toldAfterKey(told[i]);
    told.removeAll(QString());
    for (const QString& step : steps) {
        const QString name = step.section(' ', 0, 0), how = step.section(' ', 1);
        auto* target = control<QWidget>(window, name);
        const qsizetype toldBefore = toldResults.size();
        if (how == "click") {
            clickThroughWindow(target, QPoint(8, target->height() / 2));
        } else if (how.startsWith("type:")) {
            // The first key starts the entry, which takes the rest.
            const QString typed = step.section(':', 1);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(target, typed.left(1));
            QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (keys.contains(how)) {
            target->setFocus(Qt::TabFocusReason);
            focusedUnchecked.removeAll(name); // met before the key chose it
            QTest::keyClick(target, keys[how]);
        } else {
            accessible(window, name)->actionInterface()->doAction(how);
        }
        // Told once the handler is over (a press clicks a moment later).
        if (toldBefore < told.size())
            TRY_COMPARE(toldResults.size(), toldBefore + 1);
        QTest::qWait(0);
    }
    QCOMPARE(toldResults, told);
    // A colour or band clicked is met by the reader as chosen, not as it was when pressed.
    QCOMPARE(focusedUnchecked, QStringList());
    // No control is made to carry a result in its description: not every reader speaks a
    // changed description (Orca 43 fails on Qt 6.4's), and one left there would go stale.
    for (const QWidget* widget : window->findChildren<QWidget*>())
        QVERIFY2(!widget->accessibleDescription().contains(QStringLiteral("Om ±")),
                 qPrintable(widget->objectName()));
}

void TestKeyboardAndAccessibility::bandNameFollowsItsColourAndIsAnnounced()
{
    deliverAccessibilityEventsTo(recordEvent);
    accessibilityEvents.clear();
    window->picLineColor_Click(3);
    window->swcColor_Click(2);
    QCOMPARE(accessible(window, "picLine_3")->text(QAccessible::Name),
             QString("Полоса 3: Красный"));
    // Colour is not the only way to read a band or the value: tooltips say them in words.
    QCOMPARE(control<QWidget>(window, "picLine_3")->toolTip(), QString("Полоса 3: Красный"));
    QCOMPARE(control<QWidget>(window, "lblResistor")->toolTip(),
             QString("от 5.89 до 6.51 kOm\nряд E24\n"
                     "Наберите значение, например 4.7k, и программа подберёт цвета полос"));
    QVERIFY(accessibilityEvents.contains({"picLine_3", QAccessible::NameChanged}));
    QVERIFY(accessibilityEvents.contains({"lblResistor", QAccessible::NameChanged}));
    // A band whose colour did not change is not announced again.
    QVERIFY(!accessibilityEvents.contains({"picLine_1", QAccessible::NameChanged}));
}

void TestKeyboardAndAccessibility::selectedBandIsCheckedAndAnnounced()
{
    const auto checkedBands = [this] {
        QList<int> checked;
        for (int band = 1; band <= 4; ++band) {
            const QAccessible::State state =
                accessible(window, QString("picLine_%1").arg(band))->state();
            if (state.checked)
                checked << band;
            if (!state.checkable)
                checked << -band; // shows up as a difference
        }
        return checked;
    };
    QCOMPARE(checkedBands(), QList<int>{1});
    deliverAccessibilityEventsTo(recordEvent);
    accessibilityEvents.clear();
    clickThroughWindow(control<QWidget>(window, "picLine_3"));
    QCOMPARE(checkedBands(), QList<int>{3});
    QVERIFY(accessibilityEvents.contains({"picLine_3", QAccessible::StateChanged}));
    QVERIFY(accessibilityEvents.contains({"picLine_1", QAccessible::StateChanged}));
    // Selecting the selected band again leaves it checked.
    clickThroughWindow(control<QWidget>(window, "picLine_3"));
    QCOMPARE(checkedBands(), QList<int>{3});
}

void TestKeyboardAndAccessibility::bandExtentIsItsVisibleCell()
{
    for (const auto& [band, code] : {std::pair{1, 6}, {4, 11}}) {
        auto* frame = control<QWidget>(window, QString("picLine_%1").arg(band));
        const QRect cell(frame->mapToGlobal(QPoint(0, 0)), design::stripCell());
        QCOMPARE(accessible(window, QString("picLine_%1").arg(band))->rect(), cell);
        QCOMPARE(window->bandState().LineColor[band], std::int16_t(code));
    }
    // It follows the strip when the colour changes.
    window->picLineColor_Click(2);
    window->swcColor_Click(9);
    auto* frame = control<QWidget>(window, "picLine_2");
    QCOMPARE(accessible(window, "picLine_2")->rect(),
             QRect(frame->mapToGlobal(QPoint(0, 0)), design::stripCell()));
}

void TestKeyboardAndAccessibility::accessibleActionsKeepTheDisplayInStep_data()
{
    QTest::addColumn<int>("band"); // selected first
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");    // the colour the band should have afterwards, or -1
    QTest::addColumn<int>("divisor"); // the unit afterwards, or -1
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // A colour button offers its toggle action (a disabled one none, but a client may still
    // send it).
    for (int code = 0; code < 12; ++code)
        for (int band : {2, 4}) {
            const bool offered = design::takes(band, code);
            const int unchanged = band == 4 ? 11 : 2;
            const char* colour = colourCode(code).name;
            QTest::addRow("toggle %s, band %d", colour, band)
                << band << QString("swcColor_%1").arg(code) << toggle
                << (offered ? code : unchanged) << -1;
        }
    for (auto [unit, divisor] : {std::pair{0, 1}, {3, 1000}, {6, 1000000}})
        QTest::addRow("press unit %d", unit)
            << 1 << QString("btnLimit_%1").arg(unit) << press << -1 << divisor;
    for (int band = 1; band <= 4; ++band) {
        QTest::addRow("press band %d", band)
            << 2 << QString("picLine_%1").arg(band) << press << -1 << -1;
        QTest::addRow("toggle band %d", band)
            << 2 << QString("picLine_%1").arg(band) << toggle << -1 << -1;
    }
}

void TestKeyboardAndAccessibility::accessibleActionsKeepTheDisplayInStep()
{
    QFETCH(int, band);
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(int, code);
    QFETCH(int, divisor);
    window->picLineColor_Click(std::int16_t(band));
    QAccessibleActionInterface* actions = accessible(window, name)->actionInterface();
    QVERIFY(actions);
    if (control<QWidget>(window, name)->isEnabled())
        QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);

    // A press animates the button and clicks it a moment later.
    const int selected = name.startsWith("picLine_") ? name.section('_', 1).toInt() : band;
    TRY_COMPARE(int(window->bandState().CurLine), selected);
    if (code >= 0)
        TRY_COMPARE(int(window->bandState().LineColor[band]), code);
    if (divisor >= 0)
        TRY_COMPARE(int(window->bandState().LimitDivisor), divisor);
    QTest::qWait(0);
    const QString wrong = DisplayAgreement(window).disagreement();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestKeyboardAndAccessibility)
#include "test_keyboard_and_accessibility.moc"
