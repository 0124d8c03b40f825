/*
 * Controls the picture, palette colour and scale of a badge's icon. Reset gives the resting state,
 * and the animation methods return sequences for the caller to place in its own. They all work on
 * the same transform scale, so AnimationHide and AnimationShow form a pair, while
 * AnimationComplete reuses AnimationPunch and adds sound and colour. The animations dereference
 * the tween manager, so Construct has to run before them.
 */
#include "game/dialogs/complete/IconCompleteLevelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/screens/ScreenSounds.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

namespace Tw = ::Platform::Tween;

void IconCompleteLevelComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    _setter = Tindrel::Components::InjectFromSibling<Theme::ImageSetColorFromPaletteComponent>(in);
    // Either part may be missing after this message; the methods that use them check for null.
    if (_image == nullptr || _setter == nullptr) {
        LOG_ERROR("completion icon '{}' lacks its image or its palette colour", Object().Name());
    }
}

void IconCompleteLevelComponent::Reset(const std::string& sprite) {
    SetSprite(sprite);
    SetColor(_simpleColor);
    Transform().SetLocalScale({1, 1, 1});
}

void IconCompleteLevelComponent::SetSprite(const std::string& sprite) {
    if (_image != nullptr) {
        _image->SetSprite(sprite);
    }
}

const std::string& IconCompleteLevelComponent::Sprite() const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::string none;
    return _image != nullptr ? _image->Sprite() : none;
}

void IconCompleteLevelComponent::SetColor(Theme::ColorPaletteType color) {
    if (_setter != nullptr) {
        _setter->SetColorType(color);
    }
}

Theme::ColorPaletteType IconCompleteLevelComponent::Color() const {
    // Without a setter this reports the simple colour, whatever was last passed to SetColor.
    return _setter != nullptr ? _setter->PreparedColorType() : _simpleColor;
}

Tw::Sequence IconCompleteLevelComponent::AnimationPunch(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.9f, 0.2f * d));
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.05f, 0.4f * d));
    // The last part ends at exactly 1, so repeated punches do not build up a change of scale. For
    // d = 0.5 the parts last 0.1, 0.2 and 0.2.
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, 0.4f * d));
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence IconCompleteLevelComponent::AnimationComplete(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    auto* sound = Env() != nullptr ? Env()->Sound() : nullptr;
    sequence.AppendCallback([sound, clip = completeSound] { Tindrel::GameSystem::Sounds::Play(sound, clip); });
    // Both inserts are placed from this one mark, because the first one lengthens the sequence and
    // a later reading of its duration would put the colour after the punch.
    const float at = sequence.Duration();
    sequence.Insert(at, AnimationPunch(d));
    if (_setter != nullptr) {
        // With d = 0.5 the colour starts 0.1 after the mark and runs for 0.4, ending together with
        // the punch.
        sequence.Insert(at + 0.2f * d, _setter->AnimationColor(_completeColor, 0.8f * d));
    }
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence IconCompleteLevelComponent::AnimationHide(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    // The icon stays at scale 0 afterwards, until AnimationShow or Reset brings it back.
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 0.0f, d).SetEase(Tw::Ease::InBack));
    sequence.SetTarget(this);
    return sequence;
}

Tw::Sequence IconCompleteLevelComponent::AnimationShow(float d) {
    Tw::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.Append(Tw::TweenScale(*_tweens, Transform(), 1.0f, d).SetEase(Tw::Ease::OutBack));
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
