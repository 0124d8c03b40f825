/*
 * Maps the safe area to anchors as fractions of the screen, then divides the canvas's reference
 * resolution by the size of those fractions. The original resolution has to be captured before the
 * first update, in Construct or else in Awake. Updates start from that value, so repeated changes
 * do not compound the scaling.
 */
#include "framework/layout/FillSafeAreaComponent.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"

namespace Tindrel::UI {

using namespace Platform::Engine;

void FillSafeAreaComponent::Construct(Platform::DI::Injector&) {
    // The canvas carries the scaler.
    _canvasScaler = GetCanvas();
    if (_canvasScaler)
        _originalResolution = _canvasScaler->ReferenceResolution();
}

void FillSafeAreaComponent::Awake() {
    BaseSafeAreaComponent::Awake();
    if (!_canvasScaler) {
        _canvasScaler = GetCanvas();
        if (_canvasScaler)
            _originalResolution = _canvasScaler->ReferenceResolution();
    }
}

void FillSafeAreaComponent::UpdateSafeArea(Rect safe) {
    Vector2 px = CanvasPixelSize();
    if (px.x * px.y < 1e-5f)
        return;
    Vector2 min{safe.x / px.x, safe.y / px.y};
    Vector2 max{(safe.x + safe.width) / px.x, (safe.y + safe.height) / px.y};
    UiRect().SetAnchors(min, max);
    if (!_canvasScaler)
        return;
    Vector2 span = max - min;
    if (span.x < 1e-5f || span.y < 1e-5f) {
        LOG_WARN("'{}': empty safe area; the canvas keeps its reference resolution", Object().Path());
        return;
    }
    // A safe height of 1800 on a 2000 pixel screen gives a span of 0.9, so a reference height of
    // 1800 becomes 2000.
    _canvasScaler->SetReferenceResolution({_originalResolution.x / span.x, _originalResolution.y / span.y});
}

}  // namespace Tindrel::UI
