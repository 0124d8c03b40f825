#pragma once
// Unguessable identifiers: bytes of the operating system's cryptographic random source written as
// lower-case hexadecimal digits. Unlike `Random`, nothing here can be seeded or replayed, which is
// the point for account keys and codes handed to other parties.
#include <cstddef>
#include <optional>
#include <string>

namespace Platform::Core {

// `byteCount` random bytes as 2 * byteCount digits; nullopt when the random source fails.
std::optional<std::string> RandomHex(std::size_t byteCount);

}  // namespace Platform::Core
