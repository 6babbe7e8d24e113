// Typed handles to attributes: an attribute found once by name, then read and written in an object's
// packed data (RecordStore::objectData, forEachObjekt) without a look-up by name or a FieldValue.
#pragma once

#include "host/model/record_store.h"

#include <cstring>
#include <string_view>

namespace host {

// Reads as the store's typed getters read: an integer from `c` (0..255), `i`, `l`, `p`, `K` and `k`, a
// double from `d`, a text from `s` (up to its zero). A read of the wrong kind, of an attribute the Klasse
// lacks or of missing data gives 0, 0.0 or an empty text, as the getters leave their out value.
class RecordField {
public:
    RecordField() = default;
    RecordField(const RecordStore& store, KlasseHandle klasse, std::string_view name)
        : attribut_(store.findAttribut(klasse, name)) {}

    bool exists() const { return attribut_ != nullptr; }

    std::int32_t integer(const std::byte* data) const {
        if (!data || !attribut_)
            return 0;
        const std::byte* at = data + attribut_->offset;
        switch (attribut_->typ) {
        case attribut_typ::kChar:
            return std::to_integer<unsigned char>(at[0]);
        case attribut_typ::kText:
        case attribut_typ::kDouble:
            return 0;
        default: {
            std::int32_t value;
            std::memcpy(&value, at, sizeof value);
            return value;
        }
        }
    }

    double real(const std::byte* data) const {
        if (!data || !attribut_ || attribut_->typ != attribut_typ::kDouble)
            return 0.0;
        double value;
        std::memcpy(&value, data + attribut_->offset, sizeof value);
        return value;
    }

    std::string_view text(const std::byte* data) const {
        if (!data || !attribut_ || attribut_->typ != attribut_typ::kText)
            return {};
        const char* begin = reinterpret_cast<const char*>(data + attribut_->offset);
        return {begin, strnlen(begin, static_cast<size_t>(attribut_->width))};
    }

    // Writes as SetAttribut writes a value of the attribute's kind; false (nothing written) for another kind.
    bool setInteger(std::byte* data, std::int32_t value) const {
        if (!data || !attribut_ || attribut_->typ == attribut_typ::kText || attribut_->typ == attribut_typ::kDouble)
            return false;
        std::byte* at = data + attribut_->offset;
        if (attribut_->typ == attribut_typ::kChar)
            at[0] = static_cast<std::byte>(value & 0xff);
        else
            std::memcpy(at, &value, sizeof value);
        return true;
    }

    bool setReal(std::byte* data, double value) const {
        if (!data || !attribut_ || attribut_->typ != attribut_typ::kDouble)
            return false;
        std::memcpy(data + attribut_->offset, &value, sizeof value);
        return true;
    }

private:
    const Attribut* attribut_ = nullptr;
};

} // namespace host
