// The debug output of the design searches: lines into debug.log and, where wanted, message boxes.
#pragma once

#include "platform/base/text_mode_file.h"

#include <string_view>

namespace engines {

class DesignTrace {
public:
    DesignTrace() = default;
    // Active when `debug` is set; lines go to `debugLog` when it is open.
    DesignTrace(bool debug, platform::TextModeFile* debugLog) : debug_(debug), debugLog_(debugLog) {}

    bool active() const { return debug_; }
    // Writes the text and a line break into debug.log (debug mode only).
    void line(std::string_view text) const;
    // line() of a printf text in the C locale, formatted only when it is written.
    void printLine(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // Shows the text in a message box (debug mode only).
    void box(std::string_view text) const;
    // Both.
    void lineAndBox(std::string_view text) const;

private:
    bool debug_ = false;
    platform::TextModeFile* debugLog_ = nullptr;
};

} // namespace engines
