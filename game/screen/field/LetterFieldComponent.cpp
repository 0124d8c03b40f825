/*
 * Draws one letter cell from the state of its LetterData and builds the sequences that move it
 * from state to state. A spawn stores the data, clears what the last use left behind and applies
 * the state's colours at once; the animations then work on the same background, text and letter,
 * which Construct looks up among the children and which may stay null. The use counter changes on
 * spawn and on despawn, so a late callback can tell that its use is over.
 */
#include "game/screen/field/LetterFieldComponent.hpp"

#include <algorithm>
#include "platform/core/Log.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "game/content/Utf16.hpp"
#include "game/level/data/LetterData.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word {

using ::Platform::Engine::Vector3;
using ::Platform::Tween::Ease;
using ::Platform::Tween::Sequence;
using ::Platform::Tween::Tween;
using Tindrel::Animations::TweenHelper;

namespace {

// The letter's height as a share of the cell's side.
constexpr float LetterShare = 0.62f;

}  // namespace

void LetterFieldComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<::Platform::Tween::TweenManager>();
    _background = Tindrel::Components::InjectFromChildren<Lantrove::Theme::ImageSetColorFromPaletteComponent>(in);
    _text = Tindrel::Components::InjectFromChildren<Lantrove::Theme::TextSetColorFromPaletteComponent>(in);
    _letter = Tindrel::Components::InjectFromChildren<::Platform::Engine::Text>(in);
    if (_background == nullptr || _text == nullptr || _letter == nullptr) {
        LOG_ERROR("letter cell '{}' lacks its background, its letter or their palette colours", Object().Name());
    }
}

// The tween manager outlives the scene, so tweens still aimed at this cell have to be dropped
// before its rectangles and colour setters go.
void LetterFieldComponent::OnDestroy() { ResetTransforms(); }

void LetterFieldComponent::OnRectTransformDimensionsChange() { FitLetter(); }

void LetterFieldComponent::FitLetter() {
    if (_letter == nullptr) {
        return;
    }
    ::Platform::Engine::Vector2 size = Transform().Size();
    // The shorter side decides, so the letter fits a cell that is not square: 100 by 80 gives 80 *
    // 0.62 = 49.6. A cell without a size yet keeps the font size it had.
    float side = std::max(0.0f, std::min(size.x, size.y));
    if (side > 0) {
        _letter->SetFontSize(side * LetterShare);
    }
}

void LetterFieldComponent::SetText() {
    if (_letter != nullptr && _letterData != nullptr) {
        _letter->SetText(Lantrove::Text::ToUtf8(std::u16string(1, _letterData->Value())));
    }
}

void LetterFieldComponent::ClearText() {
    if (_letter != nullptr) {
        _letter->SetText("");
    }
}

void LetterFieldComponent::FastChangeColor(ColorPaletteType background, ColorPaletteType text) {
    if (_background != nullptr) {
        _background->SetAlpha(1);
        _background->SetColorType(background);
    }
    // The alpha is put back too, because a fade from TextColorTween that was cut short leaves it
    // below 1.
    if (_text != nullptr) {
        _text->SetAlpha(1);
        _text->SetColorType(text);
    }
}

LetterFieldComponent::ColorPaletteType LetterFieldComponent::BackgroundType() const {
    return _background != nullptr ? _background->ColorType() : ColorPaletteType::Empty;
}

LetterFieldComponent::ColorPaletteType LetterFieldComponent::TextType() const {
    return _text != nullptr ? _text->ColorType() : ColorPaletteType::Empty;
}

// Copies the looks only: _letterData stays as it was, so the copy does not follow the other cell's
// letter.
void LetterFieldComponent::SetFrom(const LetterFieldComponent& other) {
    FastChangeColor(other.BackgroundType(), other.TextType());
    ::Platform::Engine::RectTransform& mine = Transform();
    const ::Platform::Engine::RectTransform& theirs = other.Transform();
    // The same size on screen, whatever scales the two parents carry.
    float theirParent = theirs.Parent() != nullptr ? theirs.Parent()->WorldScale() : 1.0f;
    float myParent = mine.Parent() != nullptr ? mine.Parent()->WorldScale() : 1.0f;
    // With their parent at world scale 2 and mine at 0.5 the ratio is 4: a side of 50 there
    // becomes 200 here, and both measure 100 on screen. The check keeps a parent scaled to zero
    // from causing a division by zero.
    float ratio = myParent > 0 ? theirParent / myParent : 1.0f;
    // Both anchors go to one point first, so that the size delta set next is the size itself and
    // does not depend on the parent's size.
    mine.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    mine.SetSizeDelta(theirs.Size() * ratio);
    mine.SetLocalScale(theirs.LocalScale());
    mine.SetLocalEulerAngles(theirs.LocalEulerAngles());
    mine.SetPosition(theirs.Position());
    if (_letter != nullptr && other._letter != nullptr) {
        _letter->Transform().SetLocalScale(other._letter->Transform().LocalScale());
        _letter->SetText(other._letter->GetText());
    }
    // The font size is not copied but worked out again from the size just set.
    FitLetter();
}

// The tweens are dropped before the values are set, or one still running would write over them at
// its next step. Colours are left as they are; OnSpawned applies them right after this call.
void LetterFieldComponent::ResetTransforms() {
    if (_tweens != nullptr) {
        _tweens->Forget(&Transform());
        if (_letter != nullptr) {
            _tweens->Forget(&_letter->Transform());
        }
        if (_background != nullptr) {
            _tweens->Forget(_background);
        }
        if (_text != nullptr) {
            _tweens->Forget(_text);
        }
    }
    Transform().SetLocalScale(Vector3::One());
    Transform().SetLocalEulerAngles({0, 0, 0});
    if (_letter != nullptr) {
        _letter->Transform().SetLocalScale(Vector3::One());
    }
}

void LetterFieldComponent::ApplyStateColors() {
    if (_letterData == nullptr) {
        FastChangeColor(HiddenBackground, ColorPaletteType::Empty);
        ClearText();
        return;
    }
    // Selected is tested before opened, so a letter that is both shows the found colours.
    if (_letterData->IsSelected()) {
        FastChangeColor(CorrectBackground, LightedElement);
        SetText();
    } else if (_letterData->IsOpened()) {
        FastChangeColor(RevealedBackground, RevealedElement);
        SetText();
    } else {
        FastChangeColor(HiddenBackground, ColorPaletteType::Empty);
        ClearText();
    }
}

// The order matters: the old use's tweens are stopped before the new colours are applied,
// otherwise they could go on changing them.
void LetterFieldComponent::OnSpawned(Data::LetterData* letterData) {
    ++_use;
    _letterData = letterData;
    ResetTransforms();
    ApplyStateColors();
    FitLetter();
}

// Counting here as well makes callbacks of the ended use fail their check while the cell still
// waits in the pool. Text and colours stay until the next spawn sets them.
void LetterFieldComponent::OnDespawned() {
    ++_use;
    ResetTransforms();
    _letterData = nullptr;
}

Tween LetterFieldComponent::TextColorTween(ColorPaletteType type, float duration) {
    // A letter coming out of nothing fades in in its own colour rather than from transparent
    // black: it looks cleaner, and an upright text drawn in one colour reuses one composed
    // texture for the whole fade (a changing colour composes a new one each frame).
    if (_text->ColorType() == ColorPaletteType::Empty && type != ColorPaletteType::Empty) {
        _text->SetColorType(type);
        _text->SetAlpha(0);
        return _text->AnimationAlpha(1, duration);
    }
    return _text->AnimationColor(type, duration);
}

Sequence LetterFieldComponent::AnimationOpen(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    // StartOpening both tests and marks the letter, so a second call during the reveal gets an
    // empty sequence and cannot start the growth again.
    if (_letterData == nullptr || !_letterData->StartOpening()) {
        return TweenHelper::SpecialSequence(*_tweens);
    }
    Data::LetterData* letter = _letterData;
    // The callback keeps its own copies of the letter and the use, to compare with what the cell
    // holds by then.
    const std::uint64_t use = _use;
    SetText();
    Sequence sequence = _tweens->CreateSequence().SetLink(this);  // its callback reads this cell
    if (_letter != nullptr) {
        // Set now and not by the tween, so the text just written does not show at full size before
        // the sequence starts. OutBack swells a little past 1 before it settles there.
        _letter->Transform().SetLocalScale({0, 0, 1});
        sequence.Append(
                ::Platform::Tween::TweenScale(*_tweens, _letter->Transform(), 1.0f, duration).SetEase(Ease::OutBack));
    }
    if (_text != nullptr) {
        sequence.Join(TextColorTween(RevealedElement, duration));
    }
    // A hidden cell is a quiet tint; a revealed one takes the preview's colours.
    if (_background != nullptr) {
        sequence.Join(_background->AnimationColor(RevealedBackground, duration));
    }
    // Comes after the joined tweens, so the letter counts as opened only once it is fully shown.
    sequence.AppendCallback([this, letter, use] {
        // Not when the cell went back to its pool since (the level's data may be gone).
        if (_use == use && _letterData == letter) {
            letter->CompleteOpening();
        }
    });
    return sequence;
}

Sequence LetterFieldComponent::AnimationChangeColor(ColorPaletteType background, ColorPaletteType text,
                                                    float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    Sequence sequence = _tweens->CreateSequence();
    if (_background != nullptr) {
        sequence.Append(_background->AnimationColor(background, duration).SetEase(Ease::InOutSine));
    }
    if (_text != nullptr) {
        sequence.Join(TextColorTween(text, duration * 0.5f).SetEase(Ease::InOutSine));
    }
    // With no setter there would be nothing to play; the interval keeps the length, so that steps
    // a caller appends later still start on time.
    if (_background == nullptr && _text == nullptr) {
        sequence.AppendInterval(duration);
    }
    return sequence;
}

Sequence LetterFieldComponent::AnimationWarning(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    ::Platform::Engine::RectTransform& rect = Transform();
    Sequence sequence = _tweens->CreateSequence();
    // The three scale steps take 0.2, 0.4 and 0.4 of the duration, 0.1, 0.2 and 0.2 s for 0.5.
    // Each Join runs beside the scale step appended just before it.
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 0.9f, 0.2f * duration).SetEase(Ease::InOutSine));
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 1.05f, 0.4f * duration).SetEase(Ease::InOutSine));
    sequence.Join(AnimationChangeColor(WarningBackground, LightedElement, 0.4f * duration));
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 1.0f, 0.4f * duration).SetEase(Ease::InOutSine));
    // Ends in the colours ApplyStateColors gives a selected letter, so the flash leaves a found
    // cell as it was.
    sequence.Join(AnimationChangeColor(CorrectBackground, LightedElement, 0.4f * duration));
    return sequence;
}

Sequence LetterFieldComponent::AnimationCorrect(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    // The data is opened while the sequence is being built, not in a callback, so it stays opened
    // even when the sequence is killed before its end.
    if (_letterData != nullptr) {
        _letterData->Open();
    }
    // A hidden cell does not flash its letter here: its text type is still Empty, so the colour
    // change built below sets the alpha to 0 at once. For a duration of 0.5 the letter then fades
    // in from 0.1 s on, for half of 0.3 s.
    SetText();
    ::Platform::Engine::RectTransform& rect = Transform();
    Sequence sequence = _tweens->CreateSequence();
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 0.9f, 0.2f * duration).SetEase(Ease::InOutSine));
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 1.05f, 0.6f * duration).SetEase(Ease::InOutSine));
    sequence.Join(AnimationChangeColor(CorrectBackground, LightedElement, 0.6f * duration));
    sequence.Append(::Platform::Tween::TweenScale(*_tweens, rect, 1.0f, 0.2f * duration).SetEase(Ease::InOutSine));
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField::Word
