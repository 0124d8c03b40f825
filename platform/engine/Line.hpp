#pragma once
// A polyline through points in world space or in the object's local space, drawn with a width
// and a colour running from the start colour to the end colour along its length (tinted by the
// graphic's colour and group alpha). Segments meet in round joints (a disc at each inner point)
// or square ones, so bends show no gaps.
#include "platform/engine/Graphic.hpp"

#include <vector>

namespace Platform::Engine {

class Line : public Graphic {
public:
    enum class Joint { Round, Square, None };

    Line() { SetRaycastTarget(false); }

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    // Points (and the width) in world units when set, else in the object's local units.
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool v);
    float Width() const { return _width; }
    void SetWidth(float width);
    Color StartColor() const { return _start; }
    Color EndColor() const { return _end; }
    void SetColors(Color start, Color end);
    Joint GetJoint() const { return _joint; }
    void SetJoint(Joint j);

    void Render(RenderContext& context) override;
    // Its points may lie anywhere, whatever its rectangle.
    bool StaysNearItsRect() const override { return false; }

private:
    std::vector<Vector2> _points;
    bool _worldSpace = false;
    float _width = 10;
    Color _start = Color::White();
    Color _end = Color::White();
    Joint _joint = Joint::Round;
};

}  // namespace Platform::Engine
