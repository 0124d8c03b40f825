#pragma once
// The four strips around the safe area (for backgrounds that must reach the screen's edges
// behind a notch or the home indicator): each covers the part of the screen between one edge
// and the safe area.
#include "framework/layout/BaseSafeAreaComponent.hpp"

namespace Tindrel::UI {

class FillBottomUnsafeAreaComponent : public BaseSafeAreaComponent {
protected:
    void UpdateSafeArea(Platform::Engine::Rect safeArea) override;
};

class FillTopUnsafeAreaComponent : public BaseSafeAreaComponent {
protected:
    void UpdateSafeArea(Platform::Engine::Rect safeArea) override;
};

class FillLeftUnsafeAreaComponent : public BaseSafeAreaComponent {
protected:
    void UpdateSafeArea(Platform::Engine::Rect safeArea) override;
};

class FillRightUnsafeAreaComponent : public BaseSafeAreaComponent {
protected:
    void UpdateSafeArea(Platform::Engine::Rect safeArea) override;
};

}  // namespace Tindrel::UI
