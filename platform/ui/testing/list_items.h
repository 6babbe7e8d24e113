// Every item of a list or combo box, in list order: what a dialog test compares a list with.
#pragma once

#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::ui::testing {

// The texts of the items of control `id`; a count or item that cannot be read fails the test and ends the list
// there.
inline std::vector<std::string> listItems(const Dialog& dialog, int id) {
    std::vector<std::string> items;
    const auto count = dialog.count(id);
    if (!count) {
        ADD_FAILURE() << "items of control " << id << ": " << count.error();
        return items;
    }
    for (int index = 0; index < *count; ++index) {
        auto text = dialog.itemText(id, index);
        if (!text) {
            ADD_FAILURE() << "item " << index << " of control " << id << ": " << text.error();
            break;
        }
        items.push_back(std::move(text).value());
    }
    return items;
}

} // namespace platform::ui::testing
