/*
 * Reads shipped texts through the resource cache, refusing empty, absolute and ".." paths.
 */
#include "game/content/EngineResourceReader.hpp"

#include "platform/engine/ResourceCache.hpp"

namespace Lantrove::Data::Preset {

std::optional<std::string> EngineResourceReader::ReadText(const std::string& path) const {
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
        return std::nullopt;
    }
    auto text = _cache->LoadText("Resources/" + path);
    // Drops a UTF-8 byte order mark, which a parser could take for content.
    if (text && text->size() >= 3 && text->compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text->erase(0, 3);
    }
    return text;
}

}  // namespace Lantrove::Data::Preset
