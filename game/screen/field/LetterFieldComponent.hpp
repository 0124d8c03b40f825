#pragma once
// One letter cell of the word field: a rounded square (its background image on this object)
// with the letter (a text on a child object). The cell follows its LetterData: a found word
// shows the found colours, a letter revealed by a hint the revealed colours, anything else an
// empty, quiet cell without text. The preview word's letters are cells too.
//
// Every animation answers its tween and never waits; animations asked of a cell that is already
// in (or past) that state answer an empty sequence. The steps that change the level's state run
// inside the answered sequence, so its completion callback is free for the caller.
#include <cstdint>

#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/tween/Tween.hpp"

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Engine {
class Text;
}
namespace Lantrove::Theme {
class ImageSetColorFromPaletteComponent;
class TextSetColorFromPaletteComponent;
}  // namespace Lantrove::Theme
namespace Lantrove::GameSystem::Screens::Game::Data {
class LetterData;
}

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

class LetterFieldComponent : public BaseGameComponent {
public:
    using ColorPaletteType = Lantrove::Theme::ColorPaletteType;
    using Sequence = ::Platform::Tween::Sequence;

    // The colours of a cell by state.
    static constexpr ColorPaletteType HiddenBackground = ColorPaletteType::EmptyLetterFieldBackground;
    static constexpr ColorPaletteType RevealedBackground = ColorPaletteType::PreviewLetterFieldBackground;
    static constexpr ColorPaletteType RevealedElement = ColorPaletteType::PreviewLetterFieldElement;
    static constexpr ColorPaletteType CorrectBackground = ColorPaletteType::CorrectLetterFieldBackground;
    static constexpr ColorPaletteType WarningBackground = ColorPaletteType::WarningLetterFieldBackground;
    static constexpr ColorPaletteType LightedElement = ColorPaletteType::LightedLetterFieldElement;

    // The cell's letter, owned by the open level's data (null while the cell waits in its pool).
    Data::LetterData* LetterData() const { return _letterData; }
    bool EqualsData(const Data::LetterData* letterData) const {
        return letterData != nullptr && _letterData == letterData;
    }

    // Shows the letter of its LetterData.
    void SetText();
    // Clears the text.
    void ClearText();
    // Sets both colour types at once.
    void FastChangeColor(ColorPaletteType background, ColorPaletteType text);
    // Copies another cell's two colour types, size, scale and world position (flying copies).
    void SetFrom(const LetterFieldComponent& other);

    // Reveals a hidden letter: the letter grows from nothing while its colour comes in. Empty
    // when the letter is already revealing or revealed.
    Sequence AnimationOpen(float duration);
    // The background to `background` in `duration`, the letter to `text` in half of it.
    Sequence AnimationChangeColor(ColorPaletteType background, ColorPaletteType text, float duration);
    // The flash of a word found again: a squeeze, a swell in the warning colours, then back.
    Sequence AnimationWarning(float duration);
    // The found animation: the letter opens at once, the cell squeezes and swells into the
    // found colours.
    Sequence AnimationCorrect(float duration);

    // The colour setters and the letter (null before injection or when the template lacks them).
    Lantrove::Theme::ImageSetColorFromPaletteComponent* BackgroundSetter() const { return _background; }
    Lantrove::Theme::TextSetColorFromPaletteComponent* TextSetter() const { return _text; }
    ::Platform::Engine::Text* LetterText() const { return _letter; }
    // The colour types applied or being animated to, background and letter.
    ColorPaletteType BackgroundType() const;
    ColorPaletteType TextType() const;

    // Grows by one each time the cell leaves its pool: a callback of an earlier use can tell
    // that the cell shows another letter since.
    std::uint64_t Use() const { return _use; }

    // Pool notifications: shows `letterData` in the colours of its state, without animation.
    void OnSpawned(Data::LetterData* letterData);
    void OnDespawned();

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void OnDestroy() override;
    // The letter follows the cell's size.
    void OnRectTransformDimensionsChange() override;

    // Stops everything that writes to the cell (its rectangle, its letter's rectangle, its two
    // colour setters) and puts scale and rotation back.
    void ResetTransforms();
    // The colours of the stored state, at once.
    void ApplyStateColors();

    ::Platform::Tween::TweenManager* Tweens() const { return _tweens; }

private:
    void FitLetter();
    // The letter's colour to `type` in `duration` (the text setter must exist).
    ::Platform::Tween::Tween TextColorTween(ColorPaletteType type, float duration);

    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's; outlives the scene
    Lantrove::Theme::ImageSetColorFromPaletteComponent* _background = nullptr;
    Lantrove::Theme::TextSetColorFromPaletteComponent* _text = nullptr;
    ::Platform::Engine::Text* _letter = nullptr;
    Data::LetterData* _letterData = nullptr;  // owned by the open level's data
    std::uint64_t _use = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
