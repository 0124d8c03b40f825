#pragma once
// Tweens of engine objects: a rectangle's positions, size, anchors, scale and rotation, a
// graphic's colour and opacity, a canvas group's opacity. Each answers a plain tween whose
// target is the animated object (the rectangle, graphic or group); callers that complete their
// own tweens together retarget them with SetTarget(this).
//
// The tweens hold a reference to the object and name it as their target and owner, which binds
// them to it (the rectangle's scene object, the graphic or group component): when it is freed
// they die with it, and inside a sequence (even one retargeted to a controller) they go quiet.
// TweenManager::Forget(&object) does the same by hand for an object that is reused rather than
// freed (a pooled item going back to its pool).
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/Graphic.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"

#include <vector>

namespace Platform::Tween {

using Engine::CanvasGroup;
using Engine::Color;
using Engine::Graphic;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Positions: world, local (in the parent's space) and anchored.
Tween TweenMove(TweenManager& m, RectTransform& rect, Vector3 worldTo, float duration);
Tween TweenLocalMove(TweenManager& m, RectTransform& rect, Vector3 localTo, float duration);
// Adds `delta` to the local position over the duration, on top of other moves (blends).
Tween TweenLocalMoveBy(TweenManager& m, RectTransform& rect, Vector3 delta, float duration);
Tween TweenAnchorPos(TweenManager& m, RectTransform& rect, Vector2 to, float duration);
Tween TweenSize(TweenManager& m, RectTransform& rect, Vector2 sizeDeltaTo, float duration);
Tween TweenAnchorMin(TweenManager& m, RectTransform& rect, Vector2 to, float duration);
Tween TweenAnchorMax(TweenManager& m, RectTransform& rect, Vector2 to, float duration);
// Along straight segments from the current world position through `worldPoints`, at constant
// speed.
Tween TweenPath(TweenManager& m, RectTransform& rect, std::vector<Vector3> worldPoints, float duration);

Tween TweenScale(TweenManager& m, RectTransform& rect, Vector3 to, float duration);
Tween TweenScale(TweenManager& m, RectTransform& rect, float uniformTo, float duration);

// The angle about the screen axis (local z, degrees); the other angles are kept.
Tween TweenRotate(TweenManager& m, RectTransform& rect, float zTo, float duration,
                  RotateMode mode = RotateMode::Shortest);
// Adds `zDelta` degrees about the screen axis on top of other rotations; each loop adds again.
Tween TweenRotateBy(TweenManager& m, RectTransform& rect, float zDelta, float duration);

// Punches return to where they started.
Tween TweenPunchPosition(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Tween TweenPunchScale(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
// Euler angles in degrees (z turns in the screen plane).
Tween TweenPunchRotation(TweenManager& m, RectTransform& rect, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

Tween TweenColor(TweenManager& m, Graphic& graphic, Color to, float duration);
// The graphic's opacity (its colour's alpha) alone.
Tween TweenFade(TweenManager& m, Graphic& graphic, float alphaTo, float duration);
Tween TweenFade(TweenManager& m, CanvasGroup& group, float alphaTo, float duration);

}  // namespace Platform::Tween
