// The trace files of the calculation.
#include "host/model/calculation_trace.h"

#include "platform/base/numbers.h"
#include "platform/base/text_mode_file.h"

namespace host {

void writeTrace(const CalculationContext& context, TraceFile file, std::string_view text, bool fresh) {
    // The enum value becomes the file suffix; for example, TraceFile::Dependants (3) writes
    // "vorx.$$3" in the trace directory.
    const std::string name = "vorx.$$" + std::to_string(static_cast<int>(file));
    platform::TextModeFile out;
    const auto mode = fresh ? platform::TextModeFile::Mode::Truncate : platform::TextModeFile::Mode::Append;
    // A file that cannot be opened is skipped silently, and the calculation goes on without that
    // trace.
    if (!out.open(context.settings.traceDirectory / name, mode))
        return;
    out.write(text);
    out.close();
}

void traceList(const CalculationContext& context, std::string_view heading, const Berechnungsliste& list) {
    std::string text(heading);
    text += "\n";
    int position = 0;
    for (const ListEntry& entry : list) {
        // Entries with variable 0 are skipped without using up a number, so the printed positions
        // stay consecutive.
        if (entry.variable == 0)
            continue;
        text += platform::formatC("%d. VarN:%s. Obj:%ld.\n", position++,
                                  context.textOf(context.tables.Variable, entry.variable, "Kurz").c_str(),
                                  static_cast<long>(entry.variable));
    }
    // The file is appended rather than started fresh, so successive lists pile up in one trace
    // file.
    writeTrace(context, TraceFile::Dependants, text);
}

} // namespace host
