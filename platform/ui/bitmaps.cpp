// The per-program table of bitmaps.
#include "platform/ui/bitmaps.h"

#include <QString>

#include <cctype>

namespace platform::ui {
namespace {

std::string upperKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

void BitmapRegistry::add(std::string_view name, QImage image) { images_[upperKey(name)] = std::move(image); }

Status BitmapRegistry::addFile(std::string_view name, const std::filesystem::path& file) {
    QImage image;
    if (!image.load(QString::fromStdString(file.string())))
        return Error{"cannot read the bitmap file " + file.string()};
    add(name, std::move(image));
    return {};
}

Result<QImage> BitmapRegistry::find(std::string_view name) const {
    auto it = images_.find(upperKey(name));
    if (it == images_.end())
        return Error{"no bitmap named \"" + std::string(name) + "\""};
    return it->second;
}

BitmapRegistry& programBitmaps() {
    static BitmapRegistry registry;
    return registry;
}

} // namespace platform::ui
