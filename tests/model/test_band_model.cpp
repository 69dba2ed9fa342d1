// SPDX-License-Identifier: MIT
#include "band_state.h"
#include "colour_code.h"
#include "design.h"
#include "raises.h"
#include "resistance_texts.h"
#include "run_time_error.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(RunTimeError::Kind)
// Something done to a band state that starts as the initial one.
using StateCall = std::function<void(BandState&)>;
Q_DECLARE_METATYPE(StateCall)

namespace
{

// A locale that writes a decimal comma. The C runtime of Windows names its locales differently.
#ifdef _WIN32
const char kRussianLocale[] = "Russian_Russia.1251";
#else
const char kRussianLocale[] = "ru_RU.UTF-8";
#endif

BandState stateOf(int first, int second, int multiplier, int tolerance, std::int32_t divisor)
{
    BandState state;
    state.LineColor = {0, static_cast<std::int16_t>(first), static_cast<std::int16_t>(second),
                       static_cast<std::int16_t>(multiplier), static_cast<std::int16_t>(tolerance)};
    state.CurLine = 1;
    state.LimitDivisor = divisor;
    return state;
}

QString shown(const std::string& text)
{
    return '"' + QString::fromStdString(text) + '"';
}

} // namespace

class TestBandModel : public QObject
{
    Q_OBJECT

private slots:
    void colourTable();
    void initialState();
    void setColourStoresIntoSelectedBandOnly_data();
    void setColourStoresIntoSelectedBandOnly();
    void setUnit_data();
    void setUnit();
    void texts_data();
    void texts();
    void runTimeErrors_data();
    void runTimeErrors();
    void everyReachableState();
};

void TestBandModel::colourTable()
{
    QCOMPARE(kColourCount, 12);
    for (int code = 0; code < 12; ++code) {
        QCOMPARE(QString::fromUtf8(colourCode(code).name), design::colourName(code));
        for (int band = 1; band <= 4; ++band)
            QVERIFY2(isOfferedForBand(code, band) == design::takes(band, code),
                     qPrintable(QString("code %1, band %2").arg(code).arg(band)));
    }
}

void TestBandModel::initialState()
{
    BandState state;
    state.setInitial();
    const std::array<std::int16_t, 5> expected = {0, 6, 2, 5, 11};
    QVERIFY(state.LineColor == expected);
    QCOMPARE(state.CurLine, std::int16_t(1));
    QCOMPARE(state.LimitDivisor, 1000);
    QCOMPARE(resistanceTexts(state).value, std::string(" 6200"));
    QCOMPARE(resistanceTexts(state).unitAndTolerance, std::string("kOm ±5%"));
}

void TestBandModel::setColourStoresIntoSelectedBandOnly_data()
{
    QTest::addColumn<int>("band");
    for (int band = 1; band <= 4; ++band)
        QTest::addRow("band %d", band) << band;
}

void TestBandModel::setColourStoresIntoSelectedBandOnly()
{
    QFETCH(int, band);
    BandState state;
    state.setInitial();
    std::array<std::int16_t, 5> expected = state.LineColor;
    state.selectBand(static_cast<std::int16_t>(band));
    state.setColour(kSilver);
    expected[static_cast<std::size_t>(band)] = kSilver;
    QVERIFY(state.LineColor == expected);
    QCOMPARE(state.currentColour(), std::int16_t(kSilver));
    QCOMPARE(state.LineColor[0], std::int16_t(0));
}

void TestBandModel::setUnit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("divisor");
    QTest::newRow("Om") << 0 << 1;
    QTest::newRow("kOm") << 3 << 1000;
    QTest::newRow("mOm") << 6 << 1000000;
    QTest::newRow("largest that fits") << 9 << 1000000000;
    QTest::newRow("0.1 rounds to 0") << -1 << 0;
    QTest::newRow("most negative index") << -32768 << 0;
}

void TestBandModel::setUnit()
{
    QFETCH(int, index);
    QFETCH(int, divisor);
    BandState state;
    state.setInitial();
    state.setUnit(static_cast<std::int16_t>(index));
    QCOMPARE(state.LimitDivisor, divisor);
}

void TestBandModel::texts_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<std::string>("unitAndTolerance");
    QTest::addColumn<std::string>("toleranceRange");

    QTest::newRow("initial") << 6 << 2 << 5 << 11 << 1000 << std::string(" 6200")
                             << std::string("kOm ±5%") << std::string("от 5890 до 6510 kOm");
    QTest::newRow("4.7 kOm") << 4 << 7 << 2 << 11 << 1000 << std::string(" 4.7")
                             << std::string("kOm ±5%") << std::string("от 4.465 до 4.935 kOm");
    QTest::newRow("below one: patched")
        << 1 << 0 << 0 << 11 << 1000 << std::string("0.01") << std::string("kOm ±5%")
        << std::string("от 0.0095 до 0.0105 kOm");
    QTest::newRow("4.7 kOm in mOm")
        << 4 << 7 << 2 << 11 << 1000000 << std::string("0.0047") << std::string("mOm ±5%")
        << std::string("от 0.004465 до 0.004935 mOm");
    QTest::newRow("47 Om in kOm") << 4 << 7 << 0 << 11 << 1000 << std::string("0.047")
                                  << std::string("kOm ±5%")
                                  << std::string("от 0.04465 до 0.04935 kOm");
    QTest::newRow("smallest: 10 Om in mOm")
        << 1 << 0 << 0 << 11 << 1000000 << std::string("0.00001") << std::string("mOm ±5%")
        << std::string("от 0.0000095 до 0.0000105 mOm");
    QTest::newRow("1 Om in mOm: range in plain digits")
        << 0 << 1 << 0 << 11 << 1000000 << std::string("0.000001") << std::string("mOm ±5%")
        << std::string("от 0.00000095 до 0.00000105 mOm");
    QTest::newRow("1 Om in mOm, silver")
        << 0 << 1 << 0 << 10 << 1000000 << std::string("0.000001") << std::string("mOm ±10%")
        << std::string("от 0.0000009 до 0.0000011 mOm");
    QTest::newRow("zero keeps its blank") << 0 << 0 << 7 << 11 << 1000 << std::string(" 0")
                                          << std::string("kOm ±5%") << std::string("от 0 до 0 kOm");
    QTest::newRow("largest, plain digits")
        << 9 << 9 << 9 << 11 << 1 << std::string(" 99000000000") << std::string("Om ±5%")
        << std::string("от 94050000000 до 103950000000 Om");
    QTest::newRow("10 Om") << 1 << 0 << 0 << 11 << 1 << std::string(" 10") << std::string("Om ±5%")
                           << std::string("от 9.5 до 10.5 Om");
    QTest::newRow("silver") << 1 << 0 << 0 << 10 << 1000000 << std::string("0.00001")
                            << std::string("mOm ±10%")
                            << std::string("от 0.000009 до 0.000011 mOm");
    QTest::newRow("any non-silver code is ±5%")
        << 1 << 0 << 0 << 3 << 1 << std::string(" 10") << std::string("Om ±5%")
        << std::string("от 9.5 до 10.5 Om");
    QTest::newRow("other divisor: no unit")
        << 6 << 2 << 1 << 10 << 10 << std::string(" 62") << std::string("±10%")
        << std::string("от 55.8 до 68.2");
    QTest::newRow("code 10 then 2 reads 102")
        << 10 << 2 << 0 << 11 << 1 << std::string(" 102") << std::string("Om ±5%")
        << std::string("от 96.9 до 107.1 Om");
    QTest::newRow("negative first code")
        << -1 << 2 << 0 << 11 << 1 << std::string("-12") << std::string("Om ±5%")
        << std::string("от -11.4 до -12.6 Om");
    QTest::newRow("negative divisor") << 6 << 2 << 0 << 11 << -1 << std::string("-62")
                                      << std::string("±5%") << std::string("от -58.9 до -65.1");
    QTest::newRow("tiny multiplier underflows to 0")
        << 6 << 2 << -400 << 11 << 1 << std::string(" 0") << std::string("Om ±5%")
        << std::string("от 0 до 0 Om");
    QTest::newRow("beyond plain digits")
        << 9 << 9 << 20 << 11 << 1 << std::string(" 9.9E+21") << std::string("Om ±5%")
        << std::string("от 9.405E+21 до 1.0395E+22 Om");
}

void TestBandModel::texts()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(int, tolerance);
    QFETCH(int, divisor);
    QFETCH(std::string, value);
    QFETCH(std::string, unitAndTolerance);
    QFETCH(std::string, toleranceRange);

    const ResistanceTexts texts =
        resistanceTexts(stateOf(first, second, multiplier, tolerance, divisor));
    QCOMPARE(shown(texts.value), shown(value));
    QCOMPARE(shown(texts.unitAndTolerance), shown(unitAndTolerance));
    QCOMPARE(shown(texts.toleranceRange), shown(toleranceRange));
}

// Each call raises its run-time error, and stores nothing in the state: it stays the initial one.
void TestBandModel::runTimeErrors_data()
{
    QTest::addColumn<StateCall>("call");
    QTest::addColumn<RunTimeError::Kind>("kind");
    const auto row = [](const char* name, StateCall call, RunTimeError::Kind kind) {
        QTest::newRow(name) << std::move(call) << kind;
    };
    using Kind = RunTimeError::Kind;

    row(
        "colour code 12", [](BandState&) { colourCode(12); }, Kind::SubscriptOutOfRange);
    row(
        "colour code -1", [](BandState&) { colourCode(-1); }, Kind::SubscriptOutOfRange);
    row(
        "offered for code 12", [](BandState&) { isOfferedForBand(12, 1); },
        Kind::SubscriptOutOfRange);
    // A colour stored while no band, or one outside the bands, is selected.
    for (int band : {5, -1, 32767, -32768}) {
        const auto select = [band](BandState& state) {
            state.selectBand(static_cast<std::int16_t>(band));
        };
        row(
            qPrintable(QString("set colour, band %1").arg(band)),
            [select](BandState& state) {
                select(state);
                state.setColour(3);
            },
            Kind::SubscriptOutOfRange);
        row(
            qPrintable(QString("current colour, band %1").arg(band)),
            [select](BandState& state) {
                select(state);
                state.currentColour();
            },
            Kind::SubscriptOutOfRange);
    }
    // A power of ten that does not fit the divisor.
    for (int index : {10, 400, 32767})
        row(
            qPrintable(QString("set unit %1").arg(index)),
            [index](BandState& state) { state.setUnit(static_cast<std::int16_t>(index)); },
            Kind::Overflow);
    // The texts of states no click reaches; the divisor comes through setUnit, as a unit button
    // would set it.
    const auto texts = [](int multiplier, int divisorIndex) {
        return [multiplier, divisorIndex](BandState& state) {
            BandState changed = state;
            changed.LineColor[3] = static_cast<std::int16_t>(multiplier);
            changed.setUnit(static_cast<std::int16_t>(divisorIndex));
            const ResistanceTexts texts = resistanceTexts(changed);
            qWarning("produced %s %s", texts.value.c_str(), texts.unitAndTolerance.c_str());
        };
    };
    row("texts, unit index -1: divisor 0", texts(5, -1), Kind::FloatingPoint);
    row("texts, multiplier 400: infinity", texts(400, 3), Kind::FloatingPoint);
    row("texts, unit index 10: overflow", texts(5, 10), Kind::Overflow);
    // Zero digits times an infinite multiplier is an invalid operation, not a zero.
    row(
        "texts, zero times infinity",
        [](BandState&) { resistanceTexts(stateOf(0, 0, 400, 11, 1)); }, Kind::FloatingPoint);
}

void TestBandModel::runTimeErrors()
{
    QFETCH(StateCall, call);
    QFETCH(RunTimeError::Kind, kind);
    BandState state;
    state.setInitial();
    BandState initial;
    initial.setInitial();
    QVERIFY_RAISES(kind, call(state));
    QVERIFY(state.LineColor == initial.LineColor);
    QCOMPARE(state.LimitDivisor, initial.LimitDivisor);
}

// Every state the window can reach: each text reads back to its value, is written in plain
// digits without trailing zeros, and does not depend on the process locale.
void TestBandModel::everyReachableState()
{
    std::vector<BandState> states;
    for (int first : design::numbers(design::key::BAND_1_CODES))
        for (int second : design::numbers(design::key::BAND_2_CODES))
            for (int multiplier : design::numbers(design::key::BAND_3_CODES))
                for (int tolerance : design::numbers(design::key::BAND_4_CODES))
                    for (const DisplayUnit& unit : kDisplayUnits)
                        states.push_back(
                            stateOf(first, second, multiplier, tolerance, unit.divisor));

    QVERIFY(std::setlocale(LC_ALL, "C"));
    std::vector<ResistanceTexts> inC;
    for (const BandState& state : states)
        inC.push_back(resistanceTexts(state));

    QVERIFY2(std::setlocale(LC_ALL, kRussianLocale),
             qPrintable(QString("the %1 locale is not installed").arg(kRussianLocale)));
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    QCOMPARE(QByteArray(probe), QByteArray("2,5")); // the C library now writes a decimal comma
    for (std::size_t i = 0; i < states.size(); ++i) {
        const BandState& s = states[i];
        const ResistanceTexts texts = resistanceTexts(s);
        const QString where = QString("%1 %2 %3 %4 / %5: ")
                                  .arg(s.LineColor[1])
                                  .arg(s.LineColor[2])
                                  .arg(s.LineColor[3])
                                  .arg(s.LineColor[4])
                                  .arg(s.LimitDivisor);
        QVERIFY2(texts.value == inC[i].value && texts.unitAndTolerance == inC[i].unitAndTolerance,
                 qPrintable(where + "differs under the Russian locale: " + shown(texts.value)));

        const QString value = QString::fromStdString(texts.value);
        const double expected = (10.0 * s.LineColor[1] + s.LineColor[2]) *
                                std::pow(10.0, s.LineColor[3]) / s.LimitDivisor;
        bool ok = false;
        const double readBack = value.toDouble(&ok);
        QVERIFY2(ok, qPrintable(where + shown(texts.value)));
        QVERIFY2(std::fabs(readBack - expected) <= 1e-12 * expected,
                 qPrintable(where + shown(texts.value)));
        QVERIFY2(!value.contains('E'), qPrintable(where + shown(texts.value)));
        QVERIFY2(!value.contains('.') || !value.endsWith('0'),
                 qPrintable(where + shown(texts.value)));
        if (expected >= 1 || expected == 0)
            QVERIFY2(value.startsWith(' ') && value[1] != ' ',
                     qPrintable(where + shown(texts.value)));
        else
            QVERIFY2(value.startsWith("0.") && !value.endsWith(' '),
                     qPrintable(where + shown(texts.value)));
    }
    std::setlocale(LC_ALL, "C");
}

QTEST_GUILESS_MAIN(TestBandModel)
#include "test_band_model.moc"
