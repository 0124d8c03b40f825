#pragma once
// Fits its own rectangle into the parent's with a fixed aspect ratio, centred, leaving a share
// of the fitted size free: ratio 1 and padding 0.1 in a 200 x 100 parent give a centred
// 90 x 90 square.
#include "framework/layout/BaseUILayout.hpp"

namespace Tindrel::UI {

class AspectRatioFitParrentWithPadding : public BaseUILayout {
public:
    AspectRatioFitParrentWithPadding() = default;
    AspectRatioFitParrentWithPadding(float aspectRatio, float padding) : _aspectRatio(aspectRatio), _padding(padding) {}

    float AspectRatio() const { return _aspectRatio; }
    // Width divided by height; a ratio that is not above 0 keeps the layout from changing
    // anything (logged once).
    void SetAspectRatio(float ratio);
    float PaddingShare() const { return _padding; }
    void SetPaddingShare(float padding);

    void RebuildLayout() override;

private:
    float _aspectRatio = 1;
    float _padding = 0;
    bool _warned = false;
};

}  // namespace Tindrel::UI
