/*
 * Turns a list of points into a curved path and draws it on a sibling Line. Every edit changes the
 * raw points first and then rebuilds the whole path, so the line never keeps pieces of an older
 * curve. Callers may edit point by point or replace the full list, which skips the redraw when
 * nothing has changed.
 */
#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"

#include "framework/math/MathUtil.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

namespace {
constexpr std::size_t PathCapacity = 100;
}

void ConnectorWordDialPanelComponent::Construct(::Platform::DI::Injector& in) {
    _line = Tindrel::Components::InjectFromSibling<::Platform::Engine::Line>(in);
    _path.reserve(PathCapacity);
}

void ConnectorWordDialPanelComponent::FirstInitialisation() { ResetPoints(); }

void ConnectorWordDialPanelComponent::AddPoint(Vector3 point) {
    _points.push_back(point);
    Rebuild();
}

void ConnectorWordDialPanelComponent::ChangeLastPoint(Vector3 point) {
    if (_points.empty()) {
        _points.push_back(point);
    } else {
        _points.back() = point;
    }
    Rebuild();
}

// An empty list has no last point to change, so the point is added even when `useChange` is set.
void ConnectorWordDialPanelComponent::ChangeLastOrAddPoint(bool useChange, Vector3 point) {
    if (useChange && !_points.empty()) {
        _points.back() = point;
    } else {
        _points.push_back(point);
    }
    Rebuild();
}

void ConnectorWordDialPanelComponent::RemoveLastPoint() {
    if (!_points.empty()) {
        _points.pop_back();
        Rebuild();
    }
}

void ConnectorWordDialPanelComponent::RemoveBeforeLastPoint() {
    if (_points.size() >= 2) {
        // Drops the point before the last and keeps the end: A, B, C becomes A, C.
        _points.erase(_points.end() - 2);
        Rebuild();
    }
}

void ConnectorWordDialPanelComponent::ResetPoints() {
    _points.clear();
    Rebuild();
}

void ConnectorWordDialPanelComponent::SetPoints(const std::vector<Vector3>& points) {
    // The dial sets the points every frame of a word; a word held still redraws nothing.
    if (points == _points && (_line == nullptr || _line->Width() == lineWidth * Transform().WorldScale())) {
        return;
    }
    _points.assign(points.begin(), points.end());
    Rebuild();
}

void ConnectorWordDialPanelComponent::Rebuild() {
    // Runs before the null check, so the path is computed even without a line.
    Tindrel::Math::MathUtil::CalcBeziePath(_points, StepsPerSegment, _path);
    if (_line == nullptr) {
        return;
    }
    std::vector<::Platform::Engine::Vector2> points;
    points.reserve(_path.size());
    for (const Vector3& p : _path) {
        points.push_back(p.XY());
    }
    _line->SetUseWorldSpace(true);
    _line->SetWidth(lineWidth * Transform().WorldScale());
    _line->SetPoints(std::move(points));
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
