// Status files (*.STA).
#include "host/model/status_file.h"

#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"

namespace host {
namespace {

constexpr size_t kMaxLineBytes = 39;

// Skips leading blanks and tabs and stops at the next one: "  D1\tx" gives D1; a line of blanks
// only gives an empty word.
std::string firstWord(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    const size_t end = line.find_first_of(" \t", start);
    return std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

} // namespace

int StatusDateiLesen(CalculationContext& context, const std::filesystem::path& file) {
    platform::LineReader reader;
    if (!reader.open(file))
        return 0;
    // Refreshed once before the loop, ahead of every lookup by short name.
    context.form.refresh();
    int switched = 0;
    std::string line;
    // Line ends are removed by the reader, so a last line without one keeps its last character.
    while (reader.next(line, kMaxLineBytes, platform::LongLine::Drop)) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::string kurz = firstWord(line);
        if (kurz.empty())
            continue;
        const ObjNr variable = context.form.variableByShortName(kurz);
        if (variable == 0) {
            askUser(
                platform::formatC(programText(193, "Variable abbreviation %s is not available!").c_str(), kurz.c_str()),
                file.string(), common::MessageButtons::Ok);
            continue;
        }
        // The kind is read through the context, while the switch is written straight to the
        // store's Variable table.
        const int varTyp = context.varTyp(variable);
        // Each listed line toggles its variable, so a short name listed twice ends as it began
        // while the result is still 1.
        if (varTyp == var_typ::kUndefined || varTyp == var_typ::kInput) {
            context.store.setInt(context.tables.Variable, variable, "VarTyp", var_typ::kOutput);
            switched = 1;
        } else if (varTyp == var_typ::kOutput) {
            context.store.setInt(context.tables.Variable, variable, "VarTyp", var_typ::kUndefined);
            switched = 1;
        }
    }
    // Any single switch makes the result 1; a file of only comments, blanks and unknown names
    // gives 0.
    return switched;
}

} // namespace host
