#pragma once
// One letter of the preview word (and of a flying copy of it): a letter cell with the preview's
// own animations. Taken from a pool with a LetterData, it shows in the revealed colours at
// scale 1.
#include "game/screen/field/LetterFieldComponent.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview {

class LetterPreviewWordComponent final : public WordsField::Word::LetterFieldComponent {
public:
    using Sequence = ::Platform::Tween::Sequence;

    static constexpr ColorPaletteType ErrorBackground = ColorPaletteType::ErrorLetterFieldBackground;
    static constexpr ColorPaletteType ExtraBackground = ColorPaletteType::ExtraLetterFieldBackground;

    // The error colours, with a rotation punch about the screen axis of half the letter's width
    // in degrees (10 vibrations).
    Sequence AnimationError(float duration);
    // Background and letter fade out together.
    Sequence AnimationHide(float duration);
    // Shrinks to nothing (InBack) while hiding.
    Sequence AnimationCollapse(float duration);
    // A squeeze and swell into the extra-word colours.
    Sequence AnimationExtra(float duration);

    // Pool notifications.
    void OnSpawned(Data::LetterData* letterData);
    void OnDespawned();
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Preview
