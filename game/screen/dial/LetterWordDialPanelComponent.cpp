/*
 * Runs the look of a single dial tile and passes its pointer events up to the dial. Whether a tile
 * is chosen is decided by the dial, which calls back into SetChosen; the handlers here never
 * change the look themselves. The chosen flag, the scale and the two colours change together,
 * either animated through SetChosen or at once through FastResetLook. The pool enters through
 * OnSpawned and OnDespawned, and both end in the unchosen look.
 */
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"

#include "game/content/Utf16.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

using Tindrel::Components::InjectFromChildren;
using Tindrel::Components::InjectFromParent;
using Tindrel::Components::InjectFromSibling;

void LetterWordDialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _panel = InjectFromParent<WordDialPanelComponent>(in);
    _text = InjectFromChildren<::Platform::Engine::Text>(in);
    _background = InjectFromSibling<Theme::ImageSetColorFromPaletteComponent>(in);
    _letterColor = InjectFromChildren<Theme::TextSetColorFromPaletteComponent>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void LetterWordDialPanelComponent::OnSpawned(char16_t letter) {
    _letter = letter;
    if (_text != nullptr) {
        _text->SetText(Text::ToUtf8(std::u16string_view(&_letter, 1)));
    }
    // A tile taken from the pool again may still carry the look of its last use.
    FastResetLook();
}

void LetterWordDialPanelComponent::OnDespawned() { FastResetLook(); }

void LetterWordDialPanelComponent::FastResetLook() {
    _chosen = false;
    // Running tweens are killed before the values are set below; one left alive would go on
    // writing over them.
    if (_tweens != nullptr) {
        _tweens->Kill(&Transform());
        if (_background != nullptr) {
            _tweens->Kill(_background);
        }
        if (_letterColor != nullptr) {
            _tweens->Kill(_letterColor);
        }
    }
    Transform().SetLocalScale({1, 1, 1});
    if (_background != nullptr) {
        _background->SetColorType(normalBackground);
    }
    if (_letterColor != nullptr) {
        _letterColor->SetColorType(normalLetter);
    }
}

void LetterWordDialPanelComponent::SetChosen(bool chosen) {
    // A repeated call with the same state returns here, so it does not restart the animation.
    if (_chosen == chosen) {
        return;
    }
    _chosen = chosen;
    if (_tweens == nullptr) {
        return;
    }
    // Drops a scale change still under way, so that quick choosing and unchoosing never leaves two
    // tweens pulling the same transform in opposite directions.
    _tweens->Kill(&Transform());
    ::Platform::Tween::TweenScale(*_tweens, Transform(), chosen ? chosenScale : 1.0f, chosenDuration)
            .SetEase(chosen ? ::Platform::Tween::Ease::OutBack : ::Platform::Tween::Ease::OutQuad);
    if (_background != nullptr) {
        _tweens->Kill(_background);
        _background->AnimationColor(chosen ? chosenBackground : normalBackground, chosenDuration);
    }
    if (_letterColor != nullptr) {
        _tweens->Kill(_letterColor);
        _letterColor->AnimationColor(chosen ? chosenLetter : normalLetter, chosenDuration);
    }
}

void LetterWordDialPanelComponent::OnPointerDown(::Platform::Engine::PointerEventData& e) {
    if (_panel != nullptr) {
        // The press must reach the dial first: LetterActivate ignores tiles until the dial is
        // marked as pressed. It also drops a typed word, so a tile chosen by typing is free again
        // when it is activated.
        _panel->OnPointerDown(e);
        _panel->LetterActivate(*this);
    }
}

void LetterWordDialPanelComponent::OnPointerUp(::Platform::Engine::PointerEventData& e) {
    if (_panel != nullptr) {
        _panel->OnPointerUp(e);
    }
}

void LetterWordDialPanelComponent::OnPointerEnter(::Platform::Engine::PointerEventData& /*e*/) {
    if (_panel != nullptr) {
        _panel->LetterActivate(*this);
    }
}

void LetterWordDialPanelComponent::OnPointerExit(::Platform::Engine::PointerEventData& /*e*/) {
    if (_panel != nullptr) {
        _panel->LetterActivate(*this);
    }
}

void LetterWordDialPanelComponent::OnRectTransformDimensionsChange() {
    if (_text != nullptr) {
        // The letter scales with the tile: at the default factor of 0.56, a tile 100 units high
        // gets a font size of 56.
        _text->SetFontSize(Transform().Size().y * letterSizeFactor);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
