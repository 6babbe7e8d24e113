// The Qt application the drawing benchmarks need, made once, offscreen unless a platform is set.
#pragma once

#include <QGuiApplication>

#include <cstdlib>

namespace bench_support {

inline void ensureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

} // namespace bench_support
