// The project forms as built against what the programs' numbers mean (the quantity tables beside their exchange
// names): every number a program gives or takes on a form carries that quantity in its name and that unit, the
// unit of the form's unit system where the program's unit follows the drive's sections, and is placed under a
// label made from its name (or beside the program's own name of it), so that a label and its value cannot
// disagree. The variables table says the same.
#include "tests/built_form.h"
#include "tests/exchange_name_lists.h"
#include "tests/variables_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The unit a form gives a value whose unit follows the drive's sections: the text of its units variable.
constexpr const char* kUnitOfTheUnitSystem = "{einhe}";

// The quantity each program named for a variable gives it; the programs that give it none are left out.
std::vector<std::pair<std::string, common::ExchangeQuantity>> quantitiesOf(const tests::FormVariable& variable) {
    std::vector<std::pair<std::string, common::ExchangeQuantity>> found;
    for (const auto& [program, use] : variable.programs) {
        const auto list = tests::exchangeQuantityLists().find(program);
        if (list == tests::exchangeQuantityLists().end())
            continue;
        for (const common::ExchangeQuantity& quantity : list->second)
            if (variable.name == quantity.name)
                found.emplace_back(program, quantity);
    }
    return found;
}

std::string formUnit(const common::ExchangeQuantity& quantity) {
    return quantity.followsUnitSystem() ? kUnitOfTheUnitSystem : quantity.unit;
}

TEST(FormQuantitiesTest, EveryNumberAProgramGivesAFormCarriesItsQuantityAndUnit) {
    const auto forms = tests::projectForms();
    ASSERT_EQ(forms.size(), 4u);
    int checked = 0;
    for (const auto& [formName, table] : forms) {
        SCOPED_TRACE(formName);
        const auto built = tests::formRecords(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / formName);
        ASSERT_FALSE(built.empty()) << formName << " was not built";
        for (const tests::FormVariable& variable : table.variables) {
            const auto quantities = quantitiesOf(variable);
            if (quantities.empty())
                continue;
            SCOPED_TRACE(variable.name);
            ++checked;
            // The programs that share a variable agree on it.
            for (const auto& [program, quantity] : quantities) {
                EXPECT_EQ(std::string(quantity.quantity), quantities.front().second.quantity) << program;
                EXPECT_EQ(formUnit(quantity), formUnit(quantities.front().second)) << program;
            }
            const common::ExchangeQuantity& quantity = quantities.front().second;
            const auto found = built.find(variable.name);
            ASSERT_NE(found, built.end()) << "not a variable of the built form";
            const tests::FormVariableRecords& shown = found->second;
            EXPECT_TRUE(shown.name.starts_with(quantity.quantity)) << shown.name << " is not " << quantity.quantity;
            EXPECT_EQ(shown.einheit, formUnit(quantity));
            if (quantity.followsUnitSystem()) {
                EXPECT_TRUE(built.contains("einhe")) << "the form has no units variable";
            }
            // A label made from the name, or a free one that names nothing: "=" behind the name and symbol a
            // program writes for the value.
            for (const auto& placed : shown.placements) {
                if (!placed.freeLabel)
                    EXPECT_EQ(placed.label, shown.name + " (" + variable.name + "):");
                else
                    EXPECT_EQ(placed.label.find_first_not_of(" ="), std::string::npos) << placed.label;
            }
            // The variables table says what the program says.
            EXPECT_TRUE(variable.meaning.starts_with(quantity.quantity)) << variable.meaning;
            if (table.units) {
                EXPECT_EQ(variable.unit, quantity.followsUnitSystem()
                                             ? std::string(quantity.unit) + " or " + quantity.unitInInch()
                                             : std::string(quantity.unit));
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The V-belt form starts in its metric unit system: its units variable shows "mm" until the section chooser
// writes "inch".
TEST(FormQuantitiesTest, TheUnitSystemOfTheVBeltFormStartsMetric) {
    const auto form = tests::formRecords(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / "us_keil2.dlp");
    ASSERT_TRUE(form.contains("einhe"));
    ASSERT_FALSE(form.at("einhe").placements.empty());
    EXPECT_EQ(form.at("einhe").placements.front().shown, "mm");
}

// The belt engines rate a belt for a service life in hours, 25000 h unless the user says otherwise (the results
// tables note any other figure): both belt forms start there.
TEST(FormQuantitiesTest, TheBeltFormsStartAtTheRatedServiceLife) {
    for (const char* form : {"us_keil2.dlp", "Luripp2.dlp"}) {
        SCOPED_TRACE(form);
        const auto records = tests::formRecords(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / form);
        ASSERT_TRUE(records.contains("laufz"));
        EXPECT_EQ(records.at("laufz").wert, 25000);
        EXPECT_EQ(records.at("laufz").status, 2);
    }
}

} // namespace
