// Random name parts.
#include "platform/base/random_name.h"

#include <random>
#include <sys/random.h>
#include <vector>

namespace platform {

std::string randomHexDigits(std::size_t count) {
    std::vector<unsigned char> bytes((count + 1) / 2);
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        // Without the kernel's randomness an exclusive create still keeps every name apart.
        std::random_device device;
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    hex.resize(count);
    return hex;
}

} // namespace platform
