// The series calculation.
#include "host/data/series_run.h"

#include "host/data/list_formula.h"
#include "host/data/table_files.h"
#include "host/model/calculation_services.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "platform/base/file_changes.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"

#include <cmath>
#include <fstream>

namespace host {
namespace {

// With this progress receiver nothing is shown, and Escape is never reported, so a run cannot be
// aborted.
class NoProgress final : public SeriesProgress {
public:
    void open(std::string_view) override {}
    void update(std::string_view) override {}
    bool escapePressed() override { return false; }
    void close() override {}
    void seriesFinished(ObjNr, int) override {}
    void seriesResultChosen(ObjNr, int) override {}
};

// The highest row a series bound can reach. SeriesBounds clamps larger or non-finite bounds to it.
constexpr int kMaxRow = 32000;

// Read through seriesInProgress and set only while StartSeries walks the variables.
bool inProgress = false;

// The flag is set on construction and cleared on destruction, so it is cleared on every way out of
// StartSeries, including an exception.
struct ProgressMark {
    ProgressMark() { inProgress = true; }
    ~ProgressMark() { inProgress = false; }
};

std::string textOf(const TableListContext& form, KlasseHandle k, ObjNr nr, std::string_view name) {
    std::string value;
    form.store.getText(k, nr, name, value);
    return value;
}
// Returns 0 when the field cannot be read.
std::int32_t intOf(const TableListContext& form, KlasseHandle k, ObjNr nr, std::string_view name) {
    std::int32_t value = 0;
    form.store.getInt(k, nr, name, value);
    return value;
}

// A variable's value for a bound or an operand: nothing when it is missing; 0 while its Status is not set.
struct NamedValue {
    ObjNr variable = 0;
    ObjNr record = 0;
    double value = 0.0;
    bool set = false;
};
// Finds the first Variable with this Kurz and its first VarWert. The value is read whatever the
// Status, so callers must check set before using it. With no variable, record stays 0 and set
// stays false.
NamedValue namedValue(const TableListContext& form, std::string_view kurz) {
    NamedValue named;
    named.variable = form.store.FindObjekt(form.tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    if (named.variable == 0)
        return named;
    named.record = form.store.FindObjekt(form.tables.VarWert, 0, "VarObj", FieldValue(named.variable));
    if (named.record == 0)
        return named;
    named.set = intOf(form, form.tables.VarWert, named.record, "Status") != 0;
    form.store.getDouble(form.tables.VarWert, named.record, "Wert", named.value);
    return named;
}

// A leading "-" negates the named value: "-LEN" with LEN set to 12 gives -12. An unset or unknown
// variable gives 0, which SeriesBounds turns into its default bound.
double boundFromVariable(const TableListContext& form, std::string text) {
    bool negate = false;
    if (!text.empty() && text.front() == '-') {
        negate = true;
        text.erase(0, 1);
    }
    const NamedValue named = namedValue(form, text);
    if (!named.set)
        return 0.0;
    return negate ? -named.value : named.value;
}

// Only a variable with VarTyp 4 and a list formula of code -6 runs as a series. formula is filled
// for the caller, which reads its kind and file.
bool seriesVariable(const TableListContext& form, ObjNr variable, std::optional<ListFormula>& formula) {
    if (intOf(form, form.tables.Variable, variable, "VarTyp") != 4)
        return false;
    formula = parseListFormula(textOf(form, form.tables.Variable, variable, "Formel"));
    return formula && formula->code == -6;
}

void showOperatingError(int id, const char* fallback, const std::string& name) {
    ShowError(platform::formatC(programText(id, fallback).c_str(), name.c_str()));
}

// One side of a condition: a number when the text is one, else a variable's value. Nothing stops the
// condition (a message was shown); a skipped condition has `skip` set.
struct Operand {
    double value = 0.0;
    bool skip = false;
    bool failed = false;
};
Operand operandOf(const TableListContext& form, const std::string& text) {
    // A text that parses as a number is taken as a number first, so it is never looked up as a
    // variable name.
    if (const auto number = platform::parseNumber(text))
        return {*number, false, false};
    const NamedValue named = namedValue(form, text);
    if (named.variable == 0) {
        showOperatingError(194, "Operating error.\nVariable %s not available!", text);
        return {0.0, false, true};
    }
    if (named.record == 0) {
        showOperatingError(195, "Operating error.\nValues for variable %s not available!", text);
        return {0.0, false, true};
    }
    // An unset variable skips the condition rather than failing it.
    return {named.value, !named.set, false};
}

bool appendTo(const std::filesystem::path& path, bool fresh, const std::string& text) {
    // A fresh write replaces the whole file atomically, while later writes append. Any failure
    // gives false.
    return (fresh ? platform::writeFileAtomically(path, text) : platform::appendToFile(path, text)).ok();
}

void recalculate() { FormularBerechnen(); }

// `CloseSeriesResultList` and `ReadFirstSeriesResult` after the last row.
void finishResultLists(const TableListContext& form, ObjNr variable, ObjNr record, ObjNr placement, bool& haveFirst) {
    // Only the first listing-form list is closed with "] store". Only the first counted list that
    // has lines puts its first line into the record and placement. haveFirst tells the caller
    // whether that happened.
    bool closed = false;
    haveFirst = false;
    for (const ObjNr condition : seriesConditions(form, variable)) {
        const auto list = conditionResultList(form, condition);
        if (!list)
            continue;
        if (list->number == 0 && !closed) {
            closed = true;
            if (!appendTo(list->path, false, "] store"))
                ShowError(programText(197, "File cannot be loaded!") + "\n" + list->file);
        } else if (list->number != 0 && !haveFirst) {
            const auto bytes = platform::readFileBytes(list->path);
            const auto lines = bytes ? readSeriesResultLines(bytes.value()) : std::vector<SeriesResultLine>{};
            if (!lines.empty()) {
                // The first line's value and text are stored, with "_" turned into blanks. Status
                // is left as the run set it.
                form.store.setDouble(form.tables.VarWert, record, "Wert", lines.front().value);
                form.store.setText(form.tables.Plazierung, placement, "Inhalt", UnderscoresToBlanks(lines.front().text));
                haveFirst = true;
            }
        }
    }
}

// The row loop both table forms share: values and texts of rows `lower` to `upper`, each computed with the
// wait box showing it; Escape stops the run. Returns false after an abort.
template <typename RowSource>
bool runRows(const TableListContext& form, SeriesState& state, ObjNr variable, ObjNr record, ObjNr placement,
             int lower, int upper, bool writeHits, RowSource&& nextRow) {
    SeriesProgress& progress = common::installed<SeriesProgress>();
    // written is emptied so that the first hit in each file during this run replaces the file and
    // later hits append.
    state.written.clear();
    state.writing = writeHits;
    progress.open("Berechnen");
    for (int counter = lower; counter <= upper; ++counter) {
        double value = 0.0;
        std::string text;
        // A row source returning false ends the loop early, but this counts as a finished run, not
        // an abort.
        if (!nextRow(counter, value, text))
            break;
        form.store.setDouble(form.tables.VarWert, record, "Wert", value);
        // Status 2 is nonzero, so namedValue reports this value as set.
        form.store.setInt(form.tables.VarWert, record, "Status", 2);
        if (placement != 0)
            form.store.setText(form.tables.Plazierung, placement, "Inhalt", text);
        progress.update("Berechnen: " + UnderscoresToBlanks(text));
        // Escape is checked before the recalculation, so the row just placed is not calculated.
        // The result files are deleted and all placements refreshed.
        if (progress.escapePressed()) {
            progress.close();
            state.writing = false;
            ClearSeriesResults(form, variable);
            common::showMessage(programText(276, "Calculation was aborted"));
            common::installed<PlacedValueDisplay>().AllePlazierungenAktualisieren();
            return false;
        }
        // The form is recalculated with the row's value before the conditions are tested, so they
        // see this row's results.
        recalculate();
        if (writeHits)
            WriteSeriesHits(form, state, variable, placement, record);
    }
    progress.close();
    state.writing = false;
    return true;
}

} // namespace

// Op codes 0 to 5 are >, >=, <, <=, == and !=. Any other code makes the comparison false.
bool comparisonHolds(double left, int op, double right) {
    switch (op) {
    case 0: return left > right;
    case 1: return left >= right;
    case 2: return left < right;
    case 3: return left <= right;
    case 4: return left == right;
    case 5: return left != right;
    default: return false;
    }
}

SeriesBoundsResult SeriesBounds(const TableListContext& form, ObjNr variable) {
    const int typ = intOf(form, form.tables.Variable, variable, "Typ");
    const std::string minimal = textOf(form, form.tables.Variable, variable, "Minimal");
    const std::string maximal = textOf(form, form.tables.Variable, variable, "Maximal");
    // Typ 1, 17 and 9 make Minimal a variable name; Typ 8, 10 and 9 make Maximal one. Otherwise
    // the text is read as a number.
    const bool lowerNamed = typ == 1 || typ == 17 || typ == 9;
    const bool upperNamed = typ == 8 || typ == 10 || typ == 9;
    const double lower = lowerNamed ? boundFromVariable(form, minimal) : platform::atofC(minimal);
    const double upper = upperNamed ? boundFromVariable(form, maximal) : platform::atofC(maximal);
    // Non-finite bounds, or bounds beyond ±32000, become 32000 when positive, else the default.
    // Others are truncated, and a result of 0 takes the default. So 2.7 gives 2, 40000 gives
    // 32000, and 0.4 gives the lower default 1.
    auto whole = [](double value, int zero) {
        if (!std::isfinite(value) || std::fabs(value) > kMaxRow)
            return value > 0 ? kMaxRow : zero;
        const int row = static_cast<int>(value);
        return row == 0 ? zero : row;
    };
    return {whole(lower, 1), whole(upper, kMaxRow)};
}

int WriteSeriesHits(const TableListContext& form, SeriesState& state, ObjNr variable, ObjNr placement, ObjNr record) {
    // Conditions are tested in store order. A missing tested variable, a missing value record or
    // an operand error stops with 0 after a message. Unset values skip the condition.
    for (const ObjNr condition : seriesConditions(form, variable)) {
        const std::string tested = textOf(form, form.tables.Bedingung, condition, "Var_1");
        const NamedValue left = namedValue(form, tested);
        if (left.variable == 0) {
            showOperatingError(194, "Operating error.\nVariable %s not available!", tested);
            return 0;
        }
        if (left.record == 0) {
            showOperatingError(195, "Operating error.\nValues for variable %s not available!", tested);
            return 0;
        }
        if (!left.set)
            continue;
        const int link = intOf(form, form.tables.Bedingung, condition, "Verknupfen");
        const Operand first = operandOf(form, textOf(form, form.tables.Bedingung, condition, "Formel_1"));
        if (first.failed)
            return 0;
        if (first.skip)
            continue;
        bool holds = comparisonHolds(left.value, intOf(form, form.tables.Bedingung, condition, "Op_1"), first.value);
        // A Verknupfen of 0 uses only the first comparison; 1 joins the second with and; any other
        // value joins it with or.
        if (link != 0) {
            const Operand second = operandOf(form, textOf(form, form.tables.Bedingung, condition, "Formel_2"));
            if (second.failed)
                return 0;
            if (second.skip)
                continue;
            const bool also =
                comparisonHolds(left.value, intOf(form, form.tables.Bedingung, condition, "Op_2"), second.value);
            holds = link == 1 ? holds && also : holds || also;
        }
        // Nothing is written unless state.writing is on; runRows clears it when its loop ends or
        // aborts.
        if (!holds || !state.writing)
            continue;
        const auto list = conditionResultList(form, condition);
        if (!list) {
            ShowError(programText(203, "File cannot be written!") + "\n" +
                      textOf(form, form.tables.Bedingung, condition, "Formel_3"));
            return 0;
        }
        const std::string placed = textOf(form, form.tables.Plazierung, placement, "Inhalt");
        double value = 0.0;
        form.store.getDouble(form.tables.VarWert, record, "Wert", value);
        // The first hit in a file during this run writes it fresh, replacing its earlier contents.
        const bool firstWrite = !state.written.contains(list->path);
        // In the listing form, the first write starts with an opening line, then each hit adds the
        // placed text in parentheses, such as "(Type A)". In the counted form, blanks become "_"
        // and the value is truncated, so "Type A" with 12.9 gives "Type_A   12".
        std::string line;
        if (list->number == 0)
            line = (firstWrite ? "/aKaldorList [\r\n" : "") + platform::formatC("(%s)\r\n", placed.c_str());
        else
            line = platform::formatC("%s   %d\r\n", BlanksToUnderscores(placed).c_str(), static_cast<int>(value));
        if (!appendTo(list->path, firstWrite, line)) {
            ShowError(programText(197, "File cannot be loaded!") + "\n" + list->file);
            return 0;
        }
        state.written.insert(list->path);
    }
    // Also returns 1 when no condition held or none exists.
    return 1;
}

// Each condition's result file is removed, and a failed removal is ignored. A condition whose file
// would lie outside the form directory is passed over.
void ClearSeriesResults(const TableListContext& form, ObjNr variable) {
    for (const ObjNr condition : seriesConditions(form, variable))
        if (const auto list = conditionResultList(form, condition)) {
            (void)platform::removeFile(list->path);
        }
}

int RunSeriesAscii(const TableListContext& form, SeriesState& state, const std::string& file, ObjNr variable,
                   ObjNr record, ObjNr placement, int lower, int upper) {
    const auto bytes = platform::readFileBytes(tableFilePath(form, file));
    if (!bytes) {
        ShowError(programText(197, "File cannot be loaded!"));
        return 0;
    }
    const auto lines = tableLines(bytes.value(), kVellumLineLength);
    // The second line of the file holds the column count, which must be a whole number from 1 to
    // 10.
    const auto count = lines.size() > 1 ? platform::parseNumber(lines[1]) : std::nullopt;
    if (!count || *count < 1 || *count > 10 || *count != std::floor(*count)) {
        ShowError(programText(270, "ANZ < 1 U. > 10"));
        return 0;
    }
    const std::size_t n = static_cast<std::size_t>(*count);
    const std::string kurz = textOf(form, form.tables.Variable, variable, "Kurz");
    std::optional<std::size_t> column;
    bool textColumn = false;
    // The lines after it hold one column each as "name type". The first whose name equals Kurz is
    // used, and a type containing T makes it a text column.
    for (std::size_t i = 0; i < n && 2 + i < lines.size(); ++i) {
        std::string_view line = lines[2 + i];
        const auto start = line.find_first_not_of(" \t");
        line = start == std::string_view::npos ? std::string_view() : line.substr(start);
        const auto end = line.find_first_of(" \t");
        const auto name = line.substr(0, end);
        const auto type = end == std::string_view::npos ? std::string_view() : line.substr(end);
        if (!column && name == kurz) {
            column = i;
            textColumn = type.find('T') != std::string_view::npos;
        }
    }
    if (!column) {
        ShowError(platform::formatC(programText(271, "Variable name '%s' is not included in table '%s'!").c_str(),
                                    kurz.c_str(), file.c_str()));
        return 0;
    }
    // The rows before the lower bound are skipped as rows: an empty line is no row here, as it is none below.
    std::size_t next = 2 + n;
    // With lower 3, two non-empty lines after the column lines are skipped, so the first row read
    // is the third.
    for (int skipped = 1; skipped < lower && next < lines.size(); ++next)
        if (lines[next].find_first_not_of(" \t") != std::string_view::npos)
            ++skipped;
    auto nextRow = [&](int counter, double& value, std::string& text) {
        // Blank lines are passed over. next points past the row taken, so each call continues
        // where the last one stopped.
        for (; next < lines.size(); ++next) {
            std::vector<std::string> cells;
            std::string_view rest = lines[next];
            while (!rest.empty()) {
                const auto start = rest.find_first_not_of(" \t");
                if (start == std::string_view::npos)
                    break;
                rest.remove_prefix(start);
                const auto end = rest.find_first_of(" \t");
                cells.emplace_back(rest.substr(0, end));
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
            }
            if (cells.empty())
                continue;
            ++next;
            // A row too short for the column, or a number-column cell that does not parse, ends
            // the run.
            if (cells.size() <= *column)
                return false;
            if (textColumn) {
                // A text column takes the row counter as its value and the cell as its text.
                value = counter;
                text = cells[*column];
                return true;
            }
            const auto number = platform::parseNumber(cells[*column]);
            if (!number)
                return false;
            value = *number;
            // A number column shows its value with %f: 2.5 becomes "2.500000".
            text = platform::formatC("%f", value);
            return true;
        }
        return false;
    };
    // Rows from this table write no hits, and no result lists are finished afterwards.
    const bool finished = runRows(form, state, variable, record, placement, lower, upper, false, nextRow);
    // All placements are refreshed whether the run finished or was aborted.
    common::installed<PlacedValueDisplay>().AllePlazierungenAktualisieren();
    return finished ? 1 : 0;
}

int RunSeries(const TableListContext& form, SeriesState& state, const std::string& file, ObjNr variable, ObjNr record,
              ObjNr placement, int lower, int upper) {
    const auto bytes = platform::readFileBytes(tableFilePath(form, file));
    if (!bytes) {
        ShowError(programText(197, "File cannot be loaded!"));
        return 0;
    }
    const VellumTable table = readVellumTable(bytes.value());
    const std::string kurz = textOf(form, form.tables.Variable, variable, "Kurz");
    const auto column = table.column(kurz);
    if (!column) {
        ShowError(platform::formatC(programText(271, "Variable name '%s' is not included in table '%s'!").c_str(),
                                    kurz.c_str(), file.c_str()));
        return 0;
    }
    // The first column shows the row's own text and takes the row number as its value.
    auto nextRow = [&](int counter, double& value, std::string& text) {
        // counter is 1-based: row 1 is table.rows[0]. A counter past the last row ends the run.
        const std::size_t row = static_cast<std::size_t>(counter - 1);
        if (row >= table.rows.size())
            return false;
        if (*column == 0) {
            value = counter;
            text = table.rows[row].cell;
        } else {
            // Table column 1 is numbers[0], since column 0 is the row's text cell.
            value = table.rows[row].numbers[*column - 1];
            text = platform::formatC("%f", value);
        }
        return true;
    };
    if (!runRows(form, state, variable, record, placement, lower, upper, true, nextRow))
        return 0;
    bool haveFirst = false;
    // After a completed run, the listing list is closed and the first counted line is put back
    // into the form.
    finishResultLists(form, variable, record, placement, haveFirst);
    // The progress receiver gets the line count of the variable's first list.
    if (haveFirst) {
        recalculate(); // with result writing off
        common::installed<SeriesProgress>().seriesFinished(variable, CountSeriesResultLines(form, variable));
    }
    return 1;
}

bool seriesInProgress() { return inProgress; }

void StartSeries(const TableListContext& form, SeriesState& state) {
    const ProgressMark mark;
    for (ObjNr variable = form.store.NextObjekt(form.tables.Variable, 0); variable != 0;
         variable = form.store.NextObjekt(form.tables.Variable, variable)) {
        std::optional<ListFormula> formula;
        // Variables that are not series variables, have no placement, or whose placement has no
        // value record are passed over.
        if (!seriesVariable(form, variable, formula))
            continue;
        const ObjNr placement = form.store.FindObjekt(form.tables.Plazierung, 0, "VarObj", FieldValue(variable));
        if (placement == 0)
            continue;
        const ObjNr record = intOf(form, form.tables.Plazierung, placement, "WertObj");
        if (record == 0)
            continue;
        const auto bounds = SeriesBounds(form, variable);
        // Old result files are deleted before each run, so WriteSeriesHits starts them afresh.
        ClearSeriesResults(form, variable);
        // A formula of any other kind runs nothing but still refreshes the placement.
        if (formula->kind == kAsciiTable)
            RunSeriesAscii(form, state, formula->file, variable, record, placement, bounds.lower, bounds.upper);
        else if (formula->kind == kVellumTable)
            RunSeries(form, state, formula->file, variable, record, placement, bounds.lower, bounds.upper);
        common::installed<PlacedValueDisplay>().PlazierObjAktuell(placement);
    }
}

// Returns the first series variable in store order that has a placement, or 0 when there is none.
ObjNr FindSeriesVariable(const TableListContext& form) {
    for (ObjNr variable = form.store.NextObjekt(form.tables.Variable, 0); variable != 0;
         variable = form.store.NextObjekt(form.tables.Variable, variable)) {
        std::optional<ListFormula> formula;
        if (seriesVariable(form, variable, formula) &&
            form.store.FindObjekt(form.tables.Plazierung, 0, "VarObj", FieldValue(variable)) != 0)
            return variable;
    }
    return 0;
}

} // namespace host

template <>
host::SeriesProgress& common::defaultImplementation<host::SeriesProgress>() {
    // A single static instance serves as the default progress receiver.
    static host::NoProgress progress;
    return progress;
}
