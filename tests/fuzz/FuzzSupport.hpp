#pragma once
// Shared by the fuzz targets: quiet logging (every malformed input logs a warning, which would
// drown the fuzzer's own output and slow it down) and a data folder made once per process.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Logging off unless LANTROVE_FUZZ_LOG names a level (to see why an input was refused).
inline void QuietLogs() {
    const char* level = std::getenv("LANTROVE_FUZZ_LOG");
    ::Platform::Log::SetLevel(level ? level : "off");
}

// One folder per fuzzing process, removed at exit; targets rewrite their files in it per input.
inline const TempDir& Folder() {
    static const TempDir dir;
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Splits an input at the first occurrences of `separator` into at most `parts` pieces, so one
// input can carry several files (a level pack and a word list, twelve records).
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator, std::size_t parts) {
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < parts) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) {
            break;
        }
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace Fuzz
