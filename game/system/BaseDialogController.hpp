#pragma once
// The base of every dialog: a shade and a moving panel (the container) found among its
// children. It opens out of and closes back to one point, `ClosedPosition`: the point it was
// last opened from or closed towards, or by default one dialog height below its centre. Its
// tweens are tagged with the dialog, so hiding completes whatever it still had running.
// Subclasses add to the show and hide sequences through ModifyAnimationShow/Hide.
#include "framework/screens/IDialogController.hpp"
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <optional>
#include <string>

namespace Platform::Tween {
class TweenManager;
}

namespace Tindrel::GameSystem {
class IContainerDialogComponent;
}

namespace Lantrove::GameSystem {

class ShadingDialogComponent;

class BaseDialogController : public BaseGameComponent, public Tindrel::GameSystem::IDialogController {
public:
    static constexpr float AnimationDuration = 0.5f;

    ::Platform::Engine::GameObject& DialogObject() const override { return Object(); }
    IDialogController& SetFromTo(const ::Platform::Engine::RectTransform* from) override;
    ::Platform::Tween::Tween AnimationShow() override;
    void FastHide() override;
    bool Shown() const override { return _shown; }
    bool SimpleDialog() const override { return true; }
    virtual BaseDialogController& SetFromTo(::Platform::Engine::Vector2 position);
    ::Platform::Tween::Tween AnimationHide() override;

    ::Platform::Engine::Vector2 ClosedPosition();

    std::string _showSound;  // clip path (set by the scene)

protected:
    void Construct(::Platform::DI::Injector& in) override;
    // Loads the show sound before the dialog first opens.
    void FirstInitialisation() override;
    virtual void ModifyAnimationShow(::Platform::Tween::Sequence& /*seq*/) {}
    virtual void ModifyAnimationHide(::Platform::Tween::Sequence& /*seq*/) {}
    ::Platform::Tween::TweenManager& Tweens() const { return *_tweens; }

private:
    ShadingDialogComponent* Shading();
    Tindrel::GameSystem::IContainerDialogComponent* Container();
    void CompleteOwnTweens();

    bool _shown = false;
    ShadingDialogComponent* _shading = nullptr;
    Tindrel::GameSystem::IContainerDialogComponent* _container = nullptr;
    bool _lookedUp = false;
    std::optional<::Platform::Engine::Vector2> _closedPosition;
    ::Platform::Tween::TweenManager* _tweens = nullptr;
    ::Platform::Tween::Tween _hide;
};

}  // namespace Lantrove::GameSystem
