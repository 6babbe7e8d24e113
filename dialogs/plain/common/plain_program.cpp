// The skeleton of the plain dialog programs.
#include "dialogs/plain/common/plain_program.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace dialogs::plain {
namespace {

// Each entry pairs a list of language codes with a file name, and runPlainProgram picks one
// through choose(language); the trailing name serves codes not listed, so here any code other than
// 0, 40, 36, 109 and 112 loads "en_messk.txt".
const common::LanguageTable kVBeltMessages(
    {{{0, 40}, "messkeil.txt"}, {{36}, "fr_messk.txt"}, {{109}, "es_messk.txt"}, {{112}, "se_messk.txt"}},
    "en_messk.txt");
// No entry lists 0 or 40, so those codes reach the trailing "messripp.txt"; code 112 takes an
// "sw_" file here where kVBeltMessages uses "se_".
const common::LanguageTable
    kRibbedMessages({{{30}, "en_messr.txt"}, {{36}, "fr_messr.txt"}, {{109}, "es_messr.txt"}, {{112}, "sw_messr.txt"}},
                    "messripp.txt");
// Codes 109 and 112 are not listed here, so they load "en_messk.txt" like any other unlisted code.
const common::LanguageTable kVSpecialMessages({{{0, 40}, "messkeil.txt"}, {{36}, "fr_messk.txt"}}, "en_messk.txt");
// Unlike kRibbedMessages, codes 0 and 40 are listed explicitly, which leaves the trailing name
// free to be the "en_" file.
const common::LanguageTable kRibSpecialMessages({{{0, 40}, "messripp.txt"},
                                                 {{30}, "en_messr.txt"},
                                                 {{36}, "fr_messr.txt"},
                                                 {{109}, "es_messr.txt"},
                                                 {{112}, "sw_messr.txt"}},
                                                "en_messr.txt");

using enum CountZero;
using enum TemplateRule;
using enum Registration;

// One row per program name, looked up by plainProgram. Only "speedrange" releases the exchange
// outside a host, only "tbprofile" and "c2grid" go on to show a dialog there, and only "c0grid"
// puts the language after the base name.
const std::array<PlainProgramRow, 12> kPrograms{{
    {"vwizard", "Keilassi", EndWithOne, A, "SW_", false, &kVBeltMessages, BeforeExchange},
    {"ribwizard", "Rippassi", EndWithOne, A, "SW_", false, &kRibbedMessages, BeforeExchange},
    {"vprofile", "KEILRIEMEN-PROFIL", EndWithOne, A, "SE_", false, nullptr, BeforeExchange},
    {"c2cond", "C2-BEDINGUNG", EndWithOne, A, "SW_", false, nullptr, BeforeExchange},
    {"c2condrib", "C2-BEDINGUNG", EndWithOne, A, "SW_", false, nullptr, BeforeExchange},
    {"vspecial", "Sonder", EndWithOne, A, "SE_", false, &kVSpecialMessages, BeforeExchange},
    {"ribspecial", "RippSond", EndWithOne, A, "SW_", false, &kRibSpecialMessages, BeforeExchange},
    {"speedrange", "ABorder", ReleaseAndEndWithOne, B, "SE_", false, nullptr, BeforeExchange},
    {"tbprofile", "RIEMEN-PROFIL", ShowDialog, B, "SW_", false, nullptr, BeforeExchange},
    {"c2grid", "C2-EINGABE", ShowDialog, A, "SW_", false, nullptr, AfterExchange},
    {"c2gridv", "C2-EINGABE", EndWithOne, A, "SW_", false, nullptr, AfterExchange},
    {"c0grid", "C0-EINGABE", EndWithOne, B, "SW_", true, nullptr, AfterExchange},
}};

// The language part of a name: "EN", "FR", "ES", the Swedish one, or empty for the base name.
std::string languagePart(const PlainProgramRow& row, int language) {
    // Codes 0 and 40 give an empty part, so ResourceNameForLanguage keeps the base name unchanged.
    switch (language) {
    case 0:
    case 40:
        return {};
    case 30:
        return "EN";
    case 36:
        return "FR";
    case 109:
        return "ES";
    case 112:
        // The prefix minus its last character: "SE_" gives "SE" and "SW_" gives "SW".
        return std::string(row.swedishPrefix, std::strlen(row.swedishPrefix) - 1);
    default:
        // Unlisted codes follow the row's rule: with rule A code 7 gives "EN"; with rule B it
        // gives "", which keeps the base name.
        return row.rule == A ? "EN" : "";
    }
}

} // namespace

// Linear search that returns the first row whose name equals `program`; the pointer refers into
// the static table, so it stays valid for the whole run.
const PlainProgramRow* plainProgram(std::string_view program) {
    for (const PlainProgramRow& row : kPrograms)
        if (program == row.program)
            return &row;
    return nullptr;
}

// Worked example: base "IDD_KEILASSI_00", code 36 and prefix style give "IDD_FR_KEILASSI_00"; the
// "c0grid" row gives "IDD_KEILASSI_00_FR"; a base "logo" without "IDD_" gives "FR_logo".
std::string ResourceNameForLanguage(std::string_view base, const PlainProgramRow& row, int language) {
    const std::string part = languagePart(row, language);
    if (part.empty())
        return std::string(base);
    if (row.languageSuffixes)
        return std::string(base) + "_" + part;
    constexpr std::string_view kIdd = "IDD_";
    // substr clamps its length, so a base shorter than "IDD_" just compares unequal.
    if (base.substr(0, kIdd.size()) == kIdd)
        return std::string(kIdd) + part + "_" + std::string(base.substr(kIdd.size()));
    return part + "_" + std::string(base);
}

std::optional<int> ExchangeSlots::find(std::string_view name, common::SlotChoice choice) const {
    // Wraps the span for the shared lookup and passes `choice` through; the callers use it to pick
    // the first or last of same-named slots.
    return common::findSlot(common::VariableSlots(slots_.data(), slots_.size()), name, choice);
}

bool ExchangeSlots::has(std::optional<int> index) const {
    // Every accessor below goes through this check. A name that find could not resolve, or an
    // index past the table, makes reads return their default and makes writes do nothing.
    return index && *index >= 0 && static_cast<size_t>(*index) < slots_.size();
}

double ExchangeSlots::value(std::optional<int> index, double otherwise) const {
    return has(index) ? slots_[static_cast<size_t>(*index)].Wert : otherwise;
}

int ExchangeSlots::status(std::optional<int> index) const {
    // Casting through unsigned char keeps a status byte above 127 positive, in the range 128 to
    // 255, instead of negative.
    return has(index) ? static_cast<unsigned char>(slots_[static_cast<size_t>(*index)].Status) : 0;
}

std::string ExchangeSlots::text(std::optional<int> index) const {
    if (!has(index))
        return {};
    const DLL6Variable& slot = slots_[static_cast<size_t>(*index)];
    // strnlen stops at the end of the field, so a Text filled with no terminator yields at most
    // sizeof Text characters.
    return std::string(slot.Text, strnlen(slot.Text, sizeof slot.Text));
}

void ExchangeSlots::StoreVarValue(std::optional<int> index, double value) {
    if (has(index))
        slots_[static_cast<size_t>(*index)].Wert = value;
}

void ExchangeSlots::StoreVarText(std::optional<int> index, std::string_view text) {
    if (!has(index))
        return;
    DLL6Variable& slot = slots_[static_cast<size_t>(*index)];
    // Leaves room for at least one NUL, so a text longer than the field keeps its first sizeof
    // Text - 1 characters.
    const size_t length = std::min(text.size(), sizeof slot.Text - 1);
    std::memcpy(slot.Text, text.data(), length);
    // Zeroing the rest of the field also clears the tail of a longer text written earlier.
    std::memset(slot.Text + length, 0, sizeof slot.Text - length);
}

void ExchangeSlots::setVar(std::optional<int> index, char status, double value, const char* text) {
    // Writes go through the writer by index, not into the span. The index is still checked against
    // the span, so with no host (an empty span) nothing is written.
    if (has(index))
        writer_.setVar(*index, status, value, text);
}

int runPlainProgram(const PlainProgramRow& row, const platform::ui::ProgramDialogs& dialogs,
                    const std::function<int(PlainRun&)>& body) {
    common::ExchangeSession exchange;
    common::ExchangeWriter writer;
    // A count of zero or less, or no table, means no host; everything below then works on an empty
    // span.
    const bool outsideHost = exchange.count() <= 0 || !exchange.table();
    if (outsideHost) {
        // EndWithOne leaves the exchange alone and ends with 1; ReleaseAndEndWithOne releases it
        // and ends with 1; ShowDialog falls through and runs the body without vars.
        switch (row.countZero) {
        case CountZero::EndWithOne:
            exchange.leaveUntouched();
            return 1;
        case CountZero::ReleaseAndEndWithOne:
            exchange.release();
            return 1;
        case CountZero::ShowDialog:
            break;
        }
    }
    std::span<DLL6Variable> span;
    if (!outsideHost)
        span = std::span<DLL6Variable>(exchange.table(),
                                       static_cast<size_t>(std::clamp(exchange.count(), 0, kVarxchMaxVariables)));
    ExchangeSlots vars(span, writer);
    // Outside a host nothing is read: the language is the form's own (0).
    const int language =
        outsideHost ? 0 : common::GetLanguageCode(exchange.table(), exchange.count(), common::LanguageVariant::Plain);

    common::MessageFile messages(common::kMessageTableLayout);
    if (row.messageFiles) {
        // With the error code, a failing current_path returns an empty path instead of throwing,
        // and the load sees that path.
        std::error_code ec;
        // A message file that fails to load ends the program with 1, before the templates are
        // loaded or the body runs.
        if (!common::loadMessageFileOrReport(messages, std::filesystem::current_path(ec),
                                             row.messageFiles->choose(language), language))
            return 1;
    }
    if (!platform::ui::loadProgramTemplatesOrReport(dialogs))
        return 1;

    // PlainRun holds references to this function's locals, so the body must not keep it past its
    // return.
    PlainRun run{exchange, vars, language, messages, row};
    const int result = body(run);
    // Inside a host the exchange is left as the body leaves it; outside a host it is left
    // untouched again after a ShowDialog body.
    if (outsideHost)
        exchange.leaveUntouched();
    return result;
}

} // namespace dialogs::plain
