// Width choice and power rating of one candidate timing-belt drive.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engines {

double Interpolate(double x, double x1, double x2, double y1, double y2);

// 0 with the first candidate at least `computedWidth`; 1 (width 0) when there is none.
int GetKatalogBreite(double computedWidth, const std::vector<double>& candidates, double& width);

// The query of a power table's rows, by speed.
std::string PowerTableQuery(const std::string& table);

// Specific power of the polyurethane profiles (W per 10 mm, tooth and tooth in mesh) at speed n;
// nullopt when the table gives none.
std::optional<double> SpecificPowerPU(int code, double n);
// Power in kW from the profile's power table for a width (any width for the ZR tables), speed n and
// teeth z, interpolated in teeth and speed; nullopt when the table gives none.
std::optional<double> LeistungCHLOROLesen(int code, double width, double n, int z);

struct ZrWidth {
    double width = 0;
    double factor = 0; // c4 for BreiteZRermitteln, permissible pull for the MXL table
};
// ZR XL to XXH: the width for a required factor; nullopt when none fits.
std::optional<ZrWidth> BreiteZRermitteln(int code, double requiredFactor, int rbtab, double rbval,
                                         const std::vector<double>& candidates);
// ZR MXL: the width for a pull F1 (N); `factor` is the permissible pull.
std::optional<ZrWidth> BreiteZR_MXL_ermitteln(double pull, const std::vector<double>& candidates);

// One candidate drive as the width step sees it.
struct RatingRequest {
    int code = 0;
    int family = 0;
    double designPower = 0; // Pb, W
    double power = 0;       // P, W
    int smallTeeth = 0;     // zS
    double smallSpeed = 0;  // nS
    double smallDiameter = 0;
    double dw1 = 0;
    double n1 = 0;
    int teethInMesh = 0; // zek
    double beltLength = 0;
    bool debug = false;
};

// What the width step may change for the rest of the profile: the width condition and the candidates.
struct WidthState {
    int rbtab = 0;
    double rbval = 0;
    std::vector<double> candidates;
};

struct Rating {
    int rejection = -1; // -1 rated; else the rejection count to raise (2 or 3)
    double width = 0;
    double ratedPowerKw = 0;
    double computedWidth = 0; // families 0 to 2
};

// Asks for a nominal power and width when no rating or width is found; false when the entry does not apply
// or the user cancelled.
using InternalEntry = std::function<bool(double& power, double& width)>;

// Rates the drive and picks its catalogue width. An entered width becomes the only candidate with rbtab 3.
Rating RateDrive(const RatingRequest& request, WidthState& state, const InternalEntry& internalEntry);

} // namespace engines
