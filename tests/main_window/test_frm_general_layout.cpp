// SPDX-License-Identifier: MIT
// The main window as created, before it is loaded: controls, places, captions, fonts, frame,
// tab order; and the band frames showing the strip cell of each code.
#include "artwork.h"
#include "band_frame.h"
#include "colour_code.h"
#include "colour_contrast.h"
#include "design.h"
#include "fonts.h"
#include "frm_general.h"
#include "frm_general_layout.h"
#include "window_driver.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

class TestFrmGeneralLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void captions_data();
    void captions();
    void labelFonts_data();
    void labelFonts();
    void fixedDialogFrame();
    void colourButtonsFormOneGroup();
    void tabOrderAndInitialFocus();
    void bandsBeforeLoadShowGold();
    void stripTopAndCellForEveryCode_data();
    void stripTopAndCellForEveryCode();
    void rightColumnIsFrameAndDoesNothing();
    void bandLabelIsReadable();
    void valueTextsAlwaysFit();
    void colourCirclesAreWholeAndLeft_data();
    void colourCirclesAreWholeAndLeft();

private:
    FrmGeneral window;
};

void TestFrmGeneralLayout::initTestCase()
{
    // The window registers its built-in fonts only before it first lays out text; the fonts of
    // the window as created are looked at here before that.
    fonts::registerBuiltIn();
}

// Twips round to the nearest pixel, 15 to a pixel.
static_assert(pixelsFromTwips(0) == 0 && pixelsFromTwips(7) == 0 && pixelsFromTwips(8) == 1 &&
              pixelsFromTwips(22) == 1 && pixelsFromTwips(23) == 2 && pixelsFromTwips(490) == 33 &&
              pixelsFromTwips(7575) == 505);

// Every control where the window's design puts it, in the right container.
void TestFrmGeneralLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    QStringList names{"btnLimit_0", "btnLimit_3", "btnLimit_6", "BtnExit", "Picture1", "lblLine"};
    for (int code = 0; code < 12; ++code)
        names << QString("swcColor_%1").arg(code);
    for (int band = 1; band <= 4; ++band)
        names << QString("picLine_%1").arg(band);
    names << "lblResistor"
          << "lblLimit";
    for (const QString& name : names)
        QTest::newRow(qPrintable(name))
            << name << design::placement(name).container << design::geometry(name);
}

void TestFrmGeneralLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    // Where the user sees it: the heading stands in the window over the panel, the bands in
    // their group, wherever the widgets hang.
    const QWidget* widget = control<QWidget>(&window, name);
    const QWidget* container =
        parent == window.objectName() ? &window : control<QWidget>(&window, parent);
    QCOMPARE(QRect(widget->mapTo(&window, QPoint(0, 0)) - container->mapTo(&window, QPoint(0, 0)),
                   widget->size()),
             rect);
    QVERIFY(widget->isEnabled());
}

void TestFrmGeneralLayout::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("btnLimit_0") << "btnLimit_0"
                                << "Om";
    QTest::newRow("btnLimit_3") << "btnLimit_3"
                                << "kOm";
    QTest::newRow("btnLimit_6") << "btnLimit_6"
                                << "mOm";
    QTest::newRow("BtnExit") << "BtnExit"
                             << "Выход";
    QTest::newRow("lblLine") << "lblLine"
                             << "Метка 0";
    QTest::newRow("lblResistor") << "lblResistor"
                                 << "999999999";
    QTest::newRow("lblLimit") << "lblLimit"
                              << "Om,kOm,mOm";
    for (int code = 0; code < 12; ++code)
        QTest::addRow("swcColor_%d", code)
            << QString("swcColor_%1").arg(code) << design::colourName(code);
}

void TestFrmGeneralLayout::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* widget = control<QWidget>(&window, name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), caption);
    QCOMPARE(window.windowTitle(), design::text(design::key::MAIN_WINDOW_TITLE));
}

void TestFrmGeneralLayout::labelFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixelSize"); // at 96 dpi
    QTest::newRow("lblLine") << "lblLine" << 12.0 << 16;
    QTest::newRow("lblLimit") << "lblLimit" << 24.0 << 32;
    QTest::newRow("lblResistor") << "lblResistor" << 27.75 << 37;
}

void TestFrmGeneralLayout::labelFonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, pointSize);
    QFETCH(int, pixelSize);
    const QLabel* label = control<QLabel>(&window, name);
    const QFontInfo resolved(label->font());
    QVERIFY2(resolved.family() == "Arial" || resolved.family() == "Liberation Sans",
             qPrintable(resolved.family()));
    QVERIFY(resolved.bold());
    QVERIFY(!resolved.italic());
    QCOMPARE(label->font().pointSizeF(), pointSize);
    QCOMPARE(resolved.pixelSize(), pixelSize);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestFrmGeneralLayout::fixedDialogFrame()
{
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.minimumSize(), design::size(design::key::CLIENT_SIZE));
    QCOMPARE(window.maximumSize(), design::size(design::key::CLIENT_SIZE));
    // The program's own icon, not just any picture.
    QCOMPARE(window.windowIcon()
                 .pixmap(design::size(design::key::ICON_SIZE))
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32),
             artwork::load(artwork::icon).convertToFormat(QImage::Format_ARGB32));
    const auto* panel = control<QFrame>(&window, "Picture1");
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(panel->frameWidth(), design::number(design::key::PICTURE1_BORDER));
}

void TestFrmGeneralLayout::colourButtonsFormOneGroup()
{
    auto* first = control<QRadioButton>(&window, "swcColor_0");
    QVERIFY(first->isChecked());
    control<QRadioButton>(&window, "swcColor_11")->setChecked(true);
    QVERIFY(!first->isChecked());
    first->setChecked(true);
    for (int code = 1; code < 12; ++code)
        QVERIFY(!control<QRadioButton>(&window, QString("swcColor_%1").arg(code))->isChecked());
}

void TestFrmGeneralLayout::tabOrderAndInitialFocus()
{
    // One stop per band, at its picture; the colour list is one stop, at the checked colour
    // (black at design time); the frames, the panel and the labels take no focus.
    QStringList expected;
    for (int band = 1; band <= 4; ++band)
        expected << QString("picLine_%1").arg(band);
    expected << "swcColor_0"
             << "BtnExit"
             << "btnLimit_0"
             << "btnLimit_3"
             << "btnLimit_6";

    QWidget* first = control<QWidget>(&window, expected.first());
    QCOMPARE(window.focusWidget(), first);
    QStringList order;
    QWidget* w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(order, expected);
}

void TestFrmGeneralLayout::bandsBeforeLoadShowGold()
{
    FrmGeneral fresh;
    const QImage strip = artwork::load(artwork::strip);
    const int width = design::size(design::key::STRIP_SIZE).width(),
              cell = design::number(design::key::STRIP_CELL_HEIGHT);
    for (int band = 1; band <= 4; ++band) {
        auto* frame = control<BandFrame>(&fresh, QString("picLine_%1").arg(band));
        QCOMPARE(pictureTopInCells(frame), 0.0f);
        const QImage seen = frame->grab().toImage();
        const QString difference = firstDifference(
            seen.copy(0, 0, width, cell), strip.copy(0, design::stripCellTop(11), width, cell));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestFrmGeneralLayout::stripTopAndCellForEveryCode_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < 12; ++code)
        QTest::addRow("code %d", code) << code;
}

void TestFrmGeneralLayout::stripTopAndCellForEveryCode()
{
    QFETCH(int, code);
    BandState state;
    state.setInitial();
    FrmGeneralTestAccess::state(window) = state;
    const QImage strip = artwork::load(artwork::strip);
    const int width = design::size(design::key::STRIP_SIZE).width(),
              cell = design::number(design::key::STRIP_CELL_HEIGHT);
    for (int band = 1; band <= 4; ++band) {
        window.picLineColor_Click(static_cast<std::int16_t>(band));
        window.swcColor_Click(static_cast<std::int16_t>(code));
        const QString name = QString("picLine_%1").arg(band);
        auto* frame = control<BandFrame>(&window, name);
        // The strip stands so that the cell of the code fills the frame.
        QCOMPARE(frame->stripPlace().y(), -design::stripCellTop(code));
        QCOMPARE(pictureTopInCells(frame), float(-design::stripCellTop(code) / cell));
        const QImage seen = frame->grab().toImage();
        QCOMPARE(seen.size(), design::placement(name).rect.size());
        const QString difference = firstDifference(
            seen.copy(0, 0, width, cell), strip.copy(0, design::stripCellTop(code), width, cell));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QString("band %1: %2").arg(band).arg(difference)));
    }
}

void TestFrmGeneralLayout::rightColumnIsFrameAndDoesNothing()
{
    FrmGeneral shown;
    BandState state;
    state.setInitial();
    FrmGeneralTestAccess::state(shown) = state;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    auto* frame = control<BandFrame>(&shown, "picLine_3");
    const QColor frameColour = frame->palette().color(QPalette::Button);
    const QImage seen = frame->grab().toImage();
    const QSize cell = design::stripCell(); // the band picture; the frame is a column wider
    for (int y = 0; y < cell.height(); ++y)
        QCOMPARE(seen.pixelColor(cell.width(), y), frameColour);

    clickThroughWindow(frame, QPoint(cell.width(), 6));
    QCOMPARE(shown.bandState().CurLine, std::int16_t(1));
    clickThroughWindow(frame, QPoint(cell.width() - 1, 6));
    QCOMPARE(shown.bandState().CurLine, std::int16_t(3));
}

// White on the band label's own background reads at a contrast of at least 4.5:1.
void TestFrmGeneralLayout::bandLabelIsReadable()
{
    auto* label = control<QLabel>(&window, "lblLine");
    QVERIFY(label->autoFillBackground());
    const QImage seen = label->grab().toImage();
    const QColor background = seen.pixelColor(1, 1);
    QCOMPARE(background, label->palette().color(QPalette::Window));
    const double ratio = contrastRatio(qRgb(255, 255, 255), background.rgb());
    qInfo("band label: white on %s, contrast %.2f:1", qPrintable(background.name()), ratio);
    QVERIFY(ratio >= 4.5);
}

// Every reachable value text is wholly visible; those that fit at the design size keep it,
// the others get the largest size that fits.
void TestFrmGeneralLayout::valueTextsAlwaysFit()
{
    auto* label = control<QLabel>(&window, "lblResistor");
    const auto advance = [](const QFont& font, const QString& text) {
        return QFontMetricsF(font).horizontalAdvance(text);
    };
    int shrunk = 0;
    BandState state;
    state.setInitial();
    for (int first : design::numbers(design::key::BAND_1_CODES))
        for (int multiplier : design::numbers(design::key::BAND_3_CODES))
            for (int unit : {0, 3, 6}) {
                state.LineColor = {0, std::int16_t(first), 9, std::int16_t(multiplier), 11};
                state.CurLine = 1;
                FrmGeneralTestAccess::state(window) = state;
                window.btnLimit_Click(std::int16_t(unit)); // recomputes the texts
                const QString text = label->text();
                QFont design = label->font();
                design.setPointSizeF(27.75);
                if (advance(design, text) <= label->width()) {
                    QCOMPARE(label->font().pointSizeF(), 27.75);
                    continue;
                }
                ++shrunk;
                QVERIFY2(advance(label->font(), text) <= label->width(), qPrintable(text));
                QFont larger = label->font();
                larger.setPointSizeF(larger.pointSizeF() + 0.25);
                QVERIFY2(advance(larger, text) > label->width(), qPrintable(text));
            }
    QVERIFY2(shrunk > 0, "the widest texts, such as \" 99000000000\", must need a smaller size");
}

// Each colour button's circle is whole in the styles a desktop gives (Fusion's is taller than the
// 13-px rows) and stands at the left, also where the application runs right to left.
void TestFrmGeneralLayout::colourCirclesAreWholeAndLeft_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("rightToLeft");
    for (const char* style : {"Fusion", "Windows"})
        for (bool rightToLeft : {false, true})
            QTest::addRow("%s%s", style, rightToLeft ? ", right to left" : "")
                << style << rightToLeft;
}

void TestFrmGeneralLayout::colourCirclesAreWholeAndLeft()
{
    QFETCH(QString, style);
    QFETCH(bool, rightToLeft);
    const std::unique_ptr<QStyle> drawn(QStyleFactory::create(style));
    QVERIFY(drawn);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    FrmGeneral made;
    constexpr int kCircleColumns = 16; // the circle lies in these, the caption after them
    for (int code = 0; code < 12; ++code) {
        auto* button = control<QRadioButton>(&made, QString("swcColor_%1").arg(code));
        button->setStyle(drawn.get());
        const QImage seen = button->grab().toImage();
        const QColor background = seen.pixelColor(seen.width() - 1, 0);
        QRect circle;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < kCircleColumns; ++x)
                if (seen.pixelColor(x, y) != background)
                    circle |= QRect(x, y, 1, 1);
        const QString where = QString("%1: circle %2 x %3 at %4, %5")
                                  .arg(code)
                                  .arg(circle.width())
                                  .arg(circle.height())
                                  .arg(circle.x())
                                  .arg(circle.y());
        QVERIFY2(!circle.isEmpty(), qPrintable(where));
        // Cut off at the top or bottom, it would be less high than wide.
        QVERIFY2(circle.height() == circle.width(), qPrintable(where));
    }
}

QTEST_MAIN(TestFrmGeneralLayout)
#include "test_frm_general_layout.moc"
