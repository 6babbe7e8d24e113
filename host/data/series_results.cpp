// The result lists of series-result variables.
#include "host/data/series_results.h"

#include "host/data/series_run.h"
#include "host/data/table_files.h"
#include "host/data/table_input_dialogs.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

namespace host {
namespace {

// Returns empty when the field cannot be read, so callers treat a missing field like an empty one.
std::string textOf(const TableListContext& form, KlasseHandle k, ObjNr nr, std::string_view name) {
    std::string value;
    form.store.getText(k, nr, name, value);
    return value;
}

// Gives nothing only when the file cannot be read; a readable file with no parsable line gives an
// empty list.
std::optional<std::vector<SeriesResultLine>> linesOf(const SeriesResultList& list) {
    const auto bytes = platform::readFileBytes(list.path);
    if (!bytes)
        return std::nullopt;
    return readSeriesResultLines(bytes.value());
}

// FindObjekt from 0 gives the first VarWert of the variable, or 0 when it has none.
ObjNr firstValue(const TableListContext& form, ObjNr variable) {
    return form.store.FindObjekt(form.tables.VarWert, 0, "VarObj", FieldValue(variable));
}

ObjNr placementOf(const TableListContext& form, ObjNr record) {
    return form.store.FindObjekt(form.tables.Plazierung, 0, "WertObj", FieldValue(record));
}

} // namespace

std::vector<ObjNr> seriesConditions(const TableListContext& form, ObjNr variable) {
    const std::string kurz = textOf(form, form.tables.Variable, variable, "Kurz");
    std::vector<ObjNr> conditions;
    // An empty Kurz would match every condition with an empty Var_2, so it yields no conditions.
    if (kurz.empty())
        return conditions;
    // Each search resumes after the previous hit, collecting the matches in store order.
    for (ObjNr nr = form.store.FindObjekt(form.tables.Bedingung, 0, "Var_2", FieldValue(kurz)); nr != 0;
         nr = form.store.FindObjekt(form.tables.Bedingung, nr, "Var_2", FieldValue(kurz)))
        conditions.push_back(nr);
    return conditions;
}

std::optional<SeriesResultList> conditionResultList(const TableListContext& form, ObjNr condition) {
    const std::string formel = textOf(form, form.tables.Bedingung, condition, "Formel_3");
    std::string_view rest = formel;
    // A Formel_3 of "  res.txt 3" gives file "res.txt" and number 3. "res.txt" alone leaves number
    // 0, the listing form.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const auto blank = rest.find_first_of(" \t");
    SeriesResultList list;
    list.file = std::string(rest.substr(0, blank));
    if (list.file.empty())
        return std::nullopt;
    if (blank != std::string_view::npos)
        list.number = platform::atoiC(rest.substr(blank));
    // A path still relative after resolving is joined to the form directory before the containment
    // check.
    list.path = platform::resolveForWrite(list.file, form.formDirectory);
    if (list.path.is_relative())
        list.path = form.formDirectory / list.path;
    if (!platform::isInsideDirectory(list.path, form.formDirectory))
        return std::nullopt; // the series writes and deletes this file: it stays inside the form directory
    return list;
}

std::optional<SeriesResultList> seriesResultList(const TableListContext& form, ObjNr variable) {
    const auto conditions = seriesConditions(form, variable);
    if (conditions.empty())
        return std::nullopt;
    return conditionResultList(form, conditions.front());
}

std::vector<SeriesResultLine> readSeriesResultLines(std::string_view text) {
    std::vector<SeriesResultLine> lines;
    // Each line is one word and a number: "Type_A   12" gives text "Type_A" and value 12. A blank
    // line, or a line with no number after its word, ends the list, so later lines are never read.
    for (const auto line : tableLines(text, 255)) {
        std::string_view rest = line;
        const auto start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        rest.remove_prefix(start);
        const auto end = rest.find_first_of(" \t");
        const auto number = platform::parseNumberPrefix(end == std::string_view::npos ? "" : rest.substr(end));
        if (!number)
            break;
        lines.push_back({std::string(rest.substr(0, end)), number->value});
    }
    return lines;
}

int ShowSeriesResult(const TableListContext& form, ObjNr variable, int line) {
    const auto list = seriesResultList(form, variable);
    // line is 1-based. A line of 0 or less, or one past the last parsed line, gives 0.
    if (!list || line < 1)
        return 0;
    const auto lines = linesOf(*list);
    if (!lines || static_cast<std::size_t>(line) > lines->size())
        return 0;
    const ObjNr record = firstValue(form, variable);
    const ObjNr placement = record != 0 ? placementOf(form, record) : 0;
    // Both the value record and its placement must exist; nothing is written when either is
    // missing.
    if (record == 0 || placement == 0)
        return 0;
    const auto& chosen = (*lines)[line - 1];
    form.store.setDouble(form.tables.VarWert, record, "Wert", chosen.value);
    // Stored text uses "_" for blanks, so "Type_A" is shown as "Type A".
    form.store.setText(form.tables.Plazierung, placement, "Inhalt", UnderscoresToBlanks(chosen.text));
    return 1;
}

int CountSeriesResultLines(const TableListContext& form, ObjNr variable) {
    const auto list = seriesResultList(form, variable);
    if (!list)
        return 0;
    const auto bytes = platform::readFileBytes(list->path);
    if (!bytes)
        return 0;
    // Every line the file splits into is counted, without parsing. The count can therefore exceed
    // the lines readSeriesResultLines keeps when a line without a number stops that parse.
    return static_cast<int>(tableLines(bytes.value(), std::string_view::npos).size());
}

int FindSeriesResultPosition(const TableListContext& form, ObjNr variable) {
    const auto list = seriesResultList(form, variable);
    const ObjNr record = firstValue(form, variable);
    const ObjNr placement = record != 0 ? placementOf(form, record) : 0;
    if (!list || placement == 0)
        return 0;
    const auto lines = linesOf(*list);
    if (!lines)
        return 0;
    // The placed text is compared in stored form: "Type A" becomes "Type_A" before the search.
    const std::string placed = BlanksToUnderscores(textOf(form, form.tables.Plazierung, placement, "Inhalt"));
    for (std::size_t i = 0; i < lines->size(); ++i)
        if ((*lines)[i].text == placed)
            return static_cast<int>(i) + 1;
    return 0;
}

int ChooseSeriesResult(const TableListContext& form, ObjNr placement, ObjNr variable, ObjNr valueRecord) {
    const auto list = seriesResultList(form, variable);
    if (!list) {
        ShowError(programText(269, "No result was found!"));
        return 0;
    }
    // A listing-form list (number 0) ends here without a dialog or message.
    if (list->number == 0)
        return 0;
    const auto lines = linesOf(*list);
    if (!lines) {
        ShowError(platform::formatC(programText(275, "File: %s cannot be loaded!").c_str(), list->file.c_str()));
        return 0;
    }
    double current = 0.0;
    form.store.getDouble(form.tables.VarWert, valueRecord, "Wert", current);
    const std::string placed = placement != 0 ? textOf(form, form.tables.Plazierung, placement, "Inhalt") : "";
    TableChoiceRequest request;
    request.caption = textOf(form, form.tables.Variable, variable, "Name");
    request.help = variableHelpText(form, variable);
    request.preset = placed;
    request.seriesResults = true;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto& line = (*lines)[i];
        // Each entry pads the text to 50 characters, then adds the value with %g, so 12.0 shows as
        // 12.
        request.entries.push_back(platform::formatC("%-50s %g", line.text.c_str(), line.value));
        // Only the first matching line is preselected. Later lines are tested only while selected
        // is still negative, and a match needs both the current value and the placed text.
        if (request.selected < 0 && line.value == current && UnderscoresToBlanks(line.text) == placed)
            request.selected = static_cast<int>(i);
    }
    TableChoice choice;
    // A cancelled dialog, or an entry outside the parsed lines, changes nothing.
    if (common::installed<TableInputDialogs>().chooseTableRow(request, choice) == 0 || choice.entry < 0 ||
        static_cast<std::size_t>(choice.entry) >= lines->size())
        return 0;
    const auto& chosen = (*lines)[choice.entry];
    if (placement != 0)
        form.store.setText(form.tables.Plazierung, placement, "Inhalt", UnderscoresToBlanks(chosen.text));
    form.store.setDouble(form.tables.VarWert, valueRecord, "Wert", chosen.value);
    // The progress receiver is told the 1-based line, the same numbering ShowSeriesResult uses.
    common::installed<SeriesProgress>().seriesResultChosen(variable, choice.entry + 1);
    return 1;
}

} // namespace host
