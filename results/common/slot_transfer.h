// Reading inputs from and writing results into the exchange table by short name, for the results tables'
// transfers: a variable the form does not have is neither read nor written, and what could not be written is
// kept by name.
#pragma once

#include "common/exchange_access.h"
#include "common/message_file.h"

#include <filesystem>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace results {

class SlotTransfer {
public:
    SlotTransfer(common::VariableSlots variables, common::VariableWriter& writer)
        : slots_(variables), writer_(writer) {}

    bool has(std::string_view name) const { return common::findSlot(slots_, name).has_value(); }
    // The slot's value; nothing when the form has no such variable or the value is not finite.
    std::optional<double> readDouble(std::string_view name) const;
    // The slot's value truncated toward zero; nothing when missing, not finite or beyond the range of int.
    std::optional<int> readInt(std::string_view name) const;

    // A number with status 2 (a value that is not finite is not written and is noted).
    void number(std::string_view name, double value, common::SlotChoice choice = common::SlotChoice::First);
    // A text with status 2 and value 0.
    void text(std::string_view name, std::string_view text, common::SlotChoice choice = common::SlotChoice::First);
    // Status 0 and value 0: the variable holds no result.
    void noValue(std::string_view name, common::SlotChoice choice = common::SlotChoice::First);
    // Status 0, value 0 and an empty text.
    void noText(std::string_view name, common::SlotChoice choice = common::SlotChoice::First);

    // Variables that exist in the form but could not be written, in the order met.
    const std::vector<std::string>& unwritten() const { return unwritten_; }

private:
    void write(std::string_view name, common::SlotChoice choice, char status, double value, const char* text);

    common::VariableSlots slots_;
    common::VariableWriter& writer_;
    std::vector<std::string> unwritten_;
};

// Where a transfer reads and writes: the exchange's slots and a writer, the language and messages of the run,
// and the directory of FORMULAR\vorspann.txt.
struct TransferTarget {
    common::VariableSlots variables;
    common::VariableWriter& writer;
    int languageCode;
    const common::MessageFile& messages;
    std::filesystem::path directory;
};

// The form's design status `STATU`, status 2: 1 once a transfer gave the form a drive of its inputs, 0 when the
// drive it shows is no design of them. A run that writes neither leaves the form's status to the host.
void writeDesignStatus(common::VariableSlots slots, common::VariableWriter& writer, bool designed);

// The index of the solution chosen in an earlier run, as the form keeps it in `zgew` (the last slot of that
// name): 0 when the form has none; nothing when its value is not a number an int can hold.
std::optional<int> GetZgew(common::VariableSlots slots);

// printf into a growable text (C locale formats only: the programs set LC_NUMERIC to "C").
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text cut after `maxBytes` bytes.
std::string cutText(std::string text, size_t maxBytes);

} // namespace results
