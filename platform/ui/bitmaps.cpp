// The per-program table of bitmaps.
#include "platform/ui/bitmaps.h"

#include <QString>

#include "platform/ui/resource_name.h"

namespace platform::ui {
// Adding a name that resourceKey maps to an existing key replaces the earlier image.
void BitmapRegistry::add(std::string_view name, QImage image) { images_[resourceKey(name)] = std::move(image); }

Result<QImage> BitmapRegistry::find(std::string_view name) const {
    // find(int) arrives here with the number as decimal text, so 130 matches a bitmap added as
    // "130".
    auto it = images_.find(resourceKey(name));
    if (it == images_.end())
        return Error{"no bitmap named \"" + std::string(name) + "\""};
    return it->second;
}

// One registry per process, made on first use.
BitmapRegistry& programBitmaps() {
    static BitmapRegistry registry;
    return registry;
}

} // namespace platform::ui
