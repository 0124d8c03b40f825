/*
 * Collects all the requested bytes from the kernel before writing any digit, so a failed read
 * never yields a shortened identifier.
 */
#include "platform/core/RandomHex.hpp"

#include <sys/random.h>

#include <cerrno>
#include <vector>

namespace Platform::Core {

std::optional<std::string> RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // A call may deliver fewer bytes than asked, so each pass requests only the rest.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * byteCount);
    for (unsigned char b : bytes) {
        // High half first: byte 58 gives 3, then 10, so "3a".
        hex += Digits[b >> 4];
        hex += Digits[b & 15];
    }
    return hex;
}

}  // namespace Platform::Core
