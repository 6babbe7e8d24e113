// The order texts of a V-belt solution: belt designations, the split of banded belts into bands, bush bores,
// tensioner and diameter designations. Pure functions; the section's group comes from the shared section table.
#pragma once

#include <string>
#include <string_view>

namespace common {
class MessageFile;
}

namespace vbtable {

// Order texts are cut after this many bytes.
inline constexpr size_t kOrderTextBytes = 80;
// The set text of a solution keeps at most this many bytes.
inline constexpr size_t kSetTextBytes = 7;

// The section's group from the section table; -1 for a type code outside it.
int sectionGroup(int typeCode);
// Groups whose belts are joined into bands.
bool isBandedGroup(int group);

struct BeltOrder {
    std::string first;    // the belt order text
    std::string second;   // a second kind of band, otherwise empty
    std::string bandNote; // the split into bands, otherwise empty
};

struct BeltOrderRequest {
    int typeCode = 0;
    int z = 0;
    double lwst = 0;
    std::string_view setText;
    bool hasPrice = false;
    int languageCode = 0;
};

// `BeltOrderText`: the texts of the belt order; product words are messages of `messages`.
BeltOrder BeltOrderText(const BeltOrderRequest& request, const common::MessageFile& messages);

// `GrooveDistribution`: a bands of b belts and c bands of d belts; note empty for 2-5 belts, message 42 for a
// number of belts outside 2-50 (then all four numbers are 0).
struct Grooves {
    int a = 0, b = 0, c = 0, d = 0;
    std::string note;
};
Grooves GrooveDistribution(int z, const common::MessageFile& messages);

struct BoreRange {
    double minInch = 0, maxInch = 0;
};
// `TaperBushBores`: cuts the code to 4 bytes; the bore range in inch, 0-0 for an unknown code.
BoreRange TaperBushBores(std::string& code);
// `QdBushBores`: cuts the code to 3 bytes; the bore range in inch, 0-0 for an unknown code.
BoreRange QdBushBores(std::string& code);

struct DiameterDesignation {
    const char* kind;      // "(p.D.)" or "(o.D.)"
    int lengthTextMessage; // 65 or 66
};
// `DiameterKind`.
DiameterDesignation DiameterKind(int group, int typeCode);

// `TensionerType`: the tensioner for force `T` (lbf), empty when none fits.
std::string TensionerType(int group, int typeCode, int z, double T);

// `MinDiameter`: the smallest pulley diameter (mm for metric sections, inch for inch sections); 0 outside the table.
double MinDiameter(int typeCode);

} // namespace vbtable
