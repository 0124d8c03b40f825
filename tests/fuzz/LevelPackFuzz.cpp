// A language's level pack and word list as shipped files (one input carries the pack document
// and the word list, separated by \x01): any pair loads or is refused without a crash, every
// level that loads holds only words of the list, and the list answers every word it holds.
#include <cstdlib>
#include <map>

#include "FuzzSupport.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/content/PresetData.hpp"
#include "platform/core/Random.hpp"

using Lantrove::GameSystem::Screens::Game::GameMode;

namespace {

class MemoryResources final : public Lantrove::Data::Preset::IResourceReader {
public:
    std::map<std::string, std::string> files;
    std::optional<std::string> ReadText(const std::string& path) const override {
        const auto found = files.find(path);
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = Fuzz::Split(Fuzz::Text(data, size), "\x01", 2);
    MemoryResources resources;
    resources.files["Locale/en/lang"] = R"({"LANG":"English"})";
    resources.files["Locale/en/Levels/pack_0"] = std::string(pieces[0]);
    resources.files["Locale/en/Levels/pack_-1"] = std::string(pieces[0]);
    if (pieces.size() > 1) {
        resources.files["Locale/en/Levels/words"] = std::string(pieces[1]);
    }
    Platform::Core::Random random(1);
    Lantrove::Data::Preset::PresetData presets(resources, "en", &random);
    const auto& words = presets.Words();
    for (int level = 0; level < 4; ++level) {
        for (const auto& loaded :
             {presets.LoadLevel(GameMode::Pack, 0, level), presets.LoadLevel(GameMode::Calendar, level, level + 1)}) {
            if (!loaded) {
                continue;
            }
            for (const auto& word : loaded->Words) {
                if (!words.CheckWord(word) || words.FindIndex(word) < 0) {
                    std::abort();
                }
            }
        }
    }
    for (std::int32_t i = 0; i < words.Count() && i < 64; ++i) {
        const auto word = words.FindWord(i);
        if (!word || !words.CheckWord(*word)) {
            std::abort();
        }
    }
    (void)presets.LoadLevelFromPack(0, 1'000'003);
    (void)presets.LoadLevelFromPack(0, -7);
    return 0;
}
