/*
 * Derives size, position and matrices from the stored anchors, pivot, offsets, scale and angles
 * each time they are asked for, walking up the parents to the root, so no cached result can go
 * stale here. The setters funnel through Changed, which tells the owner whether the rectangle
 * itself or just its placement moved. Planar work goes through Affine2, while z is a separate sum
 * along the parent chain that scale and rotation do not touch.
 */
#include "platform/engine/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

RectTransform* RectTransform::Parent() const {
    GameObject* p = _owner->Parent();
    return p ? &p->Transform() : nullptr;
}

// True means the rectangle's size or extent about the pivot may differ; false means just position,
// scale, rotation or z.
void RectTransform::Changed(bool dimensions) { _owner->OnTransformChanged(dimensions); }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == _anchorMin)
        return;
    _anchorMin = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == _anchorMax)
        return;
    _anchorMax = v;
    Changed(true);
}
// Sets both anchors with one notification, where two separate setters could send two.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == _pivot)
        return;
    _pivot = v;
    // The size stays the same, but LocalRect shifts about the new pivot, so this counts as a
    // change of dimensions.
    Changed(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == _anchoredPosition)
        return;
    _anchoredPosition = v;
    Changed(false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta)
        return;
    _sizeDelta = v;
    Changed(true);
}
void RectTransform::SetLocalScale(Vector3 v) {
    if (v == _localScale)
        return;
    _localScale = v;
    Changed(false);
}
void RectTransform::SetLocalEulerAngles(Vector3 v) {
    if (v == _localEuler)
        return;
    _localEuler = v;
    Changed(false);
}
void RectTransform::SetLocalZ(float z) {
    if (z == _localZ)
        return;
    _localZ = z;
    Changed(false);
}
// Notifies even when nothing differs, and leaves scale, rotation and z as they were.
void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _anchoredPosition = {};
    _sizeDelta = {};
    Changed(true);
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = Parent();
    return p ? p->Size() : Vector2{};
}

// With a 400x200 parent, anchors (0, 0.5) to (1, 0.5) and a size delta of (-20, 50), the size is
// 380x50.
Vector2 RectTransform::Size() const { return ParentSize().Scale(_anchorMax - _anchorMin) + _sizeDelta; }

// Solves Size for the delta: a width of 300 under a 400 wide parent with anchors 0 to 1 needs a
// delta of -100. The other axis keeps its delta, and an axis other than 0 is taken as y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentSize();
    Vector2 d = _sizeDelta;
    if (axis == 0) {
        d.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    } else {
        d.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(d);
}

Rect RectTransform::LocalRect() const {
    Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector3 RectTransform::LocalPosition() const {
    const RectTransform* p = Parent();
    if (!p) {
        return {_anchoredPosition, _localZ};
    }
    Rect pr = p->LocalRect();
    Vector2 ps = pr.Size();
    // The pivot picks a point between the anchors. Anchors 0.25 to 0.75 with pivot 0 give 0.25; in
    // a 400 wide parent with a centred pivot that is x = -200 + 100 = -100, before the anchored
    // position is added.
    Vector2 anchorRef = _anchorMin + (_anchorMax - _anchorMin).Scale(_pivot);
    Vector2 xy = pr.Min() + ps.Scale(anchorRef) + _anchoredPosition;
    return {xy, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 lp) {
    Vector3 current = LocalPosition();
    // For a fixed parent, anchors and pivot, the local and anchored positions differ by a
    // constant, so the same delta moves both.
    Vector2 delta = lp.XY() - current.XY();
    bool changed = false;
    if (delta.x != 0 || delta.y != 0) {
        _anchoredPosition += delta;
        changed = true;
    }
    if (lp.z != _localZ) {
        _localZ = lp.z;
        changed = true;
    }
    if (changed)
        Changed(false);
}

Affine2 RectTransform::LocalMatrix() const {
    Vector3 lp = LocalPosition();
    constexpr float degToRad = 3.14159265358979f / 180.0f;
    // A tilt about x or y is seen edge-on from the camera as a squash of the other axis.
    float sx = _localScale.x * std::cos(_localEuler.y * degToRad);
    float sy = _localScale.y * std::cos(_localEuler.x * degToRad);
    // Applied right to left: scale, then rotate, then move. Another order would skew the scale or
    // swing the offset. A 60 degree tilt about y halves the width, as cos 60 = 0.5.
    return Affine2::Translate(lp.XY()) * Affine2::RotateDegrees(_localEuler.z) * Affine2::Scale({sx, sy});
}

Affine2 RectTransform::LocalToWorld() const {
    const RectTransform* p = Parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 RectTransform::Position() const {
    const RectTransform* p = Parent();
    Vector3 lp = LocalPosition();
    if (!p)
        return lp;
    Vector2 w = p->LocalToWorld().Apply(lp.XY());
    // Depth adds up through the parents unscaled, unlike x and y.
    return {w, p->Position().z + lp.z};
}

void RectTransform::SetPosition(Vector3 world) {
    const RectTransform* p = Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    // The exact reverse of Position: x and y go through the parent's inverse matrix, z by
    // subtraction.
    Vector2 local = p->WorldToLocal().Apply(world.XY());
    SetLocalPosition({local, world.z - p->Position().z});
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    return {LocalToWorld().Apply(local.XY()), Position().z + local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    return {WorldToLocal().Apply(world.XY()), world.z - Position().z};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    Affine2 m = LocalToWorld();
    float z = Position().z;
    return {Vector3{m.Apply({r.x, r.y}), z}, Vector3{m.Apply({r.x, r.y + r.height}), z},
            Vector3{m.Apply({r.x + r.width, r.y + r.height}), z}, Vector3{m.Apply({r.x + r.width, r.y}), z}};
}

// For a rotated rectangle this is larger than the rectangle itself: a 100x100 square turned by 45
// degrees is bounded by about 141x141.
Rect RectTransform::WorldBounds() const {
    auto c = WorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

float RectTransform::WorldScale() const {
    // ApplyVector leaves out the translation, so the result is pure scale, whatever the rotation.
    Vector2 v = LocalToWorld().ApplyVector({1, 0});
    return v.Length();
}

}  // namespace Platform::Engine
