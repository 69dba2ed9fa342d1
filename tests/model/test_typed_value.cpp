// SPDX-License-Identifier: MIT
#include "band_state.h"
#include "band_values.h"
#include "exact_ohms_values.h"
#include "raises.h"
#include "resistance_texts.h"
#include "run_time_error.h"
#include "typed_value.h"

#include <QtTest>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ExactOhms)
Q_DECLARE_METATYPE(TypedVerdict)
Q_DECLARE_METATYPE(RunTimeError::Kind)
using Call = std::function<void()>;
Q_DECLARE_METATYPE(Call)

namespace
{

constexpr int kNoUnit = -1;

// Band codes as three digits, "472" for yellow, violet, red; "none" for no bands.
QString shown(const std::optional<BandCodes>& bands)
{
    if (!bands)
        return "none";
    return QString("%1%2%3").arg(bands->first).arg(bands->second).arg(bands->multiplier);
}

} // namespace

class TestTypedValue : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void bands_data();
    void bands();
    void nearest_data();
    void nearest();
    void refusal_data();
    void refusal();
    void text_data();
    void text();
    void everyBandTripleReadsBackFromItsDecoding();
    void runTimeErrors_data();
    void runTimeErrors();
};

void TestTypedValue::read_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("shownUnit");
    QTest::addColumn<TypedVerdict>("verdict");
    QTest::addColumn<ExactOhms>("value");
    QTest::addColumn<int>("typedUnit");
    const auto row = [](const char* name, const char* text, int shownUnit, TypedVerdict verdict,
                        ExactOhms value, int typedUnit) {
        QTest::newRow(name) << std::string(text) << shownUnit << verdict << value << typedUnit;
    };
    using V = TypedVerdict;
    const ExactOhms none;

    row("plain ohms", "4700", 0, V::Accepted, ohms(47, 2), kNoUnit);
    row("point, k", "4.7k", 0, V::Accepted, ohms(47, 2), 3);
    row("comma, Cyrillic к", "4,7к", 0, V::Accepted, ohms(47, 2), 3);
    row("k as the point", "4k7", 0, V::Accepted, ohms(47, 2), 3);
    row("M", "1M", 0, V::Accepted, ohms(1, 6), 6);
    row("Cyrillic М as the point", "1М5", 0, V::Accepted, ohms(15, 5), 6);
    row("Ом", "470 Ом", 3, V::Accepted, ohms(47, 1), 0);
    row("kOm", "2.2 kOm", 0, V::Accepted, ohms(22, 2), 3);
    row("mOm is mega", "0.47 mOm", 0, V::Accepted, ohms(47, 4), 6);
    row("МОм", "0,47МОм", 0, V::Accepted, ohms(47, 4), 6);
    row("lower-case м is mega", "1м", 0, V::Accepted, ohms(1, 6), 6);
    row("ГОм", "10 ГОм", 0, V::Accepted, ohms(1, 10), 9);
    row("g, ohm", "99 g ohm", 0, V::Accepted, ohms(99, 9), 9);
    row("k as the point, then Ом", "4к7 Ом", 0, V::Accepted, ohms(47, 2), 3);
    row("ohm sign", "5Ω", 6, V::Accepted, ohms(5, 0), 0);
    row("upper-case words", "2.2 KOHM", 0, V::Accepted, ohms(22, 2), 3);
    row("blanks everywhere", " \t4 700\n", 0, V::Accepted, ohms(47, 2), kNoUnit);
    row("no-break space", "4,7\u00a0кОм", 0, V::Accepted, ohms(47, 2), 3);
    row("leading zeros", "0047", 0, V::Accepted, ohms(47, 0), kNoUnit);
    row("in the unit shown, kOm", "4.7", 3, V::Accepted, ohms(47, 2), kNoUnit);
    row("in the unit shown, mOm", "4.7", 6, V::Accepted, ohms(47, 5), kNoUnit);
    row("zero", "0", 0, V::Accepted, none, kNoUnit);
    row("zero in k", "0.0k", 0, V::Accepted, none, 3);
    row("plus sign", "+47", 0, V::Accepted, ohms(47, 0), kNoUnit);
    row("point at the end", "5.", 0, V::Accepted, ohms(5, 0), kNoUnit);
    row("point at the start", ".5k", 0, V::Accepted, ohms(5, 2), 3);
    row("exponent", "47e2 Om", 3, V::Accepted, ohms(47, 2), 0);

    row("empty", "", 0, V::NotANumber, none, kNoUnit);
    row("blanks only", "  ", 0, V::NotANumber, none, kNoUnit);
    row("junk", "abc", 0, V::NotANumber, none, kNoUnit);
    row("two points", "4.7.1", 0, V::NotANumber, none, kNoUnit);
    row("comma and point", "4,7.1", 0, V::NotANumber, none, kNoUnit);
    row("point alone", ".", 0, V::NotANumber, none, kNoUnit);
    row("multiplier alone", "k", 0, V::NotANumber, none, kNoUnit);
    row("unit alone", "kOm", 0, V::NotANumber, none, kNoUnit);
    row("trailing junk", "4.7kx", 0, V::NotANumber, none, kNoUnit);
    row("negative", "-5", 0, V::NotANumber, none, kNoUnit);
    row("two multipliers", "4k7k", 0, V::NotANumber, none, kNoUnit);
    row("multiplier after the point", "4.7k5", 0, V::NotANumber, none, kNoUnit);
    row("exponent without digits", "1e", 0, V::NotANumber, none, kNoUnit);
    row("exponent after k as the point", "4k7e3", 0, V::NotANumber, none, kNoUnit);
    row("Cyrillic е is no exponent", "1е3", 0, V::NotANumber, none, kNoUnit);
    row("ohm word misspelt", "4.7 kOmm", 0, V::NotANumber, none, kNoUnit);

    row("fraction of an ohm", "4.7 Ω", 3, V::FractionOfOhm, ohms(47, -1), 0);
    row("half an ohm", "0.5", 0, V::FractionOfOhm, ohms(5, -1), kNoUnit);
    row("fraction before digits", "4.75", 0, V::FractionOfOhm, ohms(475, -2), kNoUnit);
    row("tiny", "1e-999999999999999999", 0, V::FractionOfOhm, ohms(1, -1000000000000), kNoUnit);
    row("three digits", "4.75k", 0, V::TooManyDigits, ohms(475, 1), 3);
    row("three whole digits", "123", 0, V::TooManyDigits, ohms(123, 0), kNoUnit);
    row("one far digit", "47000000001", 0, V::TooManyDigits, ohms(47000000001, 0), kNoUnit);
    row("100G", "100G", 0, V::TooLarge, ohms(1, 11), 9);
    row("just above 99G", "99.1 G", 0, V::TooLarge, ohms(991, 8), 9);
    row("1e12", "1e12", 0, V::TooLarge, ohms(1, 12), kNoUnit);
    row("huge exponent", "1e+999999999999999999", 0, V::TooLarge, ohms(1, 1000000000000), kNoUnit);
}

void TestTypedValue::read()
{
    QFETCH(std::string, text);
    QFETCH(int, shownUnit);
    QFETCH(TypedVerdict, verdict);
    QFETCH(ExactOhms, value);
    QFETCH(int, typedUnit);
    const TypedValue typed = readTypedValue(text, shownUnit);
    QCOMPARE(int(typed.verdict), int(verdict));
    QCOMPARE(shown(typed.ohms), shown(value));
    QCOMPARE(typed.typedUnit.value_or(kNoUnit), typedUnit);
}

void TestTypedValue::bands_data()
{
    QTest::addColumn<ExactOhms>("value");
    QTest::addColumn<QString>("bands");
    QTest::newRow("4.7k") << ohms(47, 2) << "472";
    QTest::newRow("1M") << ohms(1, 6) << "105";
    QTest::newRow("5 Om: black first") << ohms(5, 0) << "050";
    QTest::newRow("50 Om") << ohms(5, 1) << "500";
    QTest::newRow("10 Om") << ohms(1, 1) << "100";
    QTest::newRow("100 Om") << ohms(1, 2) << "101";
    QTest::newRow("0 Om") << ExactOhms() << "000";
    QTest::newRow("99G") << ohms(99, 9) << "999";
    QTest::newRow("10G") << ohms(1, 10) << "109";
    QTest::newRow("100G") << ohms(1, 11) << "none";
    QTest::newRow("4.75k") << ohms(475, 1) << "none";
    QTest::newRow("4.7 Om") << ohms(47, -1) << "none";
}

void TestTypedValue::bands()
{
    QFETCH(ExactOhms, value);
    QFETCH(QString, bands);
    QCOMPARE(shown(bandsFor(value)), bands);
}

void TestTypedValue::nearest_data()
{
    QTest::addColumn<ExactOhms>("value");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    QTest::newRow("4.75k") << ohms(475, 1) << "472"
                           << "482";
    QTest::newRow("4.7 Om") << ohms(47, -1) << "040"
                            << "050";
    QTest::newRow("123") << ohms(123, 0) << "121"
                         << "131";
    QTest::newRow("0.5: zero below") << ohms(5, -1) << "000"
                                     << "010";
    QTest::newRow("99.5: next decade") << ohms(995, -1) << "990"
                                       << "101";
    QTest::newRow("995: next decade") << ohms(995, 0) << "991"
                                      << "102";
    QTest::newRow("98.5G") << ohms(985, 8) << "989"
                           << "999";
    QTest::newRow("carried: itself") << ohms(47, 2) << "472"
                                     << "472";
    QTest::newRow("100G: nothing above") << ohms(1, 11) << "999"
                                         << "none";
    QTest::newRow("just above 99G") << ohms(990001, 5) << "999"
                                    << "none";
    QTest::newRow("tiny") << ohms(1, -40) << "000"
                          << "010";
}

void TestTypedValue::nearest()
{
    QFETCH(ExactOhms, value);
    QFETCH(QString, below);
    QFETCH(QString, above);
    const NearestBands nearest = nearestBands(value);
    QCOMPARE(shown(nearest.below), below);
    QCOMPARE(shown(nearest.above), above);
}

// What the window says when the bands cannot carry a typed value: why, and what they carry
// nearest, as the user would type it.
void TestTypedValue::refusal_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("shownUnit");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char* name, const char* text, int shownUnit, const char* refusal) {
        QTest::newRow(name) << std::string(text) << shownUnit << QString(refusal);
    };
    row("accepted", "4.7k", 0, "");
    row("three digits", "4.75k", 0, "Полосы несут две значащие цифры. Ближайшие: 4.7k или 4.8k");
    row("three digits in the unit shown", "123", 6,
        "Полосы несут две значащие цифры. Ближайшие: 120M или 130M");
    row("next decade", "995", 0, "Полосы несут две значащие цифры. Ближайшие: 990 Ом или 1k");
    row("fraction", "4.7 Ω", 3, "Полосы не несут долей ома. Ближайшие: 4 Ом или 5 Ом");
    row("below one", "0,5", 0, "Полосы не несут долей ома. Ближайшие: 0 Ом или 1 Ом");
    row("too large", "100G", 0, "Больше, чем несут полосы. Ближайшее: 99G");
    row("not a number", "4.7.1", 0, "Не число. Наберите, например, 4700, 4.7k, 4k7 или 470 Ом");
}

void TestTypedValue::refusal()
{
    QFETCH(std::string, text);
    QFETCH(int, shownUnit);
    QFETCH(QString, refusal);
    QCOMPARE(QString::fromStdString(refusalText(readTypedValue(text, shownUnit))), refusal);
}

void TestTypedValue::text_data()
{
    QTest::addColumn<ExactOhms>("value");
    QTest::addColumn<std::string>("text");
    QTest::newRow("470") << ohms(47, 1) << std::string("470");
    QTest::newRow("4.7k") << ohms(47, 2) << std::string("4.7k");
    QTest::newRow("1k") << ohms(1, 3) << std::string("1k");
    QTest::newRow("1.5M") << ohms(15, 5) << std::string("1.5M");
    QTest::newRow("10G") << ohms(1, 10) << std::string("10G");
    QTest::newRow("100G") << ohms(1, 11) << std::string("100G");
    QTest::newRow("1e12") << ohms(1, 12) << std::string("1000G");
    QTest::newRow("0") << ExactOhms() << std::string("0");
    QTest::newRow("5") << ohms(5, 0) << std::string("5");
    QTest::newRow("0.5") << ohms(5, -1) << std::string("0.5");
    QTest::newRow("4.75k") << ohms(475, 1) << std::string("4.75k");
    QTest::newRow("12.345k") << ohms(12345, 0) << std::string("12.345k");
    QTest::newRow("smallest plain") << ohms(1, -6) << std::string("0.000001");
    QTest::newRow("below plain") << ohms(47, -8) << std::string("4.7e-7");
    QTest::newRow("above plain") << ohms(1, 15) << std::string("1e15");
}

// The text, and that the reader reads it back as the same value (a text without a letter is in
// ohms).
void TestTypedValue::text()
{
    QFETCH(ExactOhms, value);
    QFETCH(std::string, text);
    QCOMPARE(QString::fromStdString(typedText(value)), QString::fromStdString(text));
    QCOMPARE(shown(readTypedValue(text, 0).ohms), shown(value));
}

// The value text the window shows for each band triple, in each unit, reads back as the value
// of the bands, and gives the same bands again (with one multiplier less when the first band is a
// black that a second digit can replace: 0, 5, ×10 is 5, 0, ×1).
void TestTypedValue::everyBandTripleReadsBackFromItsDecoding()
{
    for (const DisplayUnit& unit : kDisplayUnits) {
        for (std::int16_t first = 0; first <= 9; ++first) {
            for (std::int16_t second = 0; second <= 9; ++second) {
                for (std::int16_t multiplier = 0; multiplier <= 9; ++multiplier) {
                    BandState state;
                    state.LineColor = {0, first, second, multiplier, 11};
                    state.LimitDivisor = unit.divisor;
                    const std::string text = resistanceTexts(state).value;
                    const QString where = QString("%1 %2 %3 in %4, \"%5\": ")
                                              .arg(first)
                                              .arg(second)
                                              .arg(multiplier)
                                              .arg(unit.caption)
                                              .arg(QString::fromStdString(text));
                    const TypedValue typed = readTypedValue(text, unit.index);
                    QVERIFY2(typed.verdict == TypedVerdict::Accepted && !typed.typedUnit,
                             qPrintable(where + "not accepted as a plain number"));
                    const BandCodes bands{first, second, multiplier};
                    QVERIFY2(typed.ohms == ohmsOf(bands),
                             qPrintable(where + "read as " + shown(typed.ohms)));
                    BandCodes expected = bands;
                    if (first == 0 && second == 0)
                        expected.multiplier = 0;
                    else if (first == 0 && multiplier > 0)
                        expected = {second, 0, static_cast<std::int16_t>(multiplier - 1)};
                    QVERIFY2(bandsFor(typed.ohms) == expected,
                             qPrintable(where + "bands " + shown(bandsFor(typed.ohms))));
                    const TypedValue again = readTypedValue(typedText(typed.ohms), 0);
                    QVERIFY2(again.verdict == TypedVerdict::Accepted && again.ohms == typed.ohms,
                             qPrintable(where + "typed as " +
                                        QString::fromStdString(typedText(typed.ohms))));
                }
            }
        }
    }
}

void TestTypedValue::runTimeErrors_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<RunTimeError::Kind>("kind");
    using K = RunTimeError::Kind;
    QTest::newRow("not a digit") << Call([] { ExactOhms::fromDigits("4x", 0); })
                                 << K::SubscriptOutOfRange;
    QTest::newRow("exponent too large")
        << Call([] { ExactOhms(1, ExactOhms::kExponentLimit + 1); }) << K::Overflow;
    QTest::newRow("exponent too small")
        << Call([] { ExactOhms(1, -ExactOhms::kExponentLimit - 1); }) << K::Overflow;
    QTest::newRow("band code 10") << Call([] { ohmsOf({10, 0, 0}); }) << K::SubscriptOutOfRange;
    QTest::newRow("multiplier -1") << Call([] { ohmsOf({1, 0, -1}); }) << K::SubscriptOutOfRange;
}

void TestTypedValue::runTimeErrors()
{
    QFETCH(Call, call);
    QFETCH(RunTimeError::Kind, kind);
    QVERIFY_RAISES(kind, call());
}

QTEST_GUILESS_MAIN(TestTypedValue)
#include "test_typed_value.moc"
