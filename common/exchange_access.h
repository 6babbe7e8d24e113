// Reading names and writing slots of the exchange table: slots read in place, writes through a writer.
#pragma once

#include "platform/varxch/varxch.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace common {

// The count variable slots of the table (the slot SD_01 after them is not part of the span).
using VariableSlots = std::span<const DLL6Variable>;

// Short name of a slot as a text (at most 15 bytes, never past the field).
std::string_view shortName(const DLL6Variable& slot);

// Which slot counts when a form has several slots of one name.
enum class SlotChoice { First, Last };

// Index of the slot whose short name is exactly `name`; nothing when the table has none (never slot 0 in
// its place).
std::optional<int> findSlot(VariableSlots slots, std::string_view name, SlotChoice choice = SlotChoice::First);

// Writes a slot of the exchange table. The program uses the library's KALDOR_DLL6_SetVar; tests and
// tables held in memory use the in-place writer.
class VariableWriter {
public:
    virtual ~VariableWriter() = default;
    // text nullptr leaves the slot's text as it is. Returns 0 when the index is refused.
    virtual int setVar(int index, char status, double value, const char* text) = 0;
};

// Writes into a table of slots in memory as the library does.
class InPlaceWriter : public VariableWriter {
public:
    explicit InPlaceWriter(std::span<DLL6Variable> slots) : slots_(slots) {}
    int setVar(int index, char status, double value, const char* text) override;

private:
    std::span<DLL6Variable> slots_;
};

// Writes the slot named `name` (the first or last of that name). Returns false, and writes nothing, when the
// table has no such slot or the writer refuses it.
bool writeSlot(VariableSlots slots, VariableWriter& writer, std::string_view name, char status, double value,
               const char* text, SlotChoice choice = SlotChoice::First);

// Writes every slot whose short name is one of `names`. A value that is not finite is never written.
void writeNamed(VariableSlots slots, VariableWriter& writer, std::initializer_list<const char*> names, char status,
                double value, const char* text);
void writeNamed(VariableSlots slots, VariableWriter& writer, std::span<const char* const> names, char status,
                double value, const char* text);

} // namespace common
