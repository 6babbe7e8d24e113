// The placement editor's tools over the marked regions: aligning edges, decimal points and units, spacing
// rows and linking two texts.
#pragma once

#include <vector>

namespace host {

// The values the tools' dialogs start with: the last ones confirmed in this run.
struct AlignmentSettings {
    int zeilenAbstand = 5;  // row distance, form units
    int zentrierModus = 2;  // `Buendig` of decimal alignment: 2 units, 3 decimal points, 4 both
    int columnDistance = 3; // mode 4: the tab stop in widest characters
    int textX = 0;
    int textY = 0;
};
AlignmentSettings& alignmentSettings();

// The reference of every tool: the marked region whose element has the smallest `y1`, the first in marking
// order on a tie; -1 when a region has no element.
int referenceRegion(const std::vector<int>& regions);

// `RechtsBuendigAusrichten` / `LinksBuendigAusrichten`: every marked element ends (starts) at the reference's
// right (left) edge with its width kept and its points ordered; texts and value fields are anchored there.
// 1, or 0 after message 124 (1: a region without element; 2: one lost on the second pass).
int RechtsBuendigAusrichten(const std::vector<int>& regions);
int LinksBuendigAusrichten(const std::vector<int>& regions);

// `ZentriertAusrichten`: every marked value field gets `Buendig` = mode (2, 3 or 4) and the reference's
// alignment point; mode 4 also the column distance. 1 (also when the reference has no value), or 0 after
// message 124 (1: no reference element, 2: it is not placed, 3: a region without element).
int ZentriertAusrichten(const std::vector<int>& regions, int mode, int columnDistance);

// `ZeilenAbstandVerteilen`: spaces the rows of the marked elements `distance` form units apart; elements
// that start above the previous row's old bottom stay in that row, bottom aligned. 1, or 0 after message 124.
int ZeilenAbstandVerteilen(const std::vector<int>& regions, int distance);

// `TextAttributVerknuepfen`: links the two marked elements (the left one first) with X and Y. 1, or 0 after
// message 124 with 1.
int TextAttributVerknuepfen(const std::vector<int>& regions, int x, int y);

} // namespace host
