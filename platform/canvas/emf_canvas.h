// A canvas that writes an enhanced metafile, one record per drawing call, with libuemf.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/canvas.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform::canvas {

struct EmfOptions {
    // The device the metafile is made for (a screen): it gives device units, text metrics and the frame scale.
    DeviceCaps reference = DeviceCaps::forSize(1280, 1024, 96);
    // The picture frame in hundredths of a millimetre; none: the bounds of what was drawn.
    std::optional<Rect> frame;
    // The description text in Windows-1252 bytes (empty: none).
    std::string description;
};

class EmfCanvas : public Canvas {
public:
    explicit EmfCanvas(EmfOptions options = {});
    ~EmfCanvas() override;

    // Completes the metafile and returns its bytes, as a file holds them. Calls after this are not recorded.
    // Fails when a record could not be built.
    Result<std::string> finish();

protected:
    void render(const Call& call) override;

private:
    void append(char* record);
    void includeDevice(double x, double y);
    void includeLogical(Point p);
    void includeLogicalRect(const Rect& r);
    std::uint32_t brushHandle(const Brush& brush);
    void select(std::uint32_t handle);
    void writeText(Point at, const QString& text);
    void fillRegion(const Rect& rect, std::uint32_t brush, bool frame);

    EmfOptions options_;
    std::string body_;
    std::uint32_t records_ = 0;
    std::uint32_t nextHandle_ = 1;
    std::map<std::string, std::uint32_t> objects_;
    std::optional<QRectF> bounds_;
    bool finished_ = false;
    std::string error_;
};

} // namespace platform::canvas
