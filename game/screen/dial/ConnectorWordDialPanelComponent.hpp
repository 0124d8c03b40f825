#pragma once
// The line through the chosen tiles of the dial and, while the finger is away from a tile, on to
// the finger: the points are kept in world space and every change redraws the line as the smooth
// curve through them (30 steps a segment).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"

#include <vector>

namespace Platform::Engine {
class Line;
}

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel {

class ConnectorWordDialPanelComponent final : public BaseGameComponent {
public:
    using Vector3 = ::Platform::Engine::Vector3;

    static constexpr int StepsPerSegment = 30;

    void AddPoint(Vector3 point);
    // Replaces the last point (adds one when there is none).
    void ChangeLastPoint(Vector3 point);
    // Replaces the last point when `useChange` and a point exists, else adds one.
    void ChangeLastOrAddPoint(bool useChange, Vector3 point);
    void RemoveLastPoint();
    // Removes the second-to-last point (when there are at least two).
    void RemoveBeforeLastPoint();
    void ResetPoints();
    // Replaces every point at once (one redraw; none when the points and the scale are as they were).
    void SetPoints(const std::vector<Vector3>& points);

    const std::vector<Vector3>& Points() const { return _points; }
    const std::vector<Vector3>& Path() const { return _path; }

    // Line width in the dial's UI units (reference pixels), turned into world units at each
    // redraw so the stroke keeps its size on the canvas at every window size.
    float lineWidth = 18;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;

private:
    void Rebuild();

    std::vector<Vector3> _points;
    std::vector<Vector3> _path;
    ::Platform::Engine::Line* _line = nullptr;  // on the own object
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel::Panel
