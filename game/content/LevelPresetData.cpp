/*
 * Turns a level's word indices into words through the dictionary, then works out the dial letters
 * from the words that were found.
 */
#include "game/content/LevelPresetData.hpp"

#include "game/content/Letters.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Preset {

LevelPresetData::LevelPresetData(std::shared_ptr<const WordsContainer> dictionary, const ::Platform::Json::Node& level)
        : Dictionary(std::move(dictionary)) {
    for (const auto& element : level["words"].Elements()) {
        const std::int64_t index = element.AsLong(-1);
        // The range is checked in 64 bits before the cast: narrowed first, an index of 4294967297
        // would become 1 and pick a wrong word.
        const std::optional<std::u16string> word = (element.IsNumber() && index >= 0 && index <= INT32_MAX)
                                                           ? Dictionary->FindWord(static_cast<std::int32_t>(index))
                                                           : std::nullopt;
        if (!word) {
            LOG_ERROR("level {}: word index {} is not in the word list ({} words); the word is left out",
                      level.ToString(), element.ToString(), Dictionary->Count());
            continue;
        }
        Words.emplace_back(*word);
    }
    Tutorial = level["tutorial"].AsBool(false);
    // Has to follow the loop, so that a dropped index adds no letters to the dial.
    Letters = CalculateSetLetters(Words);
}

}  // namespace Lantrove::Data::Preset
