#pragma once
// The root of the user interface. Its scaler maps a portrait reference resolution onto the
// window (matching width or height, or between them, on a logarithmic scale) and its rectangle
// covers the whole view; the canvas's own units are reference pixels, and the root transform
// scales them into world units so that the view is 10 world units high.
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace Platform::Engine {

class Canvas : public Component {
public:
    explicit Canvas(Vector2 referenceResolution = {1080, 1920}, float matchWidthOrHeight = 0.5f)
            : _referenceResolution(referenceResolution), _match(matchWidthOrHeight) {}

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) {
        _referenceResolution = r;
        Refresh();
    }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) {
        _match = m;
        Refresh();
    }
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return _scaleFactor; }
    // Recomputes the root rectangle from the current screen size.
    void Refresh();

protected:
    void Awake() override { Refresh(); }

private:
    Vector2 _referenceResolution;
    float _match;
    float _scaleFactor = 1;
};

}  // namespace Platform::Engine
