// The values the project forms derive from others, as built: a torque follows the power and the driving speed, a
// ratio the speeds, a driven speed range the driven speed and its tolerances, a service factor range the service
// factor, each computed as the assistant (or small program) that writes it computes it, so that a typed input never
// leaves a derived value standing for the input before; without the input it comes from, the derived value is not
// given.
#include "common/testing/recording_messages.h"
#include "host/model/dependencies.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/form_tables.h"
#include "host/model/recalculation.h"
#include "host/model/record_store.h"
#include "platform/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using host::ObjNr;
using Values = std::map<std::string, double>;

// The assistants' units and their angular speed over 1000 (kW and Nm) per 1/min.
constexpr double kKwPerHp = 0.7457;
constexpr double kNmPerLbfFt = 1.35575;
constexpr double kAngular = 0.00010471975666666666;
// The timing assistant's angular speed per 1/min, and its rounding to four decimals.
constexpr double kTimingAngular = 0.104719755;
double round4(double x) { return std::floor(x * 10000.0 + 0.5) * 0.0001; }

// A built project form loaded and compiled, with its inputs typed as the value entry stores them.
class BuiltForm {
public:
    explicit BuiltForm(const std::string& form) {
        document_.createFormKlassen();
        loaded_ = host::FormularLaden((fs::path(SUITE_BUILD_DIR) / "FORMULAR" / form).string()) == 1 &&
                  host::BuildZuordnung(document_.calculation) == 1;
    }
    bool loaded() const { return loaded_; }

    // Stores `wert` with `status` as the value of `kurz` and calculates the form.
    void type(const std::string& kurz, double wert, int status = 2) {
        const ObjNr record = valueRecord(kurz);
        ASSERT_NE(record, 0) << kurz;
        document_.store.setDouble(document_.tables.VarWert, record, "Wert", wert);
        document_.store.setInt(document_.tables.VarWert, record, "Status", status);
        host::FormularBerechnen(document_.calculation);
    }
    double value(const std::string& kurz) {
        double wert = 0;
        document_.store.getDouble(document_.tables.VarWert, valueRecord(kurz), "Wert", wert);
        return wert;
    }
    int status(const std::string& kurz) {
        std::int32_t status = 0;
        document_.store.getInt(document_.tables.VarWert, valueRecord(kurz), "Status", status);
        return status;
    }
    // The value as the form shows it: with the variable's decimals.
    std::string shown(const std::string& kurz) {
        std::int32_t nachkomma = 0;
        document_.store.getInt(document_.tables.Variable, variable(kurz), "Nachkomma", nachkomma);
        return platform::formatC("%.*f", static_cast<int>(nachkomma), value(kurz));
    }

private:
    ObjNr variable(const std::string& kurz) {
        return document_.store.FindObjekt(document_.tables.Variable, 0, "Kurz", host::FieldValue(kurz));
    }
    ObjNr valueRecord(const std::string& kurz) {
        return document_.store.FindObjekt(document_.tables.VarWert, 0, "VarObj", host::FieldValue(variable(kurz)));
    }

    host::FormDocument document_;
    host::CurrentFormDocument current_{document_};
    bool loaded_ = false;
};

struct DerivedValue {
    const char* form;
    const char* derived;
    Values given;                             // as the assistant left the form
    std::pair<std::string, double> typed;     // the input typed afterwards
    std::function<double(Values&)> assistant; // the derived value as the assistant computes it
    std::string shownBefore, shownAfter;      // with the form's decimals
};

// The V-belt assistant: hp and lbf ft. The ribbed one: kW and Nm.
double vBeltTorque(Values& v) { return v["P"] * kKwPerHp / (v["n1"] * kAngular) / kNmPerLbfFt; }
double ribbedTorque(Values& v) { return v["P"] / (v["n1"] * kAngular); }
double timingTorque(Values& v) { return round4(v["P"] * 1000 / (v["n1"] * kTimingAngular)); }
double timingRatio(Values& v) { return round4(v["n1"] / v["n2"]); }
double lowestDrivenSpeed(Values& v) { return v["n2"] - v["n2"] * v["imin"] * 0.01; }
double highestDrivenSpeed(Values& v) { return v["n2"] * (v["iplus"] * 0.01 + 1); }
double lowestServiceFactor(Values& v) { return v["c2"] - v["Tc2mi"]; }
double highestServiceFactor(Values& v) { return v["Tc2pl"] + v["c2"]; }

const DerivedValue kDerivedValues[] = {
    {"us_keil2.dlp", "M1", {{"P", 10}, {"n1", 1750}}, {"P", 15}, vBeltTorque, "30.0", "45.0"},
    {"us_keil2.dlp", "M1", {{"P", 10}, {"n1", 1750}}, {"n1", 3500}, vBeltTorque, "30.0", "15.0"},
    {"us_keil2.dlp", "c2min", {{"c2", 1.4}, {"Tc2mi", 0.1}}, {"c2", 1.6}, lowestServiceFactor, "1.30", "1.50"},
    {"us_keil2.dlp", "c2max", {{"c2", 1.4}, {"Tc2pl", 0.1}}, {"c2", 1.6}, highestServiceFactor, "1.50", "1.70"},
    {"Luripp2.dlp", "M1", {{"P", 7.457}, {"n1", 1450}}, {"P", 15}, ribbedTorque, "49.11", "98.79"},
    {"Luripp2.dlp", "M1", {{"P", 7.457}, {"n1", 1450}}, {"n1", 2900}, ribbedTorque, "49.11", "24.55"},
    {"Luripp2.dlp", "c2min", {{"c2", 1.4}, {"Tc2mi", 0.1}}, {"c2", 1.2}, lowestServiceFactor, "1.30", "1.10"},
    {"Luripp2.dlp", "c2max", {{"c2", 1.4}, {"Tc2pl", 0.1}}, {"c2", 1.2}, highestServiceFactor, "1.50", "1.30"},
    {"Lumzahn.dlp", "M", {{"P", 4}, {"n1", 1450}}, {"P", 6}, timingTorque, "26.34", "39.51"},
    {"Lumzahn.dlp", "M1", {{"P", 4}, {"n1", 1450}}, {"n1", 2900}, timingTorque, "26.34", "13.17"},
    {"Lumzahn.dlp", "i", {{"n1", 1450}, {"n2", 725}}, {"n2", 500}, timingRatio, "2.000", "2.900"},
    {"Lumzahn.dlp", "i", {{"n1", 1450}, {"n2", 725}}, {"n1", 1000}, timingRatio, "2.000", "1.379"},
    {"Lumzahn.dlp", "n2min", {{"n2", 725}, {"imin", 3}}, {"n2", 500}, lowestDrivenSpeed, "703", "485"},
    {"Lumzahn.dlp", "n2max", {{"n2", 725}, {"iplus", 3}}, {"iplus", 5}, highestDrivenSpeed, "747", "761"},
};

TEST(FormDerivedValuesTest, ADerivedValueFollowsATypedInputAsItsAssistantComputesIt) {
    for (const DerivedValue& c : kDerivedValues) {
        SCOPED_TRACE(std::string(c.form) + " " + c.derived + " after " + c.typed.first);
        common::testing::RecordingMessages messages;
        BuiltForm form(c.form);
        ASSERT_TRUE(form.loaded());
        Values inputs = c.given;
        for (const auto& [kurz, wert] : c.given)
            form.type(kurz, wert);
        EXPECT_EQ(form.status(c.derived), 2);
        EXPECT_DOUBLE_EQ(form.value(c.derived), c.assistant(inputs));
        EXPECT_EQ(form.shown(c.derived), c.shownBefore);

        form.type(c.typed.first, c.typed.second);
        inputs[c.typed.first] = c.typed.second;
        EXPECT_EQ(form.status(c.derived), 2);
        EXPECT_DOUBLE_EQ(form.value(c.derived), c.assistant(inputs));
        EXPECT_EQ(form.shown(c.derived), c.shownAfter);

        // "No Input" for what it comes from: the derived value is not given either.
        form.type(c.typed.first, c.typed.second, 0);
        EXPECT_EQ(form.status(c.derived), 0);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    }
}

} // namespace
