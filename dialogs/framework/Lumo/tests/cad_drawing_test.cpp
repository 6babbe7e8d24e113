// The drive's CAD-Script drawing against files written out by hand.
#include "dialogs/framework/Lumo/cad_drawing.h"

#include "platform/base/text_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>
#include <vector>

namespace lumo {
namespace {

std::string fixture(const char* name) {
    const auto bytes = platform::readFileBytes(std::string(SUITE_SOURCE_DIR) + "/dialogs/framework/Lumo/tests/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? bytes.value() : std::string();
}

const char kHeader[] = "KALDOR 5.11-Grafik # Crestil CAD-Script\r\n";

CadTrieb zweiScheiben() {
    CadTrieb t{.iTyp = 0, .d1 = 6, .d2 = 8, .dS = 4, .a = 20, .x = 0, .y = 0};
    t.berechnet = RiemenLaengeZweiScheiben(t.d1, t.d2, t.a, t.geometrie).code == kOk;
    return t;
}

CadTrieb mitRolle(double x, double y, int iTyp = 1) {
    CadTrieb t{.iTyp = iTyp, .d1 = 6, .d2 = 8, .dS = 4, .a = 20, .x = x, .y = y};
    const Rolle rolle = iTyp == 1 ? Rolle::Innen : Rolle::Ruecken;
    t.berechnet = RiemenLaengeMitRolle(3, 4, 2, 20, x, y, rolle, LagePruefung::An, t.geometrie).code == kOk;
    return t;
}

TEST(CadScriptText, DrivesAsWrittenByHand) {
    EXPECT_EQ(CadScriptText(zweiScheiben()), fixture("two_pulleys.cad"));
    EXPECT_EQ(CadScriptText(mitRolle(10, 8)), fixture("inside_idler.cad"));
}

TEST(CadScriptText, NumbersIgnoreTheLocale) {
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) << "no German locale: scripts/setup.sh generates it";
    const std::string text = CadScriptText(zweiScheiben());
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, fixture("two_pulleys.cad"));
}

TEST(CadScriptText, HeaderOnlyWithoutADrawableDrive) {
    CadTrieb failed = zweiScheiben();
    failed.berechnet = false;
    CadTrieb keinLayout = mitRolle(10, 3, 2);
    keinLayout.iTyp = -1;
    CadTrieb unendlich = zweiScheiben();
    unendlich.d2 = std::numeric_limits<double>::infinity();
    CadTrieb keineZahl = mitRolle(10, 8);
    keineZahl.geometrie.frei.laenge = std::nan("");
    for (const CadTrieb& t : {failed, keinLayout, unendlich, keineZahl})
        EXPECT_EQ(CadScriptText(t), kHeader);
}

// The LINE records of a text as start point and end point (start plus length in its direction).
struct Linie {
    double x1, y1, x2, y2;
};
std::vector<Linie> linien(const std::string& text) {
    std::vector<Linie> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("LINE    ", 0) != 0)
            continue;
        double x, y, len, dir;
        int zero;
        EXPECT_EQ(std::sscanf(line.c_str() + 8, "%lf,%lf,%d,%lf,%lf", &x, &y, &zero, &len, &dir), 5) << line;
        const double rad = dir * M_PI / 180;
        result.push_back({x, y, x + len * std::cos(rad), y + len * std::sin(rad)});
    }
    return result;
}

// A span written from right to left (inside idler beyond pulley 2) still reaches the circle it is drawn to.
TEST(CadScriptText, SpansEndOnTheirCirclesWhicheverWayTheyRun) {
    for (const CadTrieb& t : {mitRolle(10, 8), mitRolle(22, 9), mitRolle(-2, 9), mitRolle(10, 3, 2)}) {
        ASSERT_TRUE(t.berechnet);
        const std::vector<Linie> alle = linien(CadScriptText(t));
        ASSERT_EQ(alle.size(), 9u); // three crosses, three spans
        const std::vector<Linie> spannen(alle.end() - 3, alle.end());
        // The free span ends on pulley 2, the next on pulley 2 (written from the idler), the last on the idler.
        const double ziele[3][3] = {{t.a, 0, t.d2 / 2}, {t.a, 0, t.d2 / 2}, {t.x, t.y, t.dS / 2}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "idler (" << t.x << ", " << t.y << ") span " << i);
            EXPECT_NEAR(std::hypot(spannen[i].x2 - ziele[i][0], spannen[i].y2 - ziele[i][1]), ziele[i][2], 1e-4);
        }
    }
}

} // namespace
} // namespace lumo
