// SPDX-License-Identifier: MIT
#include "band_state.h"
#include "colour_code.h"
#include "exact_ohms_values.h"
#include "raises.h"
#include "resistance_texts.h"
#include "run_time_error.h"
#include "standard_series.h"

#include <QtTest>

#include <cstdint>

Q_DECLARE_METATYPE(ExactOhms)
Q_DECLARE_METATYPE(Series)
Q_DECLARE_METATYPE(SeriesFit)

class TestStandardSeries : public QObject
{
    Q_OBJECT

private slots:
    void membership_data();
    void membership();
    void nearest_data();
    void nearest();
    void bandState_data();
    void bandState();
    void digitBandOutOfRange_data();
    void digitBandOutOfRange();
};

// IEC 60063, typed here from the standard.
void TestStandardSeries::membership_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("E24") << Series::E24
                         << QList<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    QTest::newRow("E12") << Series::E12
                         << QList<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
}

// Every two-digit mantissa, in decades from 1 Ω to 10 GΩ, is in the series exactly when the
// standard lists it.
void TestStandardSeries::membership()
{
    QFETCH(Series, series);
    QFETCH(QList<int>, values);
    QCOMPARE(QString(seriesName(series)), QString(QTest::currentDataTag()));
    for (std::int64_t decade = -1; decade <= 9; ++decade) {
        for (int mantissa = 10; mantissa <= 99; ++mantissa) {
            const SeriesCheck check =
                checkSeries(series, ohms(static_cast<std::uint64_t>(mantissa), decade));
            const SeriesFit expected =
                values.contains(mantissa) ? SeriesFit::InSeries : SeriesFit::NotInSeries;
            QVERIFY2(check.fit == expected,
                     qPrintable(QString("%1 × 10^%2").arg(mantissa).arg(decade)));
        }
    }
}

void TestStandardSeries::nearest_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<ExactOhms>("value");
    QTest::addColumn<SeriesFit>("fit");
    QTest::addColumn<ExactOhms>("below");
    QTest::addColumn<ExactOhms>("above");
    const auto in = [](const char* name, Series series, ExactOhms value) {
        QTest::newRow(name) << series << value << SeriesFit::InSeries << ExactOhms() << ExactOhms();
    };
    const auto out = [](const char* name, Series series, ExactOhms value, ExactOhms below,
                        ExactOhms above) {
        QTest::newRow(name) << series << value << SeriesFit::NotInSeries << below << above;
    };
    using S = Series;
    out("6.5k E24", S::E24, ohms(65, 2), ohms(62, 2), ohms(68, 2));
    out("6.5k E12", S::E12, ohms(65, 2), ohms(56, 2), ohms(68, 2));
    out("95 E24: next decade", S::E24, ohms(95, 0), ohms(91, 0), ohms(1, 2));
    out("95 E12: next decade", S::E12, ohms(95, 0), ohms(82, 0), ohms(1, 2));
    out("10.5 E24", S::E24, ohms(105, -1), ohms(10, 0), ohms(11, 0));
    out("11 E12", S::E12, ohms(11, 0), ohms(10, 0), ohms(12, 0));
    out("5 Om is 5.0, mantissa 50", S::E24, ohms(5, 0), ohms(47, -1), ohms(51, -1));
    out("4.75k: between 47 and 48", S::E24, ohms(475, 1), ohms(47, 2), ohms(51, 2));
    out("99G", S::E24, ohms(99, 9), ohms(91, 9), ohms(1, 11));
    out("5.1k E12", S::E12, ohms(51, 2), ohms(47, 2), ohms(56, 2));
    in("4.7k E24", S::E24, ohms(47, 2));
    in("4.7k E12", S::E12, ohms(47, 2));
    in("1 Om is 1.0", S::E12, ohms(1, 0));
    in("91 E24", S::E24, ohms(91, 0));
    QTest::newRow("0 Om") << S::E24 << ExactOhms() << SeriesFit::NoSeries << ExactOhms()
                          << ExactOhms();
}

void TestStandardSeries::nearest()
{
    QFETCH(Series, series);
    QFETCH(ExactOhms, value);
    QFETCH(SeriesFit, fit);
    QFETCH(ExactOhms, below);
    QFETCH(ExactOhms, above);
    const SeriesCheck check = checkSeries(series, value);
    QCOMPARE(int(check.series), int(series));
    QCOMPARE(int(check.fit), int(fit));
    QCOMPARE(shown(check.below), shown(below));
    QCOMPARE(shown(check.above), shown(above));
}

void TestStandardSeries::bandState_data()
{
    QTest::addColumn<QList<int>>("codes"); // LineColor(1..4), then the divisor if not 1000
    QTest::addColumn<QString>("series");
    QTest::addColumn<SeriesFit>("fit");
    QTest::addColumn<ExactOhms>("below");
    QTest::addColumn<ExactOhms>("above");
    QTest::addColumn<QString>("note"); // what the window says of it, in the unit shown
    const ExactOhms none;
    using F = SeriesFit;
    const QString check = "; проверьте цвета полос";
    QTest::newRow("6.5k gold") << QList<int>{6, 5, 2, kGold} << "E24" << F::NotInSeries
                               << ohms(62, 2) << ohms(68, 2)
                               << "не из ряда E24: ближайшие 6.2 и 6.8 kOm" + check;
    QTest::newRow("6.5k silver") << QList<int>{6, 5, 2, kSilver} << "E12" << F::NotInSeries
                                 << ohms(56, 2) << ohms(68, 2)
                                 << "не из ряда E12: ближайшие 5.6 и 6.8 kOm" + check;
    QTest::newRow("6.3M in mOm") << QList<int>{6, 3, 5, kGold, 1000000} << "E24" << F::NotInSeries
                                 << ohms(62, 5) << ohms(68, 5)
                                 << "не из ряда E24: ближайшие 6.2 и 6.8 mOm" + check;
    QTest::newRow("6.2M silver in Om")
        << QList<int>{6, 2, 5, kSilver, 1} << "E12" << F::NotInSeries << ohms(56, 5) << ohms(68, 5)
        << "не из ряда E12: ближайшие 5600000 и 6800000 Om" + check;
    QTest::newRow("black, green: 5 Om")
        << QList<int>{0, 5, 0, kGold} << "E24" << F::NotInSeries << ohms(47, -1) << ohms(51, -1)
        << "не из ряда E24: ближайшие 0.0047 и 0.0051 kOm" + check;
    QTest::newRow("95G gold") << QList<int>{9, 5, 9, kGold} << "E24" << F::NotInSeries
                              << ohms(91, 9) << ohms(1, 11)
                              << "не из ряда E24: ближайшие 91000000 и 100000000 kOm" + check;
    QTest::newRow("4.7k silver") << QList<int>{4, 7, 2, kSilver} << "E12" << F::InSeries << none
                                 << none << "ряд E12";
    QTest::newRow("initial, in mOm")
        << QList<int>{6, 2, 5, kGold, 1000000} << "E24" << F::InSeries << none << none << "ряд E24";
    QTest::newRow("black, black") << QList<int>{0, 0, 5, kGold} << "E24" << F::NoSeries << none
                                  << none << "";
    QTest::newRow("other tolerance code: E24, as ±5%")
        << QList<int>{1, 1, 0, 3} << "E24" << F::InSeries << none << none << "ряд E24";
    QTest::newRow("negative tolerance code")
        << QList<int>{1, 1, 0, -1} << "E24" << F::InSeries << none << none << "ряд E24";
    QTest::newRow("any multiplier code")
        << QList<int>{6, 5, -2, kGold} << "E24" << F::NotInSeries << ohms(62, -2) << ohms(68, -2)
        << "не из ряда E24: ближайшие 0.00062 и 0.00068 kOm" + check;
    QTest::newRow("other divisor: nothing said")
        << QList<int>{6, 5, 2, kGold, 10} << "E24" << F::NotInSeries << ohms(62, 2) << ohms(68, 2)
        << "";
}

void TestStandardSeries::bandState()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, series);
    QFETCH(SeriesFit, fit);
    QFETCH(ExactOhms, below);
    QFETCH(ExactOhms, above);
    QFETCH(QString, note);
    BandState state;
    state.setInitial();
    for (int band = 1; band <= 4; ++band)
        state.LineColor[static_cast<std::size_t>(band)] =
            static_cast<std::int16_t>(codes[band - 1]);
    if (codes.size() > 4)
        state.LimitDivisor = codes[4];
    const SeriesCheck check = checkSeries(state);
    QCOMPARE(QString(seriesName(check.series)), series);
    QCOMPARE(int(check.fit), int(fit));
    QCOMPARE(shown(check.below), shown(below));
    QCOMPARE(shown(check.above), shown(above));
    const SeriesNote said = seriesNote(state);
    QCOMPARE(QString::fromStdString(said.text), note);
    QCOMPARE(said.outOfSeries, note.startsWith("не из"));
}

void TestStandardSeries::digitBandOutOfRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("first 10") << 10 << 0;
    QTest::newRow("first -1") << -1 << 0;
    QTest::newRow("second 10") << 1 << 10;
    QTest::newRow("second -32768") << 1 << -32768;
}

void TestStandardSeries::digitBandOutOfRange()
{
    QFETCH(int, first);
    QFETCH(int, second);
    BandState state;
    state.setInitial();
    state.LineColor[1] = static_cast<std::int16_t>(first);
    state.LineColor[2] = static_cast<std::int16_t>(second);
    QVERIFY_RAISES(RunTimeError::Kind::SubscriptOutOfRange, checkSeries(state));
    // The window's note judges no such state, and raises nothing.
    QCOMPARE(QString::fromStdString(seriesNote(state).text), QString());
}

QTEST_GUILESS_MAIN(TestStandardSeries)
#include "test_standard_series.moc"
