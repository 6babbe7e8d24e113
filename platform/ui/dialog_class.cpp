// Dialog classes and the exchange and validation of their fields.
#include "platform/ui/dialog_class.h"

#include "platform/base/numbers.h"
#include "platform/ui/message_box.h"

namespace platform::ui {
namespace {

// Replaces only the first "%1" and then the first "%2"; a prompt without them comes back
// unchanged. Example: "between %1 and %2" with "1" and "10" gives "between 1 and 10", and a
// missing second argument leaves "%2" replaced by nothing.
std::string withArguments(std::string prompt, const std::string& first, const std::string& second = {}) {
    if (auto at = prompt.find("%1"); at != std::string::npos)
        prompt.replace(at, 2, first);
    if (auto at = prompt.find("%2"); at != std::string::npos)
        prompt.replace(at, 2, second);
    return prompt;
}

// Strips spaces and tabs at both ends only, so "  42\t" gives "42"; a text of blanks alone, or an
// empty one, gives an empty string.
std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

} // namespace

DataExchangePrompts DataExchangePrompts::german() {
    DataExchangePrompts p;
    p.enterInteger = "Geben Sie bitte eine ganze Zahl ein.";
    p.enterNumber = "Geben Sie bitte eine Zahl ein.";
    p.integerBetween = "Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.";
    p.numberBetween = "Geben Sie bitte eine Zahl zwischen %1 und %2 ein.";
    p.maxCharacters = "Geben Sie bitte nicht mehr als %1 Zeichen ein.";
    p.unstorableCharacter = "Dieses Feld kann das Zeichen %1 (Zeichen %2 des Textes) nicht aufnehmen: nur "
                            "westeurop\xe4ische Buchstaben und Zeichen werden gespeichert. Bitte ersetzen Sie es.";
    return p;
}

DataExchange::DataExchange(Dialog& dialog, bool saving, const DataExchangePrompts& prompts)
    : dialog_(dialog), saving_(saving), prompts_(prompts) {}

// failed_ is set first, so every later call of this exchange returns at once. The message box uses
// its default caption when the prompts have none, and the refused control gets the focus so the
// user can correct it at once.
void DataExchange::fail(int id, const std::string& prompt) {
    failed_ = true;
    messageBox(&dialog_, prompt,
               prompts_.caption.empty() ? std::nullopt : std::optional<std::string_view>(prompts_.caption),
               MessageButtons::Ok, MessageIcon::Warning);
    dialog_.setFocus(id).logIfFailed();
    // A drop-down list has no text to select: the focus shows the field.
    if (dialog_.hasEditField(id))
        dialog_.setEditSelection(id, 0, -1).logIfFailed();
}

// Loading writes the field as decimal digits. Saving keeps the field unchanged unless the whole
// trimmed text is an integer.
void DataExchange::text(int id, int& value) {
    if (failed_)
        return;
    if (!saving_) {
        dialog_.setText(id, std::to_string(value)).logIfFailed();
        return;
    }
    auto shown = dialog_.text(id);
    // A control whose text cannot be read yields no number and is refused like a wrong entry.
    auto number = shown ? parseNumber(trimmed(*shown)) : std::nullopt;
    // "2.5" fails the integral test. "3.0" and "1e3" pass it but are refused for their '.' or
    // exponent letter, so only plain digits are accepted: " 17 " becomes 17.
    if (!number || *number != static_cast<double>(static_cast<int>(*number)) ||
        trimmed(*shown).find_first_of(".eE") != std::string::npos) {
        fail(id, prompts_.enterInteger);
        return;
    }
    value = static_cast<int>(*number);
}

void DataExchange::text(int id, double& value) {
    if (failed_)
        return;
    if (!saving_) {
        dialog_.setText(id, formatC("%.15g", value)).logIfFailed();
        return;
    }
    auto shown = dialog_.text(id);
    // The text is not trimmed here; it goes through withDecimalPoint before parsing, and anything
    // that does not parse is refused with the number prompt.
    auto number = shown ? parseNumber(withDecimalPoint(*shown)) : std::nullopt;
    if (!number) {
        fail(id, prompts_.enterNumber);
        return;
    }
    value = *number;
}

// A maxCharacters of 0 or less means no limit, both for the edit's limit set on loading and for
// the check made on saving.
void DataExchange::text(int id, std::string& value, int maxCharacters) {
    if (failed_)
        return;
    if (!saving_) {
        dialog_.setText(id, value).logIfFailed();
        if (maxCharacters > 0)
            dialog_.setTextLimit(id, maxCharacters).logIfFailed();
        return;
    }
    // A character the field cannot hold would be stored as "?": the value is refused instead.
    if (const auto unstorable = dialog_.unstorableCharacter(id)) {
        fail(id, withArguments(prompts_.unstorableCharacter, unstorable->name(), std::to_string(unstorable->position)));
        return;
    }
    auto shown = dialog_.text(id);
    // A text that cannot be read leaves the field unchanged without counting as a refusal.
    if (!shown)
        return;
    // The length is the size of the returned string, not a count of shown characters. Example: a
    // limit of 5 refuses "abcdef" with "no more than 5 characters".
    if (maxCharacters > 0 && static_cast<int>(shown->size()) > maxCharacters) {
        fail(id, withArguments(prompts_.maxCharacters, std::to_string(maxCharacters)));
        return;
    }
    value = *shown;
}

void DataExchange::check(int id, bool& value) {
    if (failed_)
        return;
    if (!saving_) {
        dialog_.setCheck(id, value).logIfFailed();
        return;
    }
    // A failed read of the check state leaves the field as it was.
    if (auto checked = dialog_.isChecked(id))
        value = *checked;
}

// The group is looked up from its first button in both directions; when firstId is not a radio
// button, nothing is exchanged and nothing is refused.
void DataExchange::radio(int firstId, int& index) {
    if (failed_)
        return;
    auto group = dialog_.radioGroup(firstId);
    if (!group)
        return;
    if (!saving_) {
        // Only the button at position index is checked. An index of -1, or any index outside the
        // group, unchecks every button.
        for (size_t i = 0; i < group->size(); ++i)
            dialog_.setCheck((*group)[i], static_cast<int>(i) == index).logIfFailed();
        return;
    }
    index = -1;
    // When several buttons are checked, the last one in the group wins.
    for (size_t i = 0; i < group->size(); ++i)
        if (auto checked = dialog_.isChecked((*group)[i]); checked && *checked)
            index = static_cast<int>(i);
}

// Only checks on saving, and is skipped after a refused text() because failed_ is already set. It
// therefore tests the value that text() has just stored.
void DataExchange::range(int id, int value, int minimum, int maximum) {
    if (failed_ || !saving_)
        return;
    if (value < minimum || value > maximum)
        fail(id, withArguments(prompts_.integerBetween, std::to_string(minimum), std::to_string(maximum)));
}

void DataExchange::range(int id, double value, double minimum, double maximum) {
    if (failed_ || !saving_)
        return;
    if (value < minimum || value > maximum)
        fail(id, withArguments(prompts_.numberBetween, formatC("%.15g", minimum), formatC("%.15g", maximum)));
}

DialogClass::DialogClass(std::string templateName, const TemplateRegistry* registry)
    : dialog_(std::move(templateName), this, registry) {}

// Detaches this object from the dialog so the dialog makes no more calls into it while it is being
// destroyed.
DialogClass::~DialogClass() { dialog_.setProcedure(nullptr); }

Result<int> DialogClass::doModal(const Window* owner) { return dialog_.runModal(owner); }
Status DialogClass::create(const Window* owner) { return dialog_.createModeless(owner); }

// Each call builds a new exchange, so a refusal in an earlier call does not block this one.
bool DialogClass::updateData(bool saveAndValidate) {
    DataExchange exchange(dialog_, saveAndValidate, prompts_);
    doDataExchange(exchange);
    return !exchange.failed();
}

void DialogClass::endDialog(int result) { dialog_.end(result); }

void DialogClass::onInitDialog() { updateData(false); }

// When a value is refused, the dialog stays open with the refusing control focused.
void DialogClass::onOK() {
    if (updateData(true))
        endDialog(IDOK);
}

void DialogClass::onCancel() { endDialog(IDCANCEL); }

void DialogClass::init(Dialog&) { onInitDialog(); }

// Only a Clicked notification of IDOK or IDCANCEL is taken as OK or Cancel. Any other notification
// of those ids goes to onCommand with the rest.
void DialogClass::command(Dialog&, int id, Notification code) {
    if (id == IDOK && code == Notification::Clicked)
        onOK();
    else if (id == IDCANCEL && code == Notification::Clicked)
        onCancel();
    else
        onCommand(id, code);
}

void DialogClass::paint(Dialog&, canvas::Canvas& canvas) { onPaint(canvas); }
void DialogClass::systemCommand(Dialog&, int id) { onSysCommand(id); }
void DialogClass::drawItem(Dialog&, const DrawItem& item) { onDrawItem(item); }

} // namespace platform::ui
