// The results dialog on tbtable's own templates: its placement is centred but, unlike the other tables', not
// topmost.
#include "results/tbtable/tbtable.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/template_registry.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <optional>

namespace tbtable {
namespace {

class OneLineList : public results::ResultsList {
public:
    std::vector<std::string> loadLines(platform::ui::Dialog&) override { return {" 1 T10       1030"}; }
    std::vector<std::string> resultHeader() const override { return {}; }
    bool pricesEnabled() const override { return true; }
    bool rewriteResultFile(const std::vector<std::string>&) override { return true; }
    void transferSolution(int) override {}
};

TEST(TimingResultsDialog, IsNotTopmost) {
    platform::ui::testing::testApplication();
    ASSERT_TRUE(platform::ui::loadProgramTemplates(programDialogs(), SUITE_BUILD_DIR));
    OneLineList list;
    std::optional<bool> topmost;
    platform::ui::ScriptedDriver driver;
    driver.onDialog("ANZEIG_MELDUNG", [&](platform::ui::DialogDriver& d) {
        topmost = d.dialog().isTopmost();
        EXPECT_TRUE(d.click(platform::ui::IDCANCEL));
    });
    results::ResultsDialogProcedure procedure(dialogLayout(), list);
    platform::ui::Dialog dialog("ANZEIG_MELDUNG", &procedure);
    const auto result = dialog.runModal();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(topmost, false);
}

} // namespace
} // namespace tbtable
