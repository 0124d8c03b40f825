#pragma once
// A headless game scene for the word field and the preview word: the theme scene (environment,
// real storage, shipped palettes, real tweens stepped with the frames) with one CurrentGameData
// bound for the components, filled by the tests with whatever words they need.
#include <memory>
#include <string>
#include <vector>

#include "game/level/data/CurrentGameData.hpp"
#include "game/level/data/WordData.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/ThemeSceneSupport.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace FieldTest {

namespace GameData = Lantrove::GameSystem::Screens::Game::Data;

struct FieldScene : ThemeTest::ThemeScene {
    std::unique_ptr<GameData::CurrentGameData> game;

    explicit FieldScene(int theme = 0) : ThemeTest::ThemeScene(theme) {
        game = std::make_unique<GameData::CurrentGameData>(*storage, &data.economy);
        project.Bind<GameData::CurrentGameData>().FromInstance(*game);
    }

    // Steps `seconds` in frames of 1/60 s.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

    // An object of `size` canvas units centred under the canvas.
    Platform::Engine::GameObject& Box(const std::string& name, Platform::Engine::Vector2 size,
                                      Platform::Engine::Vector2 position = {0, 0}) {
        Platform::Engine::GameObject& box = canvas->AddChild(name);
        box.Transform().SetSizeDelta(size);
        box.Transform().SetAnchoredPosition(position);
        return box;
    }

    Platform::Engine::Color ColorOf(Lantrove::Theme::ColorPaletteType type) {
        return Player().Settings().Palette().GetColor(type);
    }
};

inline std::vector<std::u16string> Words(std::initializer_list<const char16_t*> words) {
    std::vector<std::u16string> out;
    for (const char16_t* w : words) {
        out.emplace_back(w);
    }
    return out;
}

// `count` words of `letters` letters each, all different.
inline std::vector<std::u16string> WordsOf(int count, int letters) {
    std::vector<std::u16string> out;
    for (int i = 0; i < count; ++i) {
        std::u16string w(static_cast<std::size_t>(letters), u'A');
        w[0] = static_cast<char16_t>(u'A' + i);
        out.push_back(w);
    }
    return out;
}

using Cell = Lantrove::GameSystem::Screens::Game::Components::WordsField::Word::LetterFieldComponent;

// What a cell shows: its two colour types and its letter's text.
struct CellLook {
    Lantrove::Theme::ColorPaletteType background;
    Lantrove::Theme::ColorPaletteType text;
    std::string letter;
    bool operator==(const CellLook&) const = default;
};

inline CellLook LookOf(const Cell& cell) {
    return {cell.BackgroundSetter()->PreparedColorType(), cell.TextSetter()->PreparedColorType(),
            cell.LetterText()->GetText()};
}

inline void PrintTo(const CellLook& look, std::ostream* os) {
    *os << "{bg " << static_cast<int>(look.background) << ", text " << static_cast<int>(look.text) << ", '"
        << look.letter << "'}";
}

}  // namespace FieldTest
