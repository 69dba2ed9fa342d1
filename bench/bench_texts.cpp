// SPDX-License-Identifier: MIT
// Time of one computation of the two display texts for a band state, over every state the
// window can reach, repeated, alone and with the standard-value note that a change computes
// too; prints the median of several rounds in nanoseconds, and their ratio.
#include "band_state.h"
#include "colour_code.h"
#include "resistance_texts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main()
{
    std::vector<BandState> states;
    for (std::int16_t first = 0; first <= 9; ++first)
        for (std::int16_t second = 0; second <= 9; ++second)
            for (std::int16_t multiplier = 0; multiplier <= 9; ++multiplier)
                for (const DisplayUnit& unit : kDisplayUnits) {
                    BandState state;
                    state.LineColor = {0, first, second, multiplier, kGold};
                    state.LimitDivisor = unit.divisor;
                    states.push_back(state);
                }

    constexpr int kRounds = 15;
    constexpr int kRepeats = 20;
    std::size_t checksum = 0; // keeps the work from being optimised away
    // The median, min and max time per state of `work` over all states, in rounds.
    const auto time = [&](const char* what, auto work) {
        std::vector<double> nanoseconds;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int repeat = 0; repeat < kRepeats; ++repeat)
                for (const BandState& state : states)
                    checksum += work(state);
            const std::chrono::duration<double, std::nano> elapsed =
                std::chrono::steady_clock::now() - start;
            nanoseconds.push_back(elapsed.count() /
                                  (kRepeats * static_cast<double>(states.size())));
        }
        std::sort(nanoseconds.begin(), nanoseconds.end());
        const double median = nanoseconds[nanoseconds.size() / 2];
        std::printf("%s: min %.0f ns, median %.0f ns, max %.0f ns per state "
                    "(%zu states x %d, %d rounds; checksum %zu)\n",
                    what, nanoseconds.front(), median, nanoseconds.back(), states.size(), kRepeats,
                    kRounds, checksum);
        return median;
    };
    const double texts = time("two-text computation", [](const BandState& state) {
        const ResistanceTexts texts = resistanceTexts(state);
        return texts.value.size() + texts.unitAndTolerance.size();
    });
    // All a change computes for the value labels: the texts and the standard-value note.
    const double withNote = time("texts and series note", [](const BandState& state) {
        const ResistanceTexts texts = resistanceTexts(state);
        return texts.value.size() + texts.unitAndTolerance.size() + seriesNote(state).text.size();
    });
    std::printf("texts and series note / texts alone: %.2fx\n", withNote / texts);
    return 0;
}
