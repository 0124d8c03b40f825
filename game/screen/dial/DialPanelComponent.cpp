#include "game/screen/dial/DialPanelComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/IGameController.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

void DialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _gameController = Tindrel::Components::InjectFromParent<IGameController>(in);
    _wordDialPanel = Tindrel::Components::InjectFromChildren<Panel::WordDialPanelComponent>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void DialPanelComponent::ChangeWord(const std::u16string& word) {
    FireLocalSignal(Tindrel::GameSystem::SomeGameActionSignal{});
    _word = word;
}

void DialPanelComponent::CompleteWord() {}

::Platform::Tween::Sequence DialPanelComponent::AnimationShuffle() {
    if (_wordDialPanel != nullptr) {
        return _wordDialPanel->AnimationShuffle();
    }
    return _tweens != nullptr ? Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens)
                              : ::Platform::Tween::Sequence{};
}

::Platform::Tween::Tween DialPanelComponent::AnimationMissingLetter() { return {}; }

void DialPanelComponent::Shuffle() {
    if (_gameController != nullptr) {
        _gameController->Shuffle();
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
