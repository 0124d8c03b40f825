/*
 * Computes slot positions on a circle from the rectangle and tile count, and keeps a permutation
 * that says which child sits in which slot. A rebuild refreshes the geometry and places the
 * children at once. A shuffle first finishes the previous one, rebuilds, then permutes the slots
 * and returns tweens from the old positions to the new ones, so the geometry must be current
 * before a slot centre is read.
 */
#include "game/screen/dial/WordDialPanelLayout.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "framework/math/QuadraticBezier.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

using ::Platform::Engine::Vector2;
using ::Platform::Engine::Vector3;

namespace {
constexpr float Pi = 3.14159265358979f;
}

void WordDialPanelLayout::Construct(::Platform::DI::Injector& in) {
    _tweens = in.TryGet<::Platform::Tween::TweenManager>();
    _random = in.TryGet<::Platform::Core::Random>();
}

void WordDialPanelLayout::OnDestroy() {
    // The flight tweens carry this layout as their target, so they are stopped before the base
    // class tears down.
    _shuffle.Kill();
    BaseUILayoutGroup::OnDestroy();
}

bool WordDialPanelLayout::CheckChildren(::Platform::Engine::RectTransform& child) {
    return child.Object().GetComponent<LetterWordDialPanelComponent>() != nullptr;
}

void WordDialPanelLayout::CalcGeometry(int count) {
    const Vector2 size = UiRect().Size();
    _radius = 0.5f * std::min(size.x - _padding.Horizontal(), size.y - _padding.Vertical());
    _radius = std::max(_radius, 0.0f);
    const float s = std::sin(Pi / static_cast<float>(count));
    // Touching circles inside the rim satisfy r = s * (R - r), hence s * R / (s + 1); the division
    // by 1.5 leaves gaps. For 6 tiles and R = 300, s is 0.5, touching tiles would have radius 100,
    // and the result is about 66.7. A single tile has s near 0 and gets the minimum.
    _childRadius = std::clamp(s * _radius / (s + 1) / 1.5f, minChildRadius, maxChildRadius);
    _angle = 360.0f / static_cast<float>(count);
    _startAngle = count % 2 == 1 ? _angle / 2 : 0;
    _center = {GetStartOffset(0, 2 * _radius) + _radius, GetStartOffset(1, 2 * _radius) + _radius};
}

Vector2 WordDialPanelLayout::SlotCenter(int slot) const {
    // Zero degrees points down because y grows downwards. With 5 tiles the step is 72 and the
    // start 36, so slot 0 lies at 36 degrees, left of the bottom.
    const float theta = (_startAngle + _angle * static_cast<float>(slot)) * Pi / 180.0f;
    const float distance = _radius - _childRadius;
    return _center + Vector2{-std::sin(theta), std::cos(theta)} * distance;
}

void WordDialPanelLayout::RebuildGroupLayout() {
    const int n = static_cast<int>(_rectChildren.size());
    if (n == 0) {
        return;
    }
    // The order returns to identity only when the tile count changes; a rebuild with the same
    // count keeps the shuffled order.
    if (static_cast<int>(_indexes.size()) != n) {
        _indexes.resize(static_cast<std::size_t>(n));
        std::iota(_indexes.begin(), _indexes.end(), 0);
    }
    CalcGeometry(n);
    for (int i = 0; i < n; ++i) {
        const Vector2 c = SlotCenter(i);
        ::Platform::Engine::RectTransform& child = *_rectChildren[static_cast<std::size_t>(_indexes[i])];
        SetChildSize(child, c.x - _childRadius, c.y - _childRadius, 2 * _childRadius, 2 * _childRadius);
    }
    if (_rebuilt) {
        _rebuilt();
    }
}

::Platform::Tween::Sequence WordDialPanelLayout::AnimationShuffle() {
    if (_tweens == nullptr) {
        return {};
    }
    // A shuffle still flying ends first, so every tile starts from a slot.
    if (_shuffle.IsActive()) {
        _shuffle.Complete();
    }
    ::Platform::Tween::Sequence sequence = Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens);
    sequence.SetTarget(this);
    _shuffle = sequence;
    // The children and geometry as the layout engine sees them now.
    RebuildLayout();
    const int n = static_cast<int>(_rectChildren.size());
    if (n < 2) {
        return sequence;
    }
    const Vector3 centre = TransformAnchoredPoint(_center);
    for (int i = 0; i < n; ++i) {
        // Slot 0 must draw from the later slots, so its tile changes; later slots may keep theirs.
        // Swaps never reach below i, so slot i is final here and its tween can be built in the
        // same pass. Without a random source only the first two tiles trade places.
        const int from = i == 0 ? 1 : i;
        const int j = _random != nullptr ? _random->Range(from, n) : from;
        std::swap(_indexes[static_cast<std::size_t>(i)], _indexes[static_cast<std::size_t>(j)]);

        ::Platform::Engine::RectTransform& tile = *_rectChildren[static_cast<std::size_t>(_indexes[i])];
        const Vector3 start = tile.Position();
        Vector3 end = TransformAnchoredPoint(SlotCenter(i));
        end.z = start.z;
        Vector3 control = centre;
        control.z = start.z;
        std::vector<Vector3> path;
        path.reserve(ShufflePathPoints);
        for (int k = 0; k < ShufflePathPoints; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(ShufflePathPoints - 1);
            path.push_back(Tindrel::Math::Bezier::QuadraticBezier::GetValue(start, control, end, t));
        }
        // Pins the last sample to the exact slot centre, free of rounding in the curve.
        path.back() = end;
        sequence.Insert(0, ::Platform::Tween::TweenPath(*_tweens, tile, std::move(path), ShuffleDuration)
                                   .SetEase(::Platform::Tween::Ease::Linear)
                                   .SetTarget(this));
    }
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
