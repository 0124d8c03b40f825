#pragma once
// The four kinds of dialog panel (IContainerDialogComponent), chosen per dialog by the scene:
//   MovableScalable  flies from the opening point to its place while growing from nothing and
//                    fading in (an optional title pops in halfway); flies back shrinking
//   Scalable         grows and fades in where it stands; shrinks and fades out
//   Liftable         its size opens from the closed size (width and/or height 0) and back
//   Fast             no motion: an empty interval of the duration
#include "framework/screens/IContainerDialogComponent.hpp"
#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem {

class BaseContainerDialogComponent : public BaseGameComponent, public Tindrel::GameSystem::IContainerDialogComponent {
protected:
    void Construct(::Platform::DI::Injector& in) override;
    ::Platform::Tween::TweenManager& Tweens() const { return *_tweens; }

private:
    ::Platform::Tween::TweenManager* _tweens = nullptr;
};

class MovableScalableContainerDialogComponent final : public BaseContainerDialogComponent {
public:
    ::Platform::Tween::Tween AnimationShow(::Platform::Engine::Vector2 from, float duration) override;
    ::Platform::Tween::Tween AnimationHide(::Platform::Engine::Vector2 to, float duration) override;
    ::Platform::Tween::Tween AnimationHideTitle(float duration);

    ::Platform::Engine::RectTransform* _titleText = nullptr;  // optional, set by the scene

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
    ::Platform::Engine::Vector3 _openedPosition;
};

class ScalableContainerDialogComponent final : public BaseContainerDialogComponent {
public:
    ::Platform::Tween::Tween AnimationShow(::Platform::Engine::Vector2 from, float duration) override;
    ::Platform::Tween::Tween AnimationHide(::Platform::Engine::Vector2 to, float duration) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    ::Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
};

class LiftableContainerDialogComponent final : public BaseContainerDialogComponent {
public:
    ::Platform::Tween::Tween AnimationShow(::Platform::Engine::Vector2 from, float duration) override;
    ::Platform::Tween::Tween AnimationHide(::Platform::Engine::Vector2 to, float duration) override;

    bool changeX = false;
    bool changeY = true;

protected:
    void FirstInitialisation() override;

private:
    ::Platform::Engine::Vector2 _openedSize;
    ::Platform::Engine::Vector2 _closedSize;
};

class FastContainerDialogComponent final : public BaseContainerDialogComponent {
public:
    ::Platform::Tween::Tween AnimationShow(::Platform::Engine::Vector2 from, float duration) override;
    ::Platform::Tween::Tween AnimationHide(::Platform::Engine::Vector2 to, float duration) override;
};

}  // namespace Lantrove::GameSystem
