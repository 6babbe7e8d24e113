// The one Qt application object of a test executable, made on first use.
#pragma once

#include <QApplication>

#include "platform/base/numbers.h"

namespace platform::ui::testing {

inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        platform::useCNumericLocale();
        return a;
    }();
    return *app;
}

} // namespace platform::ui::testing
