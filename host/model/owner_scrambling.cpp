// Owner-name scrambling: each byte is turned within the 255 non-zero byte values by a key stream.
#include "host/model/owner_scrambling.h"

#include <cstring>

namespace host {
namespace {

std::string_view bounded(std::string_view text) {
    const std::size_t zero = text.find('\0');
    text = text.substr(0, zero);
    return text.substr(0, std::min(text.size(), kMaxOwnerLength));
}

// The turn (0..254) of position `index` for `key`: a small congruential stream seeded by the key.
int turnAt(std::uint8_t key, std::size_t index) {
    std::uint32_t state = 0x9E37u ^ (static_cast<std::uint32_t>(key) * 0x0101u);
    for (std::size_t i = 0; i <= index; ++i)
        state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % 255u);
}

// Non-zero bytes are numbered 0..254 and turned modulo 255, so the zero byte never appears.
char turnByte(char c, int turn) {
    const int value = static_cast<unsigned char>(c) - 1;
    return static_cast<char>((value + turn + 255) % 255 + 1);
}

} // namespace

std::uint8_t chooseOwnerKey(std::string_view owner, std::uint8_t keptKey) {
    if (keptKey != 0)
        return keptKey;
    return static_cast<std::uint8_t>(ownerCheckValue(owner) % 255u + 1u);
}

std::string scrambleOwner(std::string_view owner, std::uint8_t key) {
    std::string field(bounded(owner));
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = turnByte(field[i], turnAt(key, i));
    return field;
}

std::string unscrambleOwner(std::string_view field, std::uint8_t key) {
    std::string owner(bounded(field));
    for (std::size_t i = 0; i < owner.size(); ++i)
        owner[i] = turnByte(owner[i], -turnAt(key, i));
    return owner;
}

std::uint32_t ownerCheckValue(std::string_view owner) {
    // FNV-1a over the bytes, then a final mix so that close names give far apart values.
    std::uint32_t hash = 0x811C9DC5u ^ 0x5A455256u;
    for (char c : bounded(owner)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    hash ^= hash >> 16;
    hash *= 0x7FEB352Du;
    hash ^= hash >> 15;
    return hash;
}

} // namespace host
