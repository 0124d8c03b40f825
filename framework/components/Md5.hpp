#pragma once
// The MD5 digest (RFC 1321) of a byte string. Used to name cached downloads after their
// address, not for security.
#include <array>
#include <cstdint>
#include <string_view>

namespace Tindrel::Components {

std::array<std::uint8_t, 16> Md5Digest(std::string_view bytes);

}  // namespace Tindrel::Components
