// The credits that roll over the about box's right column: one section after the other, its role heading
// standing and its lines moving up a pixel a step.
#pragma once

#include <string>
#include <vector>

namespace host {

struct CreditsSection {
    std::string role;
    std::vector<std::string> lines;       // at most five, the column's lines
    std::vector<std::string> secondBlock; // moves up below the first block once that stands
};

// Where the lines of a section move (client pixels of the about box).
inline constexpr int kCreditsStartY = 170;
inline constexpr int kCreditsEndY = 80;
inline constexpr int kCreditsSecondEndY = 116;
inline constexpr int kCreditsLineHeight = 18;

// The texts of the about box.
const std::vector<CreditsSection>& aboutCredits();

class CreditsRoll {
public:
    struct Line {
        std::string text;
        int y = 0;
    };

    explicit CreditsRoll(std::vector<CreditsSection> sections);

    // Moves on by one pixel; false once the last section stands (nothing moves any more).
    bool step();
    bool finished() const;
    // The heading and the lines of the section shown now, each line at its present height.
    const std::string& heading() const;
    std::vector<Line> lines() const;

private:
    std::vector<CreditsSection> sections_;
    std::size_t section_ = 0;
    bool secondBlock_ = false; // the second block of the section is moving
    int y_ = kCreditsStartY;
};

} // namespace host
