// The drawing state of the open form and its region table.
#include "host/draw/form_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace host {
namespace {

// Holds the region table's bounds-checked storage, its hit-testing and the switch of the current
// drawing state. Entries are read, set and removed only within 0 .. anzahl() - 1, and removal
// shifts later entries down. Hit-testing gathers the regions holding a point in ascending order
// and keeps the smallest by area. `formPages()` hands out the installed state or a shared default,
// and `toWindow`/`toForm` apply its scroll offsets with clamping.
FormPages* current = nullptr;

} // namespace

Rect RegionTabelle::at(int n) const {
    if (n < 0 || n >= anzahl())
        return {};
    return entries_[static_cast<std::size_t>(n)];
}

bool RegionTabelle::set(int n, const Rect& rect) {
    if (n < 0 || n >= anzahl())
        return false;
    entries_[static_cast<std::size_t>(n)] = rect;
    return true;
}

bool RegionTabelle::append(const Rect& rect) {
    if (isFull())
        return false;
    entries_.push_back(rect);
    return true;
}

void RegionTabelle::remove(int n, int count) {
    if (n < 0 || n >= anzahl() || count <= 0)
        return;
    // The end is held at the table's size, so a run past the end removes only what exists: anzahl
    // 5, n 3, count 10 erases entries 3 and 4.
    const int end = std::min(anzahl(), n + count);
    entries_.erase(entries_.begin() + n, entries_.begin() + end);
}

void RegionTabelle::shift(int dx, int dy) {
    for (Rect& r : entries_)
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool RechteckFlaecheVergleich(const RegionTabelle& regions, int a, int b) {
    // Sides of up to 2^32 - 1 units: their product fits 64 unsigned bits.
    const auto area = [](const Rect& r) {
        const auto side = [](int from, int to) {
            return static_cast<std::uint64_t>(std::llabs(static_cast<long long>(to) - from));
        };
        return side(r.left, r.right) * side(r.top, r.bottom);
    };
    // A number outside the table reads as an empty rectangle of area 0.
    return area(regions.at(a)) >= area(regions.at(b));
}

namespace {

bool contains(const Rect& r, platform::canvas::Point at) {
    return at.x >= std::min(r.left, r.right) && at.x < std::max(r.left, r.right) && at.y >= std::min(r.top, r.bottom) &&
           at.y < std::max(r.top, r.bottom);
}

} // namespace

std::vector<int> regionsUnderPoint(const RegionTabelle& regions, platform::canvas::Point at) {
    std::vector<int> found;
    for (int n = 0; n < regions.anzahl(); ++n)
        if (contains(regions.at(n), at))
            found.push_back(n);
    return found;
}

int RegionUnterPunkt(const RegionTabelle& regions, platform::canvas::Point at) {
    int best = -1;
    for (int n : regionsUnderPoint(regions, at))
        if (best < 0 || RechteckFlaecheVergleich(regions, best, n))
            best = n;
    return best;
}

FormPages& formPages() {
    static FormPages fallback;
    // With nothing installed, every caller shares this one static state.
    return current ? *current : fallback;
}

FormPages* setCurrentFormPages(FormPages* pages) {
    FormPages* previous = current;
    current = pages;
    return previous;
}

int clampedSum(long long a, long long b) {
    // Summing as long long cannot overflow for int inputs; INT_MAX + 8 becomes INT_MAX.
    return int(std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Rect toWindow(const Rect& form) {
    const FormPages& p = formPages();
    return {clampedSum(form.left, -p.ScrollX), clampedSum(form.top, -p.ScrollY), clampedSum(form.right, -p.ScrollX),
            clampedSum(form.bottom, -p.ScrollY)};
}

Rect toForm(const Rect& window) {
    const FormPages& p = formPages();
    return {clampedSum(window.left, p.ScrollX), clampedSum(window.top, p.ScrollY), clampedSum(window.right, p.ScrollX),
            clampedSum(window.bottom, p.ScrollY)};
}

} // namespace host
