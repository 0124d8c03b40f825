#pragma once
// Base of the components that fit a rectangle to the screen's safe area (the part that
// notches and rounded corners leave free) or to the strips around it. When the component
// becomes active, and when its rectangle's size changes (a resize or a turn of the screen),
// it compares the application's safe area with the one it applied last and, if they differ,
// applies the new one through UpdateSafeArea.
#include "platform/di/Injectable.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

#include <optional>

namespace Platform::Engine {
class Canvas;
class RectTransform;
}  // namespace Platform::Engine

namespace Tindrel::UI {

class BaseSafeAreaComponent : public Platform::Engine::Component, public Platform::DI::Injectable {
public:
    Platform::Engine::RectTransform& UiRect() const;
    // Takes the nearest canvas among the parents (in scenes with injection), then Construct.
    void Inject(Platform::DI::Injector& in) final;
    // The nearest canvas among the parents; injected, else found when the component wakes.
    Platform::Engine::Canvas* GetCanvas() const { return _canvas; }
    void SetCanvas(Platform::Engine::Canvas* canvas) { _canvas = canvas; }
    // The safe area applied last, in screen pixels (origin bottom-left); empty until then.
    const std::optional<Platform::Engine::Rect>& AppliedSafeArea() const { return _safeArea; }

protected:
    virtual void Construct(Platform::DI::Injector& /*in*/) {}
    void Awake() override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

    // Sets the rectangle for a new safe area.
    virtual void UpdateSafeArea(Platform::Engine::Rect safeArea) = 0;
    // The canvas's size in screen pixels (it covers the whole screen).
    Platform::Engine::Vector2 CanvasPixelSize() const;

private:
    void Refresh();

    Platform::Engine::Canvas* _canvas = nullptr;  // non-owning; an ancestor's component
    std::optional<Platform::Engine::Rect> _safeArea;
};

}  // namespace Tindrel::UI
