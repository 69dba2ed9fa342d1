// SPDX-License-Identifier: MIT
#include "display_check.h"
#include "frm_general.h"
#include "handler_guard.h"
#include "resistor_application.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    DisplayCheck displayCheck;
    ResistorApplication app(argc, argv);
    displayCheck.passed();

    std::unique_ptr<FrmGeneral> window;
    // Creating and loading the main window run inside the event loop and the handler guard, so
    // that an error in them is reported like any other.
    QTimer::singleShot(0, &app, HandlerGuard::guarded([&window] {
                           window = std::make_unique<FrmGeneral>();
                           window->loadAndShow();
                       }));
    const int exitCode = app.exec();
    window.reset();
    // Qt 6.4's Wayland platform can hang for ever while it shuts down (its event thread waits on
    // a read of the display that the closing main thread never makes), leaving the program alive
    // with no window. Nothing is left to save once the windows are gone, so on Wayland the
    // program leaves without that shut-down.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
