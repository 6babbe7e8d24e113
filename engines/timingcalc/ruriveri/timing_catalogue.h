// Readers of the timing-belt catalogue database: table names, standard teeth, pulleys, belts, taper bushes.
#pragma once

#include <string>
#include <vector>

namespace engines {

inline constexpr const char* kTimingCatalogueDataSource = "ZERVOLAN_ZAHNRIEMEN32";
inline constexpr const char* kTimingCatalogueFile = "zahnriem32.mdb";
inline constexpr int kMaxStandardTeeth = 110;

// How the readers run: debug boxes, and the internal mode's exact width match for pulleys.
struct CatalogueOptions {
    bool debug = false;
    bool internalMode = false;
};

struct PulleyRow {
    int kind = 0; // 1 catalogue pulley, 8 special pulley
    std::string designation, designText, shortText;
    double faceWidth = 0, smallestBore = 0, largestBore = 0, weight = 0, price = 0;
    int bushNumber = 0;
    std::string bushCode;
    double bushPrice = 0;
};

struct BeltRow {
    std::string familyKey, designation;
    double price = 0;
    int kind = 0; // 1 standard belt, 8 special belt
};

// 0 with the pulley key and profile text; 1 with "Keine Scheibenwerte für Profil" for an unknown family.
int PulleyTableNames(int code, int family, std::string& key, std::string& profileText);
// Always 0; an unknown code leaves the outputs empty.
int BeltTableNames(int code, int family, std::string& beltKey, std::string& familyKey, std::string& profileText);
// 1 with the power table of the code and width, 0 ("FEHLER") when there is none.
int PowerTableName(int code, double width, std::string& name);

// The pulley and belt tables a design of the profile reads (the pulley table of the bush kind `taper` too,
// where it is another); none for a profile without pulley key. Says nothing.
std::vector<std::string> ProfileCatalogueTables(int code, int family, int taper);
// Every power table of the code, one per width where it has widths; none for a code without.
std::vector<std::string> PowerTableNames(int code);

// The distinct teeth numbers of the profile's pulleys, at most 110, ascending. 1 when the profile has no
// pulley key (after "Keine Daten für gewählte Scheibe"); a query that cannot be run gives an empty list.
int StandardScheibenLesen(int code, int family, std::vector<int>& teeth);

// One catalogue pulley of the profile for teeth z and belt width b, or a special pulley (kind 8). 1 when the
// profile has no pulley key.
int GetScheibenWerte(int code, int family, int taper, int z, bool standardOnly, double b, PulleyRow& row,
                     const CatalogueOptions& options);
// Price and bore range of the row's taper bush.
void ReadTimingTaperBush(PulleyRow& row, const CatalogueOptions& options);

// Teeth number of the standard belt nearest to x (the earlier row on a tie), 0 when there is none.
int NearestStandardBeltTeeth(int code, int family, double x, const CatalogueOptions& options);
// The standard belt of zb teeth and width b, or a special belt (kind 8) named from its length Lw.
int GetRiemenWerte(int code, int family, int zb, double Lw, double b, BeltRow& row, const CatalogueOptions& options);

} // namespace engines
