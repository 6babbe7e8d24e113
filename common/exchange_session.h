// A program's hold on the exchange table: released on every way out unless handed on.
#pragma once

#include "common/exchange_access.h"

namespace common {

// Opens the exchange (KALDOR_Init_DLL6) and ends it (KALDOR_DLL6_Done) when it goes out of scope, unless
// the exchange was handed on to a program that ends it itself, or there was nothing to end.
class ExchangeSession {
public:
    ExchangeSession();
    ~ExchangeSession();
    ExchangeSession(const ExchangeSession&) = delete;
    ExchangeSession& operator=(const ExchangeSession&) = delete;

    DLL6Variable* table() const { return table_; }
    int count() const { return count_; }
    // The variable slots (the slot SD_01 after them excluded).
    VariableSlots variables() const;

    // The results table now carries the exchange and ends it.
    void handOn() { open_ = false; }
    // Ends without any further call on the exchange (a program started without a form).
    void leaveUntouched() { open_ = false; }
    // Ends the exchange now (once).
    void release();

private:
    DLL6Variable* table_ = nullptr;
    int count_ = 0;
    bool open_ = true;
};

// Writes through the library's KALDOR_DLL6_SetVar.
class ExchangeWriter : public VariableWriter {
public:
    int setVar(int index, char status, double value, const char* text) override;
};

} // namespace common
