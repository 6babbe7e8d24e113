// The belt-length geometry against an independent tangent construction.
#include "dialogs/framework/Lumo/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lumo {
namespace {

// A circle the belt goes round; radius < 0 when the belt goes round it the other way (an idler on its back).
struct Kreis {
    double x, y, radius;
};

// The length of a belt that runs counter-clockwise through the circles in order: each span is the tangent that
// leaves one circle and reaches the next on the belt's side, each arc the turn of the belt's direction on it.
double tangentenLaenge(const std::vector<Kreis>& kreise) {
    const double pi = std::numbers::pi;
    const size_t n = kreise.size();
    std::vector<double> richtung(n);
    double laenge = 0;
    for (size_t i = 0; i < n; ++i) {
        const Kreis& a = kreise[i];
        const Kreis& b = kreise[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double abstand = std::hypot(dx, dy);
        // The contact point is the centre plus radius * (uy, -ux); the span is parallel to u.
        const double phi = std::atan2(dy, dx) - std::asin((b.radius - a.radius) / abstand);
        richtung[i] = phi;
        laenge += dx * std::cos(phi) + dy * std::sin(phi);
    }
    for (size_t i = 0; i < n; ++i) {
        const double ein = richtung[(i + n - 1) % n];
        const double aus = richtung[i];
        const double r = kreise[i].radius;
        double drehung = r > 0 ? aus - ein : ein - aus;
        drehung = std::fmod(drehung + 4 * pi, 2 * pi);
        laenge += std::fabs(r) * drehung;
    }
    return laenge;
}

// Pulley 1 at the origin, pulley 2 at (c, 0), the idler at (x, y) on the loop's upper or lower side.
double tangentenLaenge(double r1, double r2, double rS, double c, double x, double y, Rolle rolle) {
    const Kreis k1{0, 0, r1}, k2{c, 0, r2}, ks{x, y, rolle == Rolle::Innen ? rS : -rS};
    return y >= 0 ? tangentenLaenge({k1, k2, ks}) : tangentenLaenge({k1, ks, k2});
}

TEST(ZweiScheiben, LengthMatchesTangentConstructionAndGoesBack) {
    struct Fall {
        double d1, d2, c;
    };
    for (const Fall f : {Fall{8, 8, 20}, Fall{6, 8, 20}, Fall{8, 6, 20}, Fall{2, 30, 17}, Fall{0.5, 0.5, 0.6},
                         Fall{100, 300, 1000}, Fall{0, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << f.d1 << " " << f.d2 << " " << f.c);
        TriebGeometrie geo;
        const LaengenErgebnis l = RiemenLaengeZweiScheiben(f.d1, f.d2, f.c, geo);
        ASSERT_EQ(l.code, kOk);
        EXPECT_NEAR(l.wert, tangentenLaenge({{0, 0, f.d1 / 2}, {f.c, 0, f.d2 / 2}}), 1e-7 * l.wert);
        const LaengenErgebnis c = AchsabstandZweiScheiben(l.wert, f.d1 / 2, f.d2 / 2, geo);
        ASSERT_EQ(c.code, kOk);
        EXPECT_NEAR(c.wert, f.c, 1e-6);
    }
}

TEST(ZweiScheiben, KnownValuesAndRefusals) {
    TriebGeometrie geo;
    EXPECT_NEAR(RiemenLaengeZweiScheiben(8, 8, 20, geo).wert, 65.132741232, 1e-8);
    EXPECT_NEAR(geo.halberUmschlingungswinkel, 90, 1e-7);
    EXPECT_NEAR(geo.spannLaenge, 20, 1e-9);
    EXPECT_NEAR(RiemenLaengeZweiScheiben(6, 8, 20, geo).wert, 62.0411590029, 1e-9);
    EXPECT_NEAR(AchsabstandZweiScheiben(62.0, 3, 4, geo).wert, 19.97939470, 1e-8);

    EXPECT_EQ(RiemenLaengeZweiScheiben(6, 8, 7, geo).code, kUeberlappung); // touching counts
    const LaengenErgebnis kurz = AchsabstandZweiScheiben(20, 3, 4, geo);
    EXPECT_EQ(kurz.code, kZuKurzOderLage);
    EXPECT_EQ(kurz.wert, 0);
    EXPECT_EQ(AchsabstandZweiScheiben(36.13, 3, 4, geo).code, kZuKurzOderLage);
    EXPECT_EQ(AchsabstandZweiScheiben(36.14, 3, 4, geo).code, kOk);
}

struct RollenFall {
    double r1, r2, rS, c, x, y;
    Rolle rolle;
};

TEST(MitRolle, LengthMatchesTangentConstructionAndGoesBack) {
    const RollenFall faelle[] = {
        {3, 4, 2, 20, 10, 8, Rolle::Innen},
        {3, 4, 2, 20, 10, -8, Rolle::Innen},
        {3, 4, 2, 20, 10, 3, Rolle::Ruecken},
        {3, 4, 2, 20, 5, 2, Rolle::Ruecken},
        {4, 3, 1, 30, 20, 6, Rolle::Innen},
        {4, 3, 1, 30, 20, 2, Rolle::Ruecken},
        {3, 4, 2, 20, 22, 9, Rolle::Innen},
        {3, 4, 2, 20, -2, 9, Rolle::Innen},
        {100, 150, 50, 500, 200, 100, Rolle::Ruecken},
    };
    for (const RollenFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.c << " (" << f.x << ", " << f.y << ") "
                                        << (f.rolle == Rolle::Innen ? "inside" : "back"));
        TriebGeometrie geo;
        const LaengenErgebnis l = RiemenLaengeMitRolle(f.r1, f.r2, f.rS, f.c, f.x, f.y, f.rolle, LagePruefung::An, geo);
        ASSERT_EQ(l.code, kOk);
        EXPECT_NEAR(l.wert, tangentenLaenge(f.r1, f.r2, f.rS, f.c, f.x, f.y, f.rolle), 1e-7 * l.wert);
        if (f.y < 0)
            continue; // the centre distance routine takes the idler above the line of centres
        const LaengenErgebnis c = AchsabstandMitRolle(f.r1, f.r2, f.rS, l.wert, f.x, f.y, f.rolle, geo);
        ASSERT_EQ(c.code, kOk);
        EXPECT_NEAR(c.wert, f.c, 1e-6);
    }
}

TEST(MitRolle, KnownValuesAndPositionCodes) {
    TriebGeometrie geo;
    EXPECT_NEAR(RiemenLaengeMitRolle(3, 4, 2, 20, 10, 8, Rolle::Innen, LagePruefung::An, geo).wert, 65.7999848, 1e-7);
    EXPECT_NEAR(RiemenLaengeMitRolle(3, 4, 2, 20, 10, 3, Rolle::Ruecken, LagePruefung::An, geo).wert, 62.6897594, 1e-7);
    struct Fall {
        RollenFall lage;
        int code;
    };
    const Fall faelle[] = {
        {{3, 4, 2, 20, 10, 1.5, Rolle::Innen}, kZuKurzOderLage}, // the idler's top stays below the span
        {{3, 4, 2, 20, 10, 8, Rolle::Ruecken}, kZuKurzOderLage},
        {{3, 4, 2, 20, 25, 8, Rolle::Ruecken}, kNichtZwischen},
        {{3, 4, 2, 20, -3, 8, Rolle::Ruecken}, kNichtZwischen},
        {{3, 4, 2, 20, 1, 1, Rolle::Innen}, kUeberlappung},
        {{3, 4, 2, 20, 19, 3, Rolle::Innen}, kUeberlappung},
        {{3, 4, 2, 7, 30, 8, Rolle::Innen}, kUeberlappung},
        {{3, 4, 2, 20, 10, 20, Rolle::Innen}, kOk},
    };
    for (const Fall& f : faelle) {
        const RollenFall& r = f.lage;
        SCOPED_TRACE(testing::Message() << "(" << r.x << ", " << r.y << ")");
        const LaengenErgebnis l = RiemenLaengeMitRolle(r.r1, r.r2, r.rS, r.c, r.x, r.y, r.rolle, LagePruefung::An, geo);
        EXPECT_EQ(l.code, f.code);
        if (f.code != kOk) {
            EXPECT_EQ(l.wert, 0);
        }
    }
}

TEST(MitRolle, MirroredIdlerMirrorsTheSpans) {
    TriebGeometrie oben, unten;
    RiemenLaengeMitRolle(3, 4, 2, 20, 10, 8, Rolle::Innen, LagePruefung::An, oben);
    RiemenLaengeMitRolle(3, 4, 2, 20, 10, -8, Rolle::Innen, LagePruefung::An, unten);
    const Spann TriebGeometrie::*spannen[] = {&TriebGeometrie::frei, &TriebGeometrie::rolleZuScheibe2,
                                              &TriebGeometrie::rolleZuScheibe1};
    for (auto spann : spannen) {
        EXPECT_DOUBLE_EQ((unten.*spann).start.x, (oben.*spann).start.x);
        EXPECT_DOUBLE_EQ((unten.*spann).start.y, -(oben.*spann).start.y);
        EXPECT_DOUBLE_EQ((unten.*spann).richtung, 360 - (oben.*spann).richtung);
        EXPECT_DOUBLE_EQ((unten.*spann).laenge, (oben.*spann).laenge);
    }
}

// Each span starts and ends on the circles it joins, as a tangent: at its radius's distance from each centre.
TEST(MitRolle, SpansTouchTheirCircles) {
    for (const RollenFall& f :
         {RollenFall{3, 4, 2, 20, 10, 8, Rolle::Innen}, RollenFall{3, 4, 2, 20, 10, 3, Rolle::Ruecken}}) {
        TriebGeometrie geo;
        RiemenLaengeMitRolle(f.r1, f.r2, f.rS, f.c, f.x, f.y, f.rolle, LagePruefung::An, geo);
        auto abstand = [](Punkt p, double x, double y) { return std::hypot(p.x - x, p.y - y); };
        EXPECT_NEAR(abstand(geo.frei.start, 0, 0), f.r1, 1e-9);
        EXPECT_NEAR(abstand(geo.frei.ende(), f.c, 0), f.r2, 1e-7);
        EXPECT_NEAR(abstand(geo.rolleZuScheibe2.start, f.c, 0), f.r2, 1e-9);
        EXPECT_NEAR(abstand(geo.rolleZuScheibe2.ende(), f.x, f.y), f.rS, 1e-7);
        EXPECT_NEAR(abstand(geo.rolleZuScheibe1.start, f.x, f.y), f.rS, 1e-9);
        EXPECT_NEAR(abstand(geo.rolleZuScheibe1.ende(), 0, 0), f.r1, 1e-7);
    }
}

// A reported centre distance gives the length asked for; else the length is too short (code 5).
TEST(AchsabstandMitRolle, ReportedDistanceReproducesTheLength) {
    struct Fall {
        RollenFall lage; // c unused
        double l;
        int code;
    };
    const Fall faelle[] = {
        {{3, 4, 2, 0, 10, 3, Rolle::Ruecken}, 62.6897594, kOk},
        {{3, 4, 2, 0, 10, 3, Rolle::Ruecken}, 50, kZuKurz}, // shortest admissible: 53.708 at 10 + sqrt(27)
        {{3, 4, 2, 0, 10, 3, Rolle::Ruecken}, 53.70, kZuKurz},
        {{3, 4, 2, 0, 10, 3, Rolle::Ruecken}, 53.72, kOk},
        // Idler above pulley 2's reach: 40 is shorter than the length at the shortest centre distance (46.15).
        {{3, 4, 2, 0, 10, 8, Rolle::Innen}, 40, kZuKurz},
        {{3, 4, 2, 0, 10, 8, Rolle::Innen}, 65.7999848, kOk},
        {{3, 4, 2, 0, 10, 8, Rolle::Innen}, 48, kOk},
        // Inside idler low enough to meet pulley 2: a length before the zone is found, not refused.
        // (Lengths 58.34 to 62.49 lie before the zone, 62.49 to 68.93 in it.)
        {{3, 4, 2, 0, 20, 5.5, Rolle::Innen}, 59.4, kOk},
        {{3, 4, 2, 0, 20, 5.5, Rolle::Innen}, 65, kZuKurz},
        {{3, 4, 2, 0, 20, 5.5, Rolle::Innen}, 80, kOk},
        {{3, 4, 2, 0, 20, 5.5, Rolle::Innen}, 58, kZuKurz},
        {{3, 4, 2, 0, 1, 1, Rolle::Innen}, 60, kUeberlappung},
    };
    for (const Fall& f : faelle) {
        const RollenFall& r = f.lage;
        SCOPED_TRACE(testing::Message() << "L " << f.l << " (" << r.x << ", " << r.y << ")");
        TriebGeometrie geo;
        const LaengenErgebnis c = AchsabstandMitRolle(r.r1, r.r2, r.rS, f.l, r.x, r.y, r.rolle, geo);
        EXPECT_EQ(c.code, f.code);
        if (c.code != kOk) {
            EXPECT_EQ(c.wert, 0);
            continue;
        }
        EXPECT_NEAR(tangentenLaenge(r.r1, r.r2, r.rS, c.wert, r.x, r.y, r.rolle), f.l, 1e-6);
        EXPECT_EQ(RollenLagePruefen(r.r1, r.r2, r.rS, c.wert, r.x, r.y, r.rolle), kOk);
    }
    TriebGeometrie geo;
    EXPECT_NEAR(AchsabstandMitRolle(3, 4, 2, 62.6897594, 10, 3, Rolle::Ruecken, geo).wert, 20.0, 5e-8);
}

TEST(StreckeUndRichtung, DirectionFollowsTheSegment) {
    struct Fall {
        double x1, y1, x2, y2, laenge, richtung;
    };
    const Fall faelle[] = {
        {0, 0, 2, 0, 2, 0},
        {0, 1, 0, -1, 2, -89.99999867},
        {0, -1, 0, 1, 2, 89.99999867},
        {2, 0, 0, 0, 2, 180}, // right to left: its real direction, not the reverse
        {1, 1, 0, 0, std::sqrt(2), 225},
        {3, 3, 3, 3, 0, 0}, // no NaN for a point
    };
    for (const Fall& f : faelle) {
        const Strecke s = StreckeUndRichtung(f.x1, f.y1, f.x2, f.y2);
        EXPECT_NEAR(s.laenge, f.laenge, 1e-12);
        EXPECT_NEAR(s.richtung, f.richtung, 1e-5);
    }
}

} // namespace
} // namespace lumo
