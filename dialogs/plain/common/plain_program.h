// The skeleton every plain dialog program runs: open the exchange, learn the language, load the message file and
// the templates, show the dialogs, write and release. How the programs differ in it is one row of data each.
#pragma once

#include "common/exchange_session.h"
#include "common/language.h"
#include "common/message_file.h"
#include "platform/ui/template_file.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dialogs::plain {

// How a resource name follows the language: rule A takes English for any unlisted code, rule B German.
enum class TemplateRule { A, B };

// What a program does when it was started outside a host (count 0).
enum class CountZero {
    EndWithOne,           // ends with 1, shows nothing
    ShowDialog,           // shows its dialog anyway (and writes nothing: there are no vars)
    ReleaseAndEndWithOne, // releases the exchange, ends with 1
};

// When the window class is registered: before or after the exchange is opened.
enum class Registration { BeforeExchange, AfterExchange };

// One program's row of the skeleton's differences.
struct PlainProgramRow {
    const char* program;
    const char* className;
    CountZero countZero;
    TemplateRule rule;
    const char* swedishPrefix;                 // "SW_" or "SE_"
    bool languageSuffixes;                     // "_EN", "_FR", ... after the base name instead of prefixes
    const common::LanguageTable* messageFiles; // nullptr: the program has no message file
    Registration registration;
};

// The row of a program of the subsystem; nullptr for a name that is none of them.
const PlainProgramRow* plainProgram(std::string_view program);

// The name of a template, bitmap or file for the language. A base name starting "IDD_" takes its prefix after
// "IDD_" ("IDD_EN_KEILASSI_00").
std::string ResourceNameForLanguage(std::string_view base, const PlainProgramRow& row, int language);

// The vars of the exchange table as a program reads and writes them. A name the table lacks gives no index, and
// every read or write of no index does nothing.
class ExchangeSlots {
public:
    ExchangeSlots(std::span<DLL6Variable> vars, common::VariableWriter& writer) : slots_(vars), writer_(writer) {}

    std::optional<int> find(std::string_view name, common::SlotChoice choice) const;
    bool has(std::optional<int> index) const;
    double value(std::optional<int> index, double otherwise = 0.0) const;
    int status(std::optional<int> index) const;
    std::string text(std::optional<int> index) const;

    // In place: the value, the status and text unchanged.
    void StoreVarValue(std::optional<int> index, double value);
    // In place: the text (cut to the field), status and value unchanged.
    void StoreVarText(std::optional<int> index, std::string_view text);
    // Through KALDOR_DLL6_SetVar: status, value and, when given, the text.
    void setVar(std::optional<int> index, char status, double value, const char* text = nullptr);

    std::span<DLL6Variable> vars() const { return slots_; }

private:
    std::span<DLL6Variable> slots_;
    common::VariableWriter& writer_;
};

// What a program's body is given by the skeleton.
struct PlainRun {
    common::ExchangeSession& exchange;
    ExchangeSlots& vars;
    int language;
    const common::MessageFile& messages;
    const PlainProgramRow& row;
};

// Runs the skeleton around `body`, whose result is the program's exit code. The exchange is released on every
// way out (a missing message file or template file included) unless the body hands it on.
int runPlainProgram(const PlainProgramRow& row, const platform::ui::ProgramDialogs& dialogs,
                    const std::function<int(PlainRun&)>& body);

} // namespace dialogs::plain
