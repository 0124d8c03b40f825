/*
 * Reads text resources straight from a folder on disk, giving nothing when no file fits.
 */
#include "game/content/IResourceReader.hpp"

#include "platform/core/Files.hpp"

namespace Lantrove::Data::Preset {

FileResourceReader::FileResourceReader(std::filesystem::path root) : _root(std::move(root)) {}

std::optional<std::string> FileResourceReader::ReadText(const std::string& path) const {
    // Resource paths come from the game's own code and content; still, never leave the root.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
        return std::nullopt;
    }
    // The exact name wins: "a/b" tries a/b, then a/b.json, then a/b.txt. A file that cannot be
    // read does not end the search.
    for (const char* ext : {"", ".json", ".txt"}) {
        const std::filesystem::path file = _root / (path + ext);
        // With an error code, a failed check counts as "not a file" instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        std::optional<std::string> read = ::Platform::Core::ReadFile(file);
        if (!read) {
            continue;
        }
        std::string text = std::move(*read);
        if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            text.erase(0, 3);
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace Lantrove::Data::Preset
