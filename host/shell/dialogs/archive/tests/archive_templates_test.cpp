// The archive's dialog templates as shipped: no control lies over another, so every field and button can be read
// and clicked.
#include "platform/base/text_file.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/template_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using platform::ui::ControlKind;
using platform::ui::ControlTemplate;

// A closed combo box is one line high; its template height includes the dropped-down list.
constexpr int kClosedComboHeight = 13;

int shownHeight(const ControlTemplate& c) {
    return c.kind == ControlKind::ComboBox ? std::min(c.height, kClosedComboHeight) : c.height;
}

bool overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + shownHeight(b) && b.y < a.y + shownHeight(a);
}

std::string describe(const ControlTemplate& c) {
    return "control " + std::to_string(c.id) + " \"" + c.text + "\" at " + std::to_string(c.x) + "," +
           std::to_string(c.y);
}

TEST(ArchiveTemplates, NoControlLiesOverAnother) {
    const auto text = platform::readFileBytes(std::filesystem::path(SUITE_BUILD_DIR) / "host_archive.dlg");
    ASSERT_TRUE(text) << text.error();
    const auto entries = platform::ui::parseTemplateFile(*text);
    ASSERT_TRUE(entries) << entries.error();
    for (const auto& entry : *entries) {
        const auto& controls = entry.tmpl.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlTemplate& a = controls[i];
                const ControlTemplate& b = controls[j];
                // A group box frames the controls inside it.
                if (a.kind == ControlKind::GroupBox || b.kind == ControlKind::GroupBox)
                    continue;
                EXPECT_FALSE(overlap(a, b)) << entry.layout << ": " << describe(a) << " and " << describe(b);
            }
        }
    }
}

} // namespace
