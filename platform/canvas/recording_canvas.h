// A canvas that draws nothing and keeps every call with its arguments: the oracle for tests of drawing code.
#pragma once

#include "platform/canvas/canvas.h"

#include <string>
#include <vector>

namespace platform::canvas {

class RecordingCanvas : public Canvas {
public:
    // Text measuring uses the real installed fonts, so extents match the Qt backends at the same mapping.
    explicit RecordingCanvas(const DeviceCaps& caps = DeviceCaps::forSize(1280, 1024));

    const std::vector<Call>& calls() const { return calls_; }
    // One text line per call (see `describe`).
    std::vector<std::string> lines() const;
    // Only the lines that start with one of the given call names, e.g. {"LineTo", "TextOut"}.
    std::vector<std::string> lines(const std::vector<std::string>& callNames) const;
    void clear() { calls_.clear(); }

    // Replays every recorded call onto another canvas.
    void replay(Canvas& target) const;

protected:
    void render(const Call& call) override { calls_.push_back(call); }

private:
    std::vector<Call> calls_;
};

} // namespace platform::canvas
