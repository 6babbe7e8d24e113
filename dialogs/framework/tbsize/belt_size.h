// TBSIZE: the width or the length of a timing belt for the design (no input, minimal, maximal or exact), typed
// or picked from the catalogue's belts of the one selected section.
#pragma once

#include "dialog_ids/102.h"
#include "dialogs/framework/common/form_data.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tbsize {

inline constexpr int kSections = 36;
inline constexpr int kMaxWidthRows = 10;
inline constexpr int kMaxLengthRows = 110;
inline constexpr const char* kCatalogueDataSource = "ZERVOLAN_ZAHNRIEMEN32";

// The control ids of the dialog (its template 102 and its language variants).
namespace control = dialog_ids::dialog_102;

enum class Mode { Width, Length };

// The mode of the command line's first six characters: "Breite" width, "Laenge" length; nothing for any other
// word (a shorter command line included).
std::optional<Mode> ParseModeArgument(std::string_view modeWord);
// The message that refuses a command line without a mode word.
std::string refusalMessage(std::string_view commandLine);

struct SectionEntry {
    const char* key; // the belt table is "Riemen_" + key
    int code;
    int family; // 2 and 3: inch sections, listed with their article text
};
const std::array<SectionEntry, kSections>& sectionTable();

struct BeltSizeData {
    double rbval = 0, lfix = 0;
    int rbtab = 0, LwOpt = 0, debug = 0;
    std::array<int, kSections> flags{};
    int selectedCount = 0;
    std::optional<int> selected; // the position of the one selected section
    bool editingMode = false;    // BEARB has status 1
};
// The last slot of each name; riemt's run from its first slot, bounded by the form. 0 when the form holds no
// variables.
int ReadFormVariables(const dialogs::framework::FormData& form, BeltSizeData& data);

// The message that refuses an STD section (positions 30 to 33); nothing for the others.
std::optional<std::string> refusedSection(int position);

std::string widthQuery(const SectionEntry& section);
std::string lengthQuery(const SectionEntry& section);

struct Row {
    double value = 0;
    std::string text; // one blank outside the families 2 and 3
};
// The line of a row in the list.
std::string lineText(Mode mode, int family, const Row& row);
// Adds a row unless the list would show the same line twice or is full; false when full.
bool keepRow(std::vector<Row>& rows, Mode mode, int family, Row row);

// The kind of input of a radio button.
int kindOfButton(int id);
// The word written with a kind: the English one in an English dialog, else the German one; one blank for 0,
// "Option" outside 0 to 3.
std::string kindWord(int kind, int sprachIndex);

// rbval and rbtab (width) or lfix and LwOpt (length), every slot of each name; the value's text stays.
void WriteFormVariables(dialogs::framework::FormData& form, Mode mode, double value, int kind, int sprachIndex);

// Caption of the dialog.
std::string caption(Mode mode, int sprachIndex);

// The rows of the catalogue for the section, shown and limited as the list shows them. Catalogue faults show
// their messages and give no rows; a damaged catalogue is named as one, in the language of `languageCode`.
// `debug`: the query is shown before it runs.
std::vector<Row> QueryRows(Mode mode, const SectionEntry& section, int debug, int languageCode);

} // namespace tbsize
