/*
 * Converts world-unit distances into local offsets and builds the position tweens that use them.
 * Up does the conversion; DropIn and MoveUp add its result to the rest position, while MoveBack
 * needs no offset.
 */
#include "game/dialogs/complete/CompleteLevelMotion.hpp"

#include "platform/engine/RectTransform.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Motion {

using ::Platform::Engine::RectTransform;
using ::Platform::Engine::Vector3;

Vector3 Up(const RectTransform& rect, float units) {
    const RectTransform* parent = rect.Parent();
    const float scale = parent != nullptr ? parent->WorldScale() : 1.0f;
    // A parent at world scale 0.5 turns 2 units into 4 local ones. A scale of zero or less would
    // divide by zero or flip the direction, so the units are then used as they are.
    return Vector3{0, scale > 0 ? units / scale : units, 0};
}

::Platform::Tween::Tween DropIn(::Platform::Tween::TweenManager& m, RectTransform& rect, Vector3 rest, float units,
                                float d) {
    RectTransform* r = &rect;
    return m.FromTo<Vector3>([r](Vector3 p) { r->SetLocalPosition(p); }, rest + Up(rect, units), rest, d)
            .SetTarget(&rect);
}

::Platform::Tween::Tween MoveUp(::Platform::Tween::TweenManager& m, RectTransform& rect, Vector3 rest, float units,
                                float d) {
    RectTransform* r = &rect;
    // The start is read through the getter, so the move continues from wherever the part stands,
    // unlike DropIn's fixed start.
    return m.To<Vector3>([r] { return r->LocalPosition(); }, [r](Vector3 p) { r->SetLocalPosition(p); },
                         rest + Up(rect, units), d)
            .SetTarget(&rect);
}

::Platform::Tween::Tween MoveBack(::Platform::Tween::TweenManager& m, RectTransform& rect, Vector3 rest, float d) {
    RectTransform* r = &rect;
    return m.To<Vector3>([r] { return r->LocalPosition(); }, [r](Vector3 p) { r->SetLocalPosition(p); }, rest, d)
            .SetTarget(&rect);
}

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel::Motion
