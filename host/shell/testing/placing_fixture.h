// The placing tools' test doubles: feedback that keeps what was drawn as lines, and services that answer the
// tools' dialogs from queues and measure with fixed metrics.
#pragma once

#include "host/shell/program/editing_state.h"
#include "host/shell/tools/placing_services.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host::testing {

// Writes left, top, right and bottom joined by commas: {1, 2, 3, 4} becomes "1,2,3,4".
inline std::string describeRect(const platform::canvas::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// One line per call: "clear", "focus 1,2,3,4", "text 5,6 Belt", "caret 1,2,3,4".
class PlacingFeedbackLog final : public EditFeedback {
public:
    void clear() override { calls.push_back("clear"); }
    void focusRect(const platform::canvas::Rect& r) override { calls.push_back("focus " + describeRect(r)); }
    void line(platform::canvas::Point a, platform::canvas::Point b) override {
        calls.push_back("line " + describeRect({a.x, a.y, b.x, b.y}));
    }
    void ellipse(const platform::canvas::Rect& r) override { calls.push_back("ellipse " + describeRect(r)); }
    // Only the bounding rectangle is kept; the start and end points are dropped, so two arcs in
    // the same rectangle log alike.
    void arc(const platform::canvas::Rect& r, platform::canvas::Point, platform::canvas::Point) override {
        calls.push_back("arc " + describeRect(r));
    }
    // Only the position and the string are logged; font and colour are ignored.
    void text(platform::canvas::Point at, std::string_view text, const platform::canvas::LogFont&,
              platform::canvas::Rgb) override {
        calls.push_back("text " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + std::string(text));
    }
    void caret(const platform::canvas::Rect& r) override { calls.push_back("caret " + describeRect(r)); }

    std::vector<std::string> calls;
};

// Answers each dialog with the next queued function; a dialog without an answer fails the test and is
// cancelled. Symbol font: 16 high, 7 wide on average; a caption is 8 per character and 14 high.
class FakePlacingServices final : public PlacingServices {
public:
    std::optional<std::string> askText(platform::canvas::Point at, const std::string& text) override {
        // Each call is recorded before its queue is consulted, because the failure message for an
        // empty queue names asked.back().
        asked.push_back("text " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + text);
        // An empty queue yields an empty optional, which the tool receives as a cancelled text
        // dialog.
        return next(texts, std::optional<std::string>());
    }
    int askNextPlacement() override {
        asked.push_back("next placement");
        return next(placements, 0);
    }
    // This queue is handled outside next() because its answers take the record by reference and
    // may change its fields before returning.
    int editVariable(VariableEditRecord& fields) override {
        asked.push_back("variable " + fields.Kurz);
        if (variableEdits.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << asked.back();
            return 0;
        }
        auto edit = std::move(variableEdits.front());
        variableEdits.pop_front();
        return edit(fields);
    }
    int editPlacementFlags(const std::string& name) override {
        asked.push_back("flags " + name);
        return next(flags, 0);
    }
    int chooseFont() override {
        asked.push_back("font");
        return next(fonts, 0);
    }
    platform::canvas::TextMetrics symbolFontMetrics() override {
        // The metrics are consistent: height 16 is ascent 13 plus descent 3.
        return {.height = 16, .ascent = 13, .descent = 3, .averageCharWidth = 7, .maxCharWidth = 12};
    }
    platform::canvas::Size captionExtent(std::string_view caption) override {
        // For example the caption "Belt" measures 32 wide (4 characters times 8) and 14 high.
        return {8 * static_cast<int>(caption.size()), 14};
    }
    void repaint() override { ++repaints; }

    std::deque<std::function<std::optional<std::string>()>> texts;
    std::deque<std::function<int()>> placements;
    std::deque<std::function<int(VariableEditRecord&)>> variableEdits;
    std::deque<std::function<int()>> flags;
    std::deque<std::function<int()>> fonts;
    std::vector<std::string> asked;
    int repaints = 0;

private:
    // The answer is moved out and popped before it runs, so an answer that queues further answers
    // leaves the front of the queue in order. The fallback's type is the return type: 0 makes it
    // int, and an empty std::optional<std::string> matches the text answers.
    template <typename Queue, typename Fallback>
    Fallback next(Queue& queue, Fallback fallback) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << asked.back();
            return fallback;
        }
        auto answer = std::move(queue.front());
        queue.pop_front();
        return answer();
    }
};

} // namespace host::testing
