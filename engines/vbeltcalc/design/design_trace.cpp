// The debug output of the design searches.
#include "engines/vbeltcalc/design/design_trace.h"

#include "common/message_sink.h"
#include "platform/base/numbers.h"

#include <cstdarg>

namespace engines {

// Writes only when debug mode is on and a log file was given, so a default-constructed trace stays
// silent.
void DesignTrace::line(std::string_view text) const {
    if (!debug_ || debugLog_ == nullptr)
        return;
    debugLog_->write(text);
    debugLog_->write("\n");
}

void DesignTrace::printLine(const char* format, ...) const {
    // Checked before va_start so the text is only formatted when it will be written.
    if (!debug_ || debugLog_ == nullptr)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = platform::vformatC(format, args);
    va_end(args);
    line(text);
}

void DesignTrace::box(std::string_view text) const {
    // Boxes need only debug mode, not an open debug log.
    if (debug_)
        common::showMessage(text);
}

void DesignTrace::lineAndBox(std::string_view text) const {
    box(text);
    line(text);
}

} // namespace engines
