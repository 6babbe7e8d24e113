// Writes of the results tables' transfers into the exchange table.
#include "results/common/slot_transfer.h"

#include "common/int_conversion.h"
#include "results/common/results_names.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace results {

// A missing slot and a value that is not finite (NaN or infinity) both give nothing.
std::optional<double> SlotTransfer::readDouble(std::string_view name) const {
    const auto index = common::findSlot(slots_, name);
    if (!index || !std::isfinite(slots_[*index].Wert))
        return std::nullopt;
    return slots_[*index].Wert;
}

std::optional<int> SlotTransfer::readInt(std::string_view name) const {
    const auto index = common::findSlot(slots_, name);
    if (!index)
        return std::nullopt;
    // This is nothing when toInt rejects the stored value.
    return common::toInt(slots_[*index].Wert);
}

void SlotTransfer::number(std::string_view name, double value, common::SlotChoice choice) {
    // A value that is not finite is never written. It is listed as unwritten only when its slot
    // exists, so an absent name stays silent here as it does in write.
    if (!std::isfinite(value)) {
        if (has(name))
            unwritten_.emplace_back(name);
        return;
    }
    write(name, choice, 2, value, nullptr);
}

void SlotTransfer::text(std::string_view name, std::string_view text, common::SlotChoice choice) {
    // The copy provides the NUL-terminated string that write needs, which a string_view does not
    // guarantee.
    const std::string copy(text);
    write(name, choice, 2, 0, copy.c_str());
}

// Status 0 with a null text. noText differs only by passing an empty string.
void SlotTransfer::noValue(std::string_view name, common::SlotChoice choice) { write(name, choice, 0, 0, nullptr); }

void SlotTransfer::noText(std::string_view name, common::SlotChoice choice) { write(name, choice, 0, 0, ""); }

void SlotTransfer::write(std::string_view name, common::SlotChoice choice, char status, double value,
                         const char* text) {
    // A name with no slot for the given choice is skipped without record. Only a refused setVar is
    // added to unwritten_.
    const auto index = common::findSlot(slots_, name, choice);
    if (!index)
        return;
    if (!writer_.setVar(*index, status, value, text))
        unwritten_.emplace_back(name);
}

void writeDesignStatus(common::VariableSlots slots, common::VariableWriter& writer, bool designed) {
    // This writes status 2 with 1 or 0, so STATU is always a set number.
    common::writeSlot(slots, writer, kResultsNames("STATU"), 2, designed ? 1 : 0, nullptr);
}

std::optional<int> GetZgew(common::VariableSlots slots) {
    const auto index = common::findSlot(slots, kResultsNames("zgew"), common::SlotChoice::Last);
    // A missing slot gives 0. A present value that toInt rejects gives nothing. The last matching
    // slot is read.
    if (!index)
        return 0;
    return common::toInt(slots[*index].Wert);
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // The first vsnprintf only measures the text, and it uses up its va_list, so it works on a
    // copy.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One extra byte holds the terminator vsnprintf writes. It is removed afterwards. A length
        // of 0 or an error gives an empty string.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        text.resize(static_cast<size_t>(length));
    }
    va_end(arguments);
    return text;
}

std::string cutText(std::string text, size_t maxBytes) {
    // A text within maxBytes is returned unchanged.
    if (text.size() > maxBytes)
        text.resize(maxBytes);
    return text;
}

} // namespace results
