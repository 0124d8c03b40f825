#pragma once
// The record of which rectangle properties a layout drives. The layout fills it while it
// places rectangles and clears it before every rebuild and when it is switched off, so tools
// (the automation driver's tree listing, tests) can tell computed properties from authored
// ones. It never dereferences the rectangles it names: a destroyed child only leaves a stale
// entry until the next clear.
#include <cstdint>
#include <unordered_map>

namespace Platform::Engine {
class RectTransform;
}

namespace Tindrel::UI {

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    PivotX = 1u << 8,
    PivotY = 1u << 9,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDelta = SizeDeltaX | SizeDeltaY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class DrivenRectTransformTracker {
public:
    void Add(const Platform::Engine::RectTransform& rect, DrivenTransformProperties properties);
    void Clear() { _entries.clear(); }
    // Whether every one of `properties` of `rect` is recorded as driven.
    bool IsDriven(const Platform::Engine::RectTransform& rect, DrivenTransformProperties properties) const;
    bool Empty() const { return _entries.empty(); }

private:
    // Keys are identities only, never dereferenced.
    std::unordered_map<const Platform::Engine::RectTransform*, DrivenTransformProperties> _entries;
};

}  // namespace Tindrel::UI
