// The bitmaps of a program, looked up by resource name or number without regard to case.
#pragma once

#include "platform/base/result.h"

#include <QImage>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform::ui {

class BitmapRegistry {
public:
    void add(std::string_view name, QImage image);
    Result<QImage> find(std::string_view name) const;
    Result<QImage> find(int resourceId) const { return find(std::to_string(resourceId)); }

private:
    std::map<std::string, QImage> images_; // key: upper-case name
};

// The bitmaps of this process.
BitmapRegistry& programBitmaps();

} // namespace platform::ui
