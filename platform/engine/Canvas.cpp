/*
 * Fits the canvas root to the camera's current screen size, so Refresh has to run again when that
 * size changes.
 */
#include "platform/engine/Canvas.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

#include <cmath>

namespace Platform::Engine {

void Canvas::Refresh() {
    const Camera& cam = App().MainCamera();
    float w = static_cast<float>(cam.Width());
    float h = static_cast<float>(cam.Height());
    float logW = std::log2(w / _referenceResolution.x);
    float logH = std::log2(h / _referenceResolution.y);
    // Blends in powers of two: a 540x1920 screen against 1080x1920 gives logs -1 and 0, so match
    // 0.5 yields exp2(-0.5), about 0.71.
    _scaleFactor = std::exp2(logW + (logH - logW) * _match);
    RectTransform& t = Object().Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition({0, 0});
    t.SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    float worldPerUnit = _scaleFactor / cam.PixelsPerUnit();
    t.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
}

}  // namespace Platform::Engine
