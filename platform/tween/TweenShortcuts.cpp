/*
 * Builds tweens over engine objects by handing the manager a getter and a setter that capture the
 * object by reference, then naming that same object as target and owner. These functions touch no
 * property themselves: reads and writes happen when the manager calls the lambdas, so the object
 * must stay at its address while a tween can still run. A caller may change the target afterwards,
 * and the owner then still names the object being written. The two z rotations share one getter
 * and setter pair, and the uniform scale goes through the vector overload.
 */
#include "platform/tween/TweenShortcuts.hpp"

namespace Platform::Tween {

// The written values are world positions, so a parent that moves meanwhile does not carry the end
// point along with it.
Tween TweenMove(TweenManager& m, RectTransform& rect, Vector3 worldTo, float duration) {
    return m.To<Vector3>([&rect] { return rect.Position(); }, [&rect](Vector3 v) { rect.SetPosition(v); }, worldTo,
                         duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenLocalMove(TweenManager& m, RectTransform& rect, Vector3 localTo, float duration) {
    return m.To<Vector3>([&rect] { return rect.LocalPosition(); }, [&rect](Vector3 v) { rect.SetLocalPosition(v); },
                         localTo, duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

// Uses By where TweenLocalMove uses To, so only the change is given. Two of these adding 10 and 5
// to x together move the rectangle by 15, where two To tweens would compete for the same value.
Tween TweenLocalMoveBy(TweenManager& m, RectTransform& rect, Vector3 delta, float duration) {
    return m.By<Vector3>([&rect] { return rect.LocalPosition(); }, [&rect](Vector3 v) { rect.SetLocalPosition(v); },
                         delta, duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenAnchorPos(TweenManager& m, RectTransform& rect, Vector2 to, float duration) {
    return m.To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                         [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to, duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenSize(TweenManager& m, RectTransform& rect, Vector2 sizeDeltaTo, float duration) {
    return m.To<Vector2>([&rect] { return rect.SizeDelta(); }, [&rect](Vector2 v) { rect.SetSizeDelta(v); },
                         sizeDeltaTo, duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenAnchorMin(TweenManager& m, RectTransform& rect, Vector2 to, float duration) {
    return m.To<Vector2>([&rect] { return rect.AnchorMin(); }, [&rect](Vector2 v) { rect.SetAnchorMin(v); }, to,
                         duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenAnchorMax(TweenManager& m, RectTransform& rect, Vector2 to, float duration) {
    return m.To<Vector2>([&rect] { return rect.AnchorMax(); }, [&rect](Vector2 v) { rect.SetAnchorMax(v); }, to,
                         duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

// The points are taken by value and moved on, so a caller that passes a temporary or moves its
// vector in pays for no copy here.
Tween TweenPath(TweenManager& m, RectTransform& rect, std::vector<Vector3> worldPoints, float duration) {
    return m.Path<Vector3>([&rect] { return rect.Position(); }, [&rect](Vector3 v) { rect.SetPosition(v); },
                           std::move(worldPoints), duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenScale(TweenManager& m, RectTransform& rect, Vector3 to, float duration) {
    return m.To<Vector3>([&rect] { return rect.LocalScale(); }, [&rect](Vector3 v) { rect.SetLocalScale(v); }, to,
                         duration)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

// The axes run separately, so a rectangle that starts at (2, 1, 1) with a target of 1 is uniform
// only at the end.
Tween TweenScale(TweenManager& m, RectTransform& rect, float uniformTo, float duration) {
    return TweenScale(m, rect, Vector3{uniformTo, uniformTo, uniformTo}, duration);
}

namespace {
// Capturing a reference parameter by reference binds to the rectangle itself, so the returned
// function outlives this call but not the rectangle.
Getter<float> GetZ(RectTransform& rect) {
    return [&rect] { return rect.LocalEulerAngles().z; };
}
Setter<float> SetZ(RectTransform& rect) {
    return [&rect](float z) {
        // Read again at each write, so x and y keep what other code gave them since the last one:
        // (10, 20, 30) written with 90 becomes (10, 20, 90).
        Vector3 e = rect.LocalEulerAngles();
        e.z = z;
        rect.SetLocalEulerAngles(e);
    };
}
}  // namespace

// A plain To would run through the numbers, turning back 340 degrees to get from 350 to 10.
// RotateTo takes the mode that decides the way round.
Tween TweenRotate(TweenManager& m, RectTransform& rect, float zTo, float duration, RotateMode mode) {
    return m.RotateTo(GetZ(rect), SetZ(rect), zTo, duration, mode).SetTarget(&rect).SetOwner(&rect);
}

// The delta is a plain amount, not an angle to reach, so 720 asks for two full turns and no
// RotateMode is needed.
Tween TweenRotateBy(TweenManager& m, RectTransform& rect, float zDelta, float duration) {
    return m.By<float>(GetZ(rect), SetZ(rect), zDelta, duration).SetTarget(&rect).SetOwner(&rect);
}

Tween TweenPunchPosition(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    return m.Punch<Vector3>([&rect] { return rect.LocalPosition(); }, [&rect](Vector3 v) { rect.SetLocalPosition(v); },
                            punch, duration, vibrato, elasticity)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

Tween TweenPunchScale(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato,
                      float elasticity) {
    return m.Punch<Vector3>([&rect] { return rect.LocalScale(); }, [&rect](Vector3 v) { rect.SetLocalScale(v); }, punch,
                            duration, vibrato, elasticity)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

// Goes through all three angles instead of GetZ and SetZ, so the punch may have x and y parts.
Tween TweenPunchRotation(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    return m.Punch<Vector3>([&rect] { return rect.LocalEulerAngles(); },
                            [&rect](Vector3 v) { rect.SetLocalEulerAngles(v); }, punch, duration, vibrato, elasticity)
            .SetTarget(&rect)
            .SetOwner(&rect);
}

// Alpha is written along with the other channels. To change the tint alone, pass the present alpha
// in `to`; a TweenFade on the same graphic would be a second writer of it.
Tween TweenColor(TweenManager& m, Graphic& graphic, Color to, float duration) {
    return m.To<Color>([&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, to,
                       duration)
            .SetTarget(&graphic)
            .SetOwner(&graphic);
}

// The setter takes the colour as it is at that moment and replaces only the alpha, so red, green
// and blue set by others during the fade are kept.
Tween TweenFade(TweenManager& m, Graphic& graphic, float alphaTo, float duration) {
    return m.To<float>([&graphic] { return graphic.GetColor().a; },
                       [&graphic](float a) { graphic.SetColor(graphic.GetColor().WithAlpha(a)); }, alphaTo, duration)
            .SetTarget(&graphic)
            .SetOwner(&graphic);
}

Tween TweenFade(TweenManager& m, CanvasGroup& group, float alphaTo, float duration) {
    return m.To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alphaTo, duration)
            .SetTarget(&group)
            .SetOwner(&group);
}

}  // namespace Platform::Tween
