// The skeleton the framework dialog programs share: the form's variables read into a data object and written
// back, the language and the template chosen by language or command line.
#pragma once

#include "common/exchange_access.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs::framework {

// Languages of the programs: 0 German, 1 English, 2 French, 3 Swedish, 4 Spanish.
enum Sprache { kDeutsch = 0, kEnglisch = 1, kFranzoesisch = 2, kSchwedisch = 3, kSpanisch = 4 };

// The language of a form's code (the value of SD_01): 30 English, 36 French, 112 Swedish, 109 Spanish, any
// other code German.
int SprachIndex(int languageCode);
// The language code of a SprachIndex, for texts shared with the other programs (German outside 0 to 4).
int languageCodeOf(int sprachIndex);

// The template of a dialog for a language: 102 German to 106 Spanish.
inline constexpr int kFirstTemplate = 102;
inline int templateForLanguage(int sprachIndex) { return kFirstTemplate + sprachIndex; }

// The template chosen by a command line compared exactly with "DE", "EN", "FR", "SW", "ES"; nothing for any
// other text.
std::optional<int> SprachDialogWaehlen(std::string_view commandLine);

// One variable as the read step found it. No index when the form does not hold it: then nothing else is set
// and nothing is written back.
struct FormVariable {
    std::optional<int> index;
    double value = 0.0;
    int status = 0;
    std::string text;

    bool present() const { return index.has_value(); }
    // The value truncated toward zero; `otherwise` when absent or no int.
    int intValue(int otherwise = 0) const;
};

// The form's table as a data object holds it: the slots and the way its writes go.
class FormData {
public:
    FormData(std::span<DLL6Variable> vars, int languageCode, common::VariableWriter& writer)
        : vars_(vars), languageCode_(languageCode), writer_(&writer) {}

    // The count: 0 when the program was not started by a form.
    int count() const { return static_cast<int>(vars_.size()); }
    int languageCode() const { return languageCode_; }
    common::VariableSlots slots() const { return {vars_.data(), vars_.size()}; }
    // The slots for a program that writes value, status and text in place (the host reads them back as it reads
    // writes through KALDOR_DLL6_SetVar).
    std::span<DLL6Variable> vars() const { return vars_; }

    // The first slot of the name, or the last.
    FormVariable read(std::string_view name, common::SlotChoice choice = common::SlotChoice::First) const;
    // The run of `length` slots starting at the first slot of the name, bounded by the count: elements past the
    // last form variable are not read (the vector is shorter), never SD_01 or beyond.
    std::vector<double> readRun(std::string_view name, int length) const;

    // Every slot of the name with the given status and value (status 2: set; 0 with value 0: cleared), and
    // the text unless it is nullptr.
    void write(std::string_view name, char status, double value, const char* text = nullptr);
    // The run of slots from the first slot of the name, bounded by the count and by `values`.
    void writeRun(std::string_view name, char status, std::span<const double> values);
    // The slot a read step found; nothing when the form does not hold it.
    void writeAt(std::optional<int> index, char status, double value, const char* text = nullptr);

private:
    std::span<DLL6Variable> vars_;
    int languageCode_ = 0;
    common::VariableWriter* writer_;
};

} // namespace dialogs::framework
