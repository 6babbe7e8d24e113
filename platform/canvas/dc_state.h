// The attributes of a device context (mapping, selected objects, colours, position, clip) and their save stack.
#pragma once

#include "platform/canvas/calls.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace platform::canvas {

// Logical to device mapping: device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg.
struct Mapping {
    MapMode mode = MapMode::Text;
    Size windowExt{1, 1};
    Size viewportExt{1, 1};
    Point windowOrg;
    Point viewportOrg;

    double scaleX() const;
    double scaleY() const;
    QPointF toDevice(double x, double y) const;
    QPointF toDevice(Point p) const { return toDevice(p.x, p.y); }
    QPointF toLogical(double x, double y) const;
};

struct DcAttributes {
    Mapping mapping;
    Pen pen;
    Brush brush;
    LogFont font;
    BkMode bkMode = BkMode::Opaque;
    Rgb bkColor{255, 255, 255};
    Rgb textColor{0, 0, 0};
    Point position;
    std::optional<QRectF> clip; // in device units; none: the whole device
};

// The font a device context starts with.
LogFont defaultFont();

class DcState {
public:
    explicit DcState(const DeviceCaps& caps);

    const DcAttributes& attributes() const { return current_; }
    const DeviceCaps& caps() const { return caps_; }
    int saveLevel() const { return static_cast<int>(saved_.size()); }

    // Updates the attributes by a call; drawing calls only move the current position.
    void apply(const Call& call);

private:
    void fixIsotropic();
    void setExtent(Size& extent, Size value);
    void restore(int level);

    DeviceCaps caps_;
    DcAttributes current_;
    std::vector<DcAttributes> saved_;
};

} // namespace platform::canvas
