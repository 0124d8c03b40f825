#pragma once
// Places the dial's tiles on a circle: n equal round tiles just inside the rim of the largest
// circle that fits the dial's rectangle (less padding, aligned by the child alignment), slot 0
// straight below the centre for an even count (a gap there for an odd one), the slots going on
// clockwise. Slot i shows tile _indexes[i]; a shuffle permutes the slots and flies every tile to
// its new slot along a quadratic arc bent through the centre.
#include "framework/layout/BaseUILayoutGroup.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::Core {
class Random;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

class WordDialPanelLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    static constexpr float ShuffleDuration = 0.7f;
    static constexpr int ShufflePathPoints = 10;

    // Permutes the slots (the tile in slot 0 always moves) and answers one sequence in which
    // every tile flies to its new slot in 0.7 s. Starts with an empty step, so it completes
    // even for an empty dial. Tagged with this layout.
    ::Platform::Tween::Sequence AnimationShuffle();

    // Bounds of a tile's radius, in UI units (scene settings).
    float minChildRadius = 30;
    float maxChildRadius = 130;

    // The geometry of the last rebuild (UI units, measured from the left and top edges).
    float Radius() const { return _radius; }
    float ChildRadius() const { return _childRadius; }
    float StartAngle() const { return _startAngle; }
    float Angle() const { return _angle; }
    ::Platform::Engine::Vector2 Center() const { return _center; }
    const std::vector<std::int32_t>& Indexes() const { return _indexes; }
    // Called after every rebuild that placed tiles (the tiles' positions may have changed).
    void SetRebuiltListener(std::function<void()> listener) { _rebuilt = std::move(listener); }

    // The centre of slot `slot` by the last rebuild, measured like Center().
    ::Platform::Engine::Vector2 SlotCenter(int slot) const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    bool CheckChildren(::Platform::Engine::RectTransform& child) override;
    void RebuildGroupLayout() override;
    void OnDestroy() override;

private:
    // Recomputes the geometry for `count` tiles from the current rectangle.
    void CalcGeometry(int count);

    ::Platform::Tween::TweenManager* _tweens = nullptr;  // the application's
    ::Platform::Core::Random* _random = nullptr;         // the general random source
    ::Platform::Tween::Sequence _shuffle;                // the last shuffle (a handle: safe once dead)
    float _radius = 0;
    float _childRadius = 0;
    float _startAngle = 0;
    float _angle = 0;
    ::Platform::Engine::Vector2 _center{};
    std::vector<std::int32_t> _indexes;
    std::function<void()> _rebuilt;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
