// SPDX-License-Identifier: MIT
#pragma once

#include "band_state.h"
#include "button_array.h"

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

class Announcer;
class BandFrame;
class BandGroup;
class ColourPanel;
class QLabel;
class ValueEntry;

// The main window: the resistor with its four band frames, the colour panel, the unit
// buttons, the value labels and the exit button. Constructing it creates every control with
// its design-time properties, hidden; loadAndShow() runs Form_Load and then shows it. The
// built-in fonts of the captions are registered only before the window first measures or shows
// text, which Form_Load has done while its splash window is on the screen: creating the window
// starts no font set-up, so the splash window does not wait for it.
class FrmGeneral : public QWidget
{
    Q_OBJECT

public:
    explicit FrmGeneral(QWidget* parent = nullptr);
    ~FrmGeneral() override;

    // Loading: Form_Load (centring, the splash window, the initial state), then the window
    // becomes visible. An error on the way leaves it hidden.
    void loadAndShow();

    const BandState& bandState() const { return state_; }

    // Handlers, named after the control and its event.
    void Form_Load();
    void picLineColor_Click(std::int16_t Index);
    void swcColor_Click(std::int16_t Index);
    void btnLimit_Click(std::int16_t Index);
    void BtnExit_Click();
    // Enter in the value entry: the bands for the value typed, or the reason there are none.
    void txtResistor_Enter(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Tests reach states that no click can through it.
    friend class FrmGeneralTestAccess;

    void createControls();
    void setTabOrder();
    ValueEntry* valueEntry();

    void ShowLines();
    void ShowCurrentLine();
    void ShowResistance();

    void centreOnScreen();
    void setValueText(const QString& text);
    // The result as the value labels show it, and its telling to a screen reader with what a
    // handler chose.
    QString shownResult() const;
    // `chosenUnheard`: the reader has not said what was chosen whatever the input was (the
    // colours of a typed value), so it is told with the result in any case.
    void tell(const QString& chosen, bool withResult, bool chosenUnheard = false);

    BandState state_;
    QPixmap background_;
    bool recentreWhenFrameKnown_ = false;
    Announcer* announcer_ = nullptr;
    QString toldResult_; // the result a screen reader last heard of, or is to hear of
    // Whether the value of the bands is outside the series of its tolerance, and what is said of
    // it once, with the next result told, when a change has just taken it out.
    bool outOfSeries_ = false;
    QString seriesWarning_;

    ButtonArray<QPushButton> btnLimit; // by the units' powers of ten
    QPushButton* BtnExit = nullptr;
    ColourPanel* Picture1 = nullptr; // the colour buttons swcColor, with lblLine beside them
    BandGroup* bands_ = nullptr;
    ButtonArray<BandFrame> picLine; // by band number
    QLabel* lblResistor = nullptr;
    QLabel* lblLimit = nullptr;
    ValueEntry* txtResistor = nullptr; // in the place of lblResistor while a value is typed
};
