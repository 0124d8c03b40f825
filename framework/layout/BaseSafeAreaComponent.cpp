/*
 * Hands subclasses the safe area through one path, Refresh, which both enabling and dimension
 * notifications use. The canvas comes from injection or, failing that, from the search in Awake.
 * Subclasses use CanvasPixelSize to turn pixels into anchor fractions.
 */
#include "framework/layout/BaseSafeAreaComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

RectTransform& BaseSafeAreaComponent::UiRect() const { return Object().Transform(); }

void BaseSafeAreaComponent::Inject(Platform::DI::Injector& in) {
    if (auto* canvas = in.TryGet<Canvas>())
        _canvas = canvas;
    // Comes last so that Construct can already read GetCanvas().
    Construct(in);
}

void BaseSafeAreaComponent::Awake() {
    if (!_canvas)
        _canvas = Object().GetComponentInParent<Canvas>();
    if (!_canvas)
        LOG_WARN("'{}': safe-area component outside a canvas; the screen size stands in", Object().Path());
}

void BaseSafeAreaComponent::OnEnable() { Refresh(); }

void BaseSafeAreaComponent::OnRectTransformDimensionsChange() { Refresh(); }

void BaseSafeAreaComponent::Refresh() {
    Rect safe = App().SafeArea();
    if (_safeArea && *_safeArea == safe)
        return;
    // Stored before the call, so a dimension notification raised by the subclass's own anchor
    // change finds an equal area and goes no further.
    _safeArea = safe;
    UpdateSafeArea(safe);
}

Vector2 BaseSafeAreaComponent::CanvasPixelSize() const {
    const Camera& camera = App().MainCamera();
    return {static_cast<float>(camera.Width()), static_cast<float>(camera.Height())};
}

}  // namespace Tindrel::UI
