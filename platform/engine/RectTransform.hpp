#pragma once
// The rectangle every scene object carries: anchors and pivot relative to the parent's
// rectangle, an anchored position and a size delta, plus z, scale and rotation. World space is
// the camera's (10 units high, origin at the centre of the view, y up); a canvas at the root
// maps its own units onto it.
#include "platform/engine/Math.hpp"

#include <array>

namespace Platform::Engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& Object() const { return *_owner; }
    RectTransform* Parent() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector3 LocalScale() const { return _localScale; }
    // Euler angles in degrees; z turns in the screen plane, x and y tilt (drawn as a squash).
    Vector3 LocalEulerAngles() const { return _localEuler; }
    float LocalZ() const { return _localZ; }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetLocalScale(Vector3 v);
    void SetLocalEulerAngles(Vector3 v);
    void SetLocalZ(float z);
    // Stretches the rectangle over the whole parent (anchors 0..1, no size delta, centred).
    void Stretch();

    // The parent's rectangle size (zero for a root object).
    Vector2 ParentSize() const;
    // Own size in local units: the anchors' share of the parent plus the size delta.
    Vector2 Size() const;
    // Sets the size delta so that the size along the axis (0 = x, 1 = y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The rectangle in local coordinates (origin at the pivot).
    Rect LocalRect() const;

    // Position of the pivot in the parent's local space (x, y) and local z.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    // Position of the pivot in world space.
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The world rectangle that bounds the four corners.
    Rect WorldBounds() const;
    // The world-space length of one local unit (x axis): used to size strokes and text.
    float WorldScale() const;

private:
    void Changed(bool dimensions);

    GameObject* _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    Vector3 _localScale{1, 1, 1};
    Vector3 _localEuler{};
    float _localZ = 0;
};

}  // namespace Platform::Engine
