// The dialogs a list variable opens: the row choice of an input table (`TAB_EINGABE`, `TAB_FREI_EINGABE`)
// and the value input (`D_EINGABE`). The shell installs them; by default they are cancelled.
#pragma once

#include "common/installable.h"

#include <string>
#include <vector>

namespace host {

struct TableChoiceRequest {
    std::string caption;              // the variable's Name
    std::string help;                 // the variable's help text; empty for none
    std::vector<std::string> entries; // "%-50s %lg" lines in table order
    int selected = -1;                // the entry shown first; -1 shows `preset` instead
    std::string preset;               // the placement's text
    bool freeText = false;            // an editable combo box: a text not in the list may be typed
    bool seriesResults = false;       // the lines of a series result list (ERG_TAB_EINGABE)
};

struct TableChoice {
    int entry = -1;   // the entry chosen; -1 for a typed text
    std::string text; // the combo box's text
};

struct ValueInputRequest {
    std::string prompt; // "Name :"
    std::string help;
    double value = 0.0;
};

class TableInputDialogs {
public:
    virtual ~TableInputDialogs() = default;
    // 1 after OK with `choice` filled, 0 after Cancel.
    virtual int chooseTableRow(const TableChoiceRequest& request, TableChoice& choice) = 0;
    // `D_EINGABE`: 1 after OK with `value` set, 0 after Cancel.
    virtual int inputValue(const ValueInputRequest& request, double& value) = 0;
};

} // namespace host

template <>
host::TableInputDialogs& common::defaultImplementation<host::TableInputDialogs>();
