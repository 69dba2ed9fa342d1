// SPDX-License-Identifier: MIT
#pragma once

// "This call raises that run-time error", for the model's tests.

#include "run_time_error.h"

#include <QString>

#include <exception>
#include <functional>

// What `call` did instead of raising the run-time error `kind`: an empty text when it raised
// exactly that error, else what happened (nothing raised, another kind, another exception).
inline QString raisedInstead(RunTimeError::Kind kind, const std::function<void()>& call)
{
    try {
        call();
    } catch (const RunTimeError& error) {
        if (error.kind() == kind)
            return {};
        return QStringLiteral("raised run-time error %1 instead of %2")
            .arg(int(error.kind()))
            .arg(int(kind));
    } catch (const std::exception& other) {
        return QStringLiteral("raised \"%1\" instead of run-time error %2")
            .arg(QString::fromLocal8Bit(other.what()))
            .arg(int(kind));
    }
    return QStringLiteral("raised no error, expected run-time error %1").arg(int(kind));
}

// Fails the test function unless `expression` raises the run-time error `kind`.
#define QVERIFY_RAISES(kind, expression)                                                           \
    do {                                                                                           \
        const QString instead = raisedInstead(kind, [&] { (void)(expression); });                  \
        QVERIFY2(instead.isEmpty(), qPrintable(instead));                                          \
    } while (false)
