#pragma once
// One level: its target words in field order, the letters of its dial and its tutorial flag,
// with the dictionary it was built from (shared with the language's presets).
#include <memory>
#include <string>
#include <vector>

#include "game/content/WordsContainer.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Data::Preset {

class LevelPresetData {
public:
    // From a level object {"words": [indices], "tutorial": bool}. Indices outside the list are
    // dropped (logged).
    LevelPresetData(std::shared_ptr<const WordsContainer> dictionary, const ::Platform::Json::Node& level);

    std::vector<std::u16string> Words;
    std::u16string Letters;
    std::shared_ptr<const WordsContainer> Dictionary;
    bool Tutorial = false;
};

}  // namespace Lantrove::Data::Preset
