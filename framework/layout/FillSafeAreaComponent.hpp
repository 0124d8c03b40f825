#pragma once
// Covers the safe area, and scales the canvas so that the safe area keeps the canvas's
// original reference resolution (the UI inside is laid out as on a screen without notches).
#include "framework/layout/BaseSafeAreaComponent.hpp"

namespace Tindrel::UI {

class FillSafeAreaComponent : public BaseSafeAreaComponent {
public:
    // The canvas's reference resolution as first seen (when injected, else when woken).
    Platform::Engine::Vector2 OriginalResolution() const { return _originalResolution; }

protected:
    void Construct(Platform::DI::Injector& in) override;
    void Awake() override;
    void UpdateSafeArea(Platform::Engine::Rect safeArea) override;

private:
    Platform::Engine::Canvas* _canvasScaler = nullptr;  // non-owning; an ancestor's component
    Platform::Engine::Vector2 _originalResolution;
};

}  // namespace Tindrel::UI
