// SPDX-License-Identifier: MIT
#include "frm_general.h"

#include "announcer.h"
#include "artwork.h"
#include "band_frame.h"
#include "band_values.h"
#include "captions.h"
#include "colour_code.h"
#include "colour_panel.h"
#include "fonts.h"
#include "frm_general_accessible.h"
#include "frm_general_layout.h"
#include "frm_logo.h"
#include "handler_guard.h"
#include "number_text.h"
#include "pictures.h"
#include "resistance_texts.h"
#include "typed_value.h"
#include "value_entry.h"
#include "window_rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <memory>

using namespace FrmGeneralLayout;

// One strip cell per colour, as tall as a band frame.
static_assert(artwork::stripSize.height() == kColourCount * pixelsFromTwips(kPicLineHeight));
static_assert(pixelsFromTwips(kPicLineColorHeight) == artwork::stripSize.height());

namespace
{

const char kCaption[] = " Программа расшифровки цветовой маркеровки резисторов";
const char kExitCaption[] = "Выход";
const char kBandCaption[] = "Метка"; // followed by the band number
// Design-time captions, replaced by Form_Load before the window is first shown.
const char kValuePlaceholder[] = "999999999";
const char kUnitPlaceholder[] = "Om,kOm,mOm";

constexpr qreal kValuePointSize = 27.75;
constexpr qreal kUnitPointSize = 24;
// The smallest step by which a value text too wide for its label is made smaller.
constexpr qreal kValuePointSizeStep = 0.25;
// The font of the buttons: small enough for the 13-px rows of the colour buttons.
constexpr qreal kButtonPointSize = 8;

// The focus cue of a band: a white arrow on each side of the band frame, pointing at it, so
// that the band's colour stays wholly visible.
constexpr int kFocusArrowGap = 2; // between the arrow's tip and the frame
constexpr int kFocusArrowLength = 8;
const QColor kFocusArrowFill(Qt::white);
const QColor kFocusArrowOutline(Qt::black);

constexpr int kRefusalMargin = 4; // between the refusal balloon's frame and its text

// What assistive technology reads for the controls whose caption alone says too little.
const char kBandAccessibleName[] = "Полоса %1: %2"; // band number, colour name
const char kBandUnknownColour[] = "код %1";
const char kValueAccessibleDescription[] = "Сопротивление";
// The value's tooltip ends with what the window also does.
const char kTypingHint[] = "Наберите значение, например 4.7k, и программа подберёт цвета полос";
const char kColourSeparator[] = ", "; // between the colours of a typed value as they are told
const char kUnitAccessibleDescription[] = "Единица измерения и допуск";

// The two arrows beside a band frame that point at it.
std::array<QPolygonF, 2> focusArrows(const QRect& frame)
{
    const int left = frame.left() - kFocusArrowGap;
    const int right = frame.right() + 1 + kFocusArrowGap;
    const qreal middle = frame.top() + frame.height() / 2.0;
    return {QPolygonF{QPointF(left - kFocusArrowLength, frame.top()), QPointF(left, middle),
                      QPointF(left - kFocusArrowLength, frame.bottom() + 1)},
            QPolygonF{QPointF(right + kFocusArrowLength, frame.top()), QPointF(right, middle),
                      QPointF(right + kFocusArrowLength, frame.bottom() + 1)}};
}

QString colourName(int code)
{
    return code >= 0 && code < kColourCount ? QString::fromUtf8(colourCode(code).name)
                                            : QString::fromUtf8(kBandUnknownColour).arg(code);
}

QRect placeInWindow(const QWidget* control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Names a band after its number and colour, for assistive technology and in its tooltip, so that
// the colour can be learnt without telling the colours apart on the picture. Renamed only when
// the colour changed, so that a screen reader hears of just that band.
void nameBand(BandFrame* frame, int band, int code)
{
    const QString name = QString::fromUtf8(kBandAccessibleName).arg(band).arg(colourName(code));
    if (frame->accessibleName() == name)
        return;
    frame->setAccessibleName(name);
    frame->setToolTip(name);
}

// A command button that Enter presses as Space does, as command buttons do on the desktop the
// program was designed for; with a modifier neither is a press. The arrow keys do nothing on it:
// Tab moves between the controls.
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (refuseModifiedPress(this, event))
            return;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            event->ignore();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (!refuseModifiedPress(this, event))
            QPushButton::keyReleaseEvent(event);
    }
};

} // namespace

FrmGeneral::FrmGeneral(QWidget* parent) : QWidget(parent)
{
    // First of all: Qt keeps the first accessible interface made for a widget, and setting the
    // title already makes one for a window while a screen reader listens (Qt 6.8).
    installFrmGeneralAccessibility();
    setObjectName(QStringLiteral("FrmGeneral"));
    // The layout is a fixed picture with Russian text: it stays left to right even where the
    // application is right to left (-reverse, or a right-to-left language).
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(QString::fromUtf8(kCaption));
    // A fixed dialog frame: title bar with the caption and a close box, nothing else.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(pixelSize(kClientWidth, kClientHeight));
    keepFixedSize(this);
    setWindowIcon(pictures::windowIcon());
    QFont buttonFont = font();
    buttonFont.setFamilies(fonts::families());
    buttonFont.setPointSizeF(kButtonPointSize);
    setFont(buttonFont);

    createControls();
    setTabOrder();
    picLine[1]->setFocus();
}

FrmGeneral::~FrmGeneral()
{
    // Destroying the controls moves the focus; the focus cue must not be redrawn by then.
    disconnect(qApp, nullptr, this, nullptr);
}

void FrmGeneral::createControls()
{
    auto* units = new QButtonGroup(this);
    for (const UnitButton& unit : kBtnLimit) {
        const int index = unit.unit.index;
        // The spoken name is the caption, so that "kOm" said to voice control reaches it; the
        // Russian word for the unit is its description.
        auto* button = new CommandButton(QString::fromLatin1(unit.unit.caption), this);
        button->setObjectName(QStringLiteral("btnLimit_%1").arg(index));
        button->setGeometry(pixelRect({unit.left, kButtonTop, kButtonWidth, kButtonHeight}));
        button->setAccessibleDescription(QString::fromUtf8(unit.spokenUnit));
        units->addButton(button, index);
    }
    btnLimit = ButtonArray<QPushButton>(units);
    connect(units, &QButtonGroup::idClicked, this, HandlerGuard::guarded([this](int id) {
                btnLimit_Click(static_cast<std::int16_t>(id));
            }));

    BtnExit = new CommandButton(QString::fromUtf8(kExitCaption), this);
    BtnExit->setObjectName(QStringLiteral("BtnExit"));
    BtnExit->setGeometry(pixelRect(kBtnExit));
    connect(BtnExit, &QPushButton::clicked, this,
            HandlerGuard::guarded([this] { BtnExit_Click(); }));

    Picture1 = new ColourPanel(this);
    connect(Picture1, &ColourPanel::colourChosen, this, HandlerGuard::guarded([this](int code) {
                swcColor_Click(static_cast<std::int16_t>(code));
            }));

    // Decoded when the bands are first painted, once for all four.
    bands_ = new BandGroup(
        std::make_shared<pictures::SharedPicture>(artwork::strip, artwork::strip2x), this);
    picLine = bands_->frames();
    // Until the band state is shown, every strip stands at its top cell, gold.
    for (const auto& [band, frame] : picLine.elements())
        nameBand(frame, band, kGold);
    connect(bands_, &BandGroup::bandChosen, this, HandlerGuard::guarded([this](int band) {
                picLineColor_Click(static_cast<std::int16_t>(band));
            }));

    lblResistor = createLabel("lblResistor", kValuePlaceholder, kValuePointSize,
                              pixelRect(kLblResistor), this);
    lblLimit =
        createLabel("lblLimit", kUnitPlaceholder, kUnitPointSize, pixelRect(kLblLimit), this);
    // The labels' accessible names are their texts; the descriptions say what they show.
    lblResistor->setAccessibleDescription(QString::fromUtf8(kValueAccessibleDescription));
    lblLimit->setAccessibleDescription(QString::fromUtf8(kUnitAccessibleDescription));
    announcer_ = new Announcer(lblResistor);

    // The focus cue of the bands is drawn by the window: redraw it when the focus moves.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        for (const auto& [band, frame] : picLine.elements())
            for (const QPolygonF& arrow : focusArrows(placeInWindow(frame)))
                update(arrow.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

ValueEntry* FrmGeneral::valueEntry()
{
    // Made when the first value is typed, so that until then the window, for assistive
    // technology too, holds the controls it always had.
    if (txtResistor)
        return txtResistor;
    auto* lblRefusal = new QLabel(this);
    lblRefusal->setObjectName(QStringLiteral("lblRefusal"));
    lblRefusal->setGeometry(pixelRect(kLblRefusal));
    lblRefusal->setFixedWidth(lblRefusal->width());
    lblRefusal->setWordWrap(true);
    lblRefusal->setForegroundRole(QPalette::ToolTipText);
    lblRefusal->setBackgroundRole(QPalette::ToolTipBase);
    lblRefusal->setAutoFillBackground(true);
    lblRefusal->setFrameShape(QFrame::Box);
    lblRefusal->setMargin(kRefusalMargin);
    lblRefusal->hide();
    txtResistor = new ValueEntry(lblResistor, lblRefusal);
    connect(txtResistor, &ValueEntry::entered, this,
            HandlerGuard::guarded([this](const QString& text) { txtResistor_Enter(text); }));
    return txtResistor;
}

void FrmGeneral::setTabOrder()
{
    // Bands first, then the colours (the panel is no stop of its own, the colours are its
    // content), then the exit and unit buttons.
    QList<QWidget*> order;
    for (const auto& [band, frame] : picLine.elements())
        order << frame;
    for (const auto& [code, button] : Picture1->colours().elements())
        order << button;
    order << BtnExit;
    for (const auto& [index, button] : btnLimit.elements())
        order << button;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FrmGeneral::loadAndShow()
{
    HandlerGuard::run([this] {
        Form_Load();
        if (!HandlerGuard::errorRaised())
            show();
    });
}

void FrmGeneral::Form_Load()
{
    centreOnScreen();
    recentreWhenFrameKnown_ = true;
    {
        FrmLogo logo; // loading the splash window centres it and starts its timer
        // The font set-up waits until the splash window is on the screen and is done while it
        // shows, so that neither waits for the other.
        connect(&logo, &FrmLogo::pictureShown, this,
                HandlerGuard::guarded([] { fonts::registerBuiltIn(); }));
        logo.exec(); // returns once it has hidden itself, or when an error ends the program
    }                // unloaded here, with its timer
    if (HandlerGuard::errorRaised())
        return;

    state_.setInitial();
    ShowLines();
    picLineColor_Click(state_.CurLine);
    ShowResistance();
    // A screen reader reads the first result with the window.
    toldResult_ = shownResult();
    seriesWarning_.clear();
}

void FrmGeneral::picLineColor_Click(std::int16_t Index)
{
    state_.selectBand(Index);
    ShowCurrentLine();
    // Digit and multiplier bands take codes 0..9, the tolerance band silver and gold.
    Picture1->offer([this](int code) { return isOfferedForBand(code, state_.CurLine); });
    tell(picLine[state_.CurLine]->accessibleName(), false);
}

void FrmGeneral::swcColor_Click(std::int16_t Index)
{
    state_.setColour(Index);
    ShowLines();
    ShowResistance();
    tell(colourName(Index), true);
}

void FrmGeneral::btnLimit_Click(std::int16_t Index)
{
    state_.setUnit(Index);
    ShowResistance();
    tell({}, false);
}

void FrmGeneral::txtResistor_Enter(const QString& text)
{
    const DisplayUnit* shown = displayUnitOf(state_.LimitDivisor);
    const TypedValue typed = readTypedValue(text.toStdString(), shown ? shown->index : 0);
    const std::optional<BandCodes> bands =
        typed.verdict == TypedVerdict::Accepted ? bandsFor(typed.ohms) : std::nullopt;
    if (!bands) {
        const QString why = QString::fromStdString(refusalText(typed));
        txtResistor->refuse(why);
        announcer_->announce({}, why);
        return;
    }
    txtResistor->leave();
    putBands(*bands, state_);
    // Shown in the unit typed (the largest display unit within it: giga-ohms as mega-ohms), or
    // in the unit shown.
    if (typed.typedUnit) {
        for (const DisplayUnit& unit : kDisplayUnits)
            if (unit.index <= *typed.typedUnit)
                state_.setUnit(unit.index);
    }
    ShowLines();
    ShowCurrentLine();
    ShowResistance();
    QStringList colours;
    for (int band = 1; band <= 3; ++band)
        colours << colourName(state_.LineColor[static_cast<std::size_t>(band)]);
    tell(colours.join(QString::fromUtf8(kColourSeparator)), true, true);
}

void FrmGeneral::BtnExit_Click()
{
    hide();
    QCoreApplication::exit(0);
}

void FrmGeneral::ShowLines()
{
    for (int band = 1; band <= kBandCount; ++band) {
        const std::int16_t code = state_.LineColor[static_cast<std::size_t>(band)];
        picLine[band]->setPictureTop(stripTopInCells(code));
        nameBand(picLine[band], band, code);
    }
}

void FrmGeneral::ShowCurrentLine()
{
    Picture1->check(state_.currentColour());
    // The band being edited is the checked one, which assistive technology is told.
    bands_->check(state_.CurLine);
    Picture1->showBand(state_.CurLine, QString::fromUtf8(kBandCaption) +
                                           QString::fromStdString(numberToText(state_.CurLine)));
}

void FrmGeneral::ShowResistance()
{
    const ResistanceTexts texts = resistanceTexts(state_);
    setValueText(QString::fromStdString(texts.value));
    lblLimit->setText(QString::fromStdString(texts.unitAndTolerance));
    const SeriesNote note = seriesNote(state_);
    if (note.outOfSeries && !outOfSeries_)
        seriesWarning_ = QString::fromStdString(note.text);
    else if (!note.outOfSeries)
        seriesWarning_.clear();
    outOfSeries_ = note.outOfSeries;

    QStringList about{QString::fromStdString(texts.toleranceRange)};
    if (!note.text.empty())
        about << QString::fromStdString(note.text);
    lblResistor->setAccessibleDescription(
        (QStringList{QString::fromUtf8(kValueAccessibleDescription)} + about)
            .join(QStringLiteral(", ")));
    lblResistor->setToolTip((about << QString::fromUtf8(kTypingHint)).join(QLatin1Char('\n')));
}

QString FrmGeneral::shownResult() const
{
    return lblResistor->text().trimmed() + QLatin1Char(' ') + lblLimit->text();
}

void FrmGeneral::tell(const QString& chosen, bool withResult, bool chosenUnheard)
{
    // A screen reader does not read labels without the focus: what a handler chose is told, with
    // the result in the words the window shows when it changed or a colour was chosen, and after
    // it the warning when the value has just left its series.
    const QString result = shownResult();
    const bool changed = result != toldResult_;
    toldResult_ = result;
    QString told = withResult || changed ? result : QString();
    if (!told.isEmpty() && !seriesWarning_.isEmpty()) {
        told += QStringLiteral(", ") + seriesWarning_;
        seriesWarning_.clear();
    }
    if (!isVisible())
        return;
    if (chosenUnheard && !chosen.isEmpty())
        announcer_->announce({}, told.isEmpty() ? chosen : chosen + QStringLiteral(": ") + told);
    else
        announcer_->announce(chosen, told);
}

void FrmGeneral::setValueText(const QString& text)
{
    // Every value text must be wholly visible: one too wide for the label at the design size
    // is drawn at the largest size that fits, measured in the font it will be drawn in.
    fonts::registerBuiltIn();
    QFont font = labelFont(kValuePointSize);
    while (QFontMetricsF(font).horizontalAdvance(text) > lblResistor->width() &&
           font.pointSizeF() > kValuePointSizeStep)
        font.setPointSizeF(font.pointSizeF() - kValuePointSizeStep);
    lblResistor->setFont(font);
    lblResistor->setText(text);
}

void FrmGeneral::centreOnScreen()
{
    // By the outer size, once the window manager has framed the window.
    ::centreOnScreen(this, frameGeometry().size());
}

void FrmGeneral::keyPressEvent(QKeyEvent* event)
{
    // A digit that no control took starts a value to be typed in place of the value shown; with
    // Ctrl, Alt or Meta it is a command, not text.
    const QString typed = event->text();
    const bool digit =
        typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9');
    if (digit &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        valueEntry()->start(typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmGeneral::showEvent(QShowEvent* event)
{
    fonts::registerBuiltIn(); // before any caption is drawn
    QWidget::showEvent(event);
}

void FrmGeneral::paintEvent(QPaintEvent*)
{
    // Decoded at the first paint, so that the splash window shown by Form_Load does not wait
    // for it, and again when the window moves to a screen of another density.
    pictures::keepSuited(background_, artwork::background, artwork::background2x,
                         devicePixelRatioF());
    QPainter painter(this);
    // At its natural size from the top-left corner; what lies beyond the client area is clipped.
    painter.drawPixmap(0, 0, background_);

    for (const auto& [band, frame] : picLine.elements()) {
        if (!frame->showsFocusCue())
            continue;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kFocusArrowOutline, 1));
        painter.setBrush(kFocusArrowFill);
        for (const QPolygonF& arrow : focusArrows(placeInWindow(frame)))
            painter.drawPolygon(arrow);
    }
}

void FrmGeneral::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // On X11 the frame is known only shortly after the first show: centre once more with it.
    if (recentreWhenFrameKnown_ && frameGeometry().size() != size()) {
        recentreWhenFrameKnown_ = false;
        centreOnScreen();
    }
}
