// A small exchange table held in memory for the engine tests.
#pragma once

#include "common/exchange_access.h"

#include <cstring>
#include <string>
#include <vector>

namespace common::testing {

class TestTable {
public:
    // Adds a variable; returns its slot index.
    int add(const std::string& name, double value, char status = 2, const std::string& text = "") {
        DLL6Variable slot{};
        name.copy(slot.Kurz, sizeof slot.Kurz - 1); // the rest of the field stays zero
        slot.Status = status;
        slot.Wert = value;
        text.copy(slot.Text, sizeof slot.Text - 1);
        slots_.push_back(slot);
        return static_cast<int>(slots_.size()) - 1;
    }
    VariableSlots slots() const { return slots_; }
    DLL6Variable& operator[](int index) { return slots_[static_cast<size_t>(index)]; }
    InPlaceWriter writer() { return InPlaceWriter(slots_); }

private:
    std::vector<DLL6Variable> slots_;
};

} // namespace common::testing
