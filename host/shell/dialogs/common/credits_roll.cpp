// The credits roll of the about box.
#include "host/shell/dialogs/common/credits_roll.h"

namespace host {
namespace {

// Stacks the texts downwards from `top`, kCreditsLineHeight apart; three texts at 170 come out at
// 170, 188 and 206.
std::vector<CreditsRoll::Line> block(const std::vector<std::string>& texts, int top) {
    std::vector<CreditsRoll::Line> lines;
    for (const std::string& text : texts) {
        lines.push_back({text, top});
        top += kCreditsLineHeight;
    }
    return lines;
}

} // namespace

// Built once. Only "Forms" has a second block, so it is the only section that takes two passes.
const std::vector<CreditsSection>& aboutCredits() {
    static const std::vector<CreditsSection> credits{
        {"Calculation", {"V-belt drives", "Timing belts", "Ribbed belts"}, {}},
        {"Forms", {"Form editor", "Formula engine"}, {"Pages and print", "Exports", "Archive"}},
        {"Catalogues", {"Belts and pulleys", "Price lists", "Machine lists"}, {}},
        {"Testing", {"Sample drives", "Road tests"}, {}},
        {"Thanks", {"To the engineers", "and sales staff", "who use it daily"}, {}},
    };
    return credits;
}

CreditsRoll::CreditsRoll(std::vector<CreditsSection> sections) : sections_(std::move(sections)) {}

bool CreditsRoll::finished() const { return section_ >= sections_.size(); }

// Each call moves y_ up one pixel until it reaches the block's end, 80 for the first block and 116
// for the second: from 170 that takes 90 calls. The call after that resets y_ to 170 and starts
// either the section's second block or the next section. The call that passes the last section
// returns false.
bool CreditsRoll::step() {
    if (finished())
        return false;
    const int end = secondBlock_ ? kCreditsSecondEndY : kCreditsEndY;
    if (y_ > end) {
        --y_;
        return true;
    }
    y_ = kCreditsStartY;
    if (!secondBlock_ && !sections_[section_].secondBlock.empty()) {
        secondBlock_ = true;
        return true;
    }
    secondBlock_ = false;
    ++section_;
    return !finished();
}

const std::string& CreditsRoll::heading() const {
    // A static empty string, so the returned reference stays valid after the roll has finished.
    static const std::string none;
    return finished() ? none : sections_[section_].role;
}

std::vector<CreditsRoll::Line> CreditsRoll::lines() const {
    if (finished())
        return {};
    const CreditsSection& section = sections_[section_];
    if (!secondBlock_)
        return block(section.lines, y_);
    // While the second block moves, the first block stands at kCreditsEndY. For "Forms" its two
    // lines sit at 80 and 98, so the second block stops at 116, one line height below them.
    std::vector<Line> shown = block(section.lines, kCreditsEndY);
    for (const Line& line : block(section.secondBlock, y_))
        shown.push_back(line);
    return shown;
}

} // namespace host
