#pragma once
// Places the regions of the select-level screen for the screen's current size: the tab bar across
// the top (its two headers centred, clear of the settings button at its right end), the pack list
// in a phone-wide column below it (a wide window shows the screen's background at the sides), the
// daily tab in a column that widens in a landscape window, and the pack tab's Play button at the
// bottom of the column. Within the daily tab, DailyTabLayout places the month header, the badge
// with the month's progress, the grid, the today label and the play area: stacked in a portrait
// column, the grid beside the rest in a landscape one.
#include "framework/layout/BaseUILayoutGroup.hpp"
#include "platform/engine/Math.hpp"

namespace Platform::Engine {
class RectTransform;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

// A rectangle measured from the parent's left and top edges, y growing downwards.
struct SelectBox {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
};

struct SelectLevelGeometry {
    SelectBox top;
    // In the tab bar (the bar's own coordinates, which start where the screen's do): the two
    // tab headers, centred, and the corner button (settings) at the bar's right end, kept apart.
    SelectBox headers;
    SelectBox corner;
    SelectBox packs;
    SelectBox daily;
    SelectBox play;
};

SelectLevelGeometry ComputeSelectLevelGeometry(::Platform::Engine::Vector2 size);

struct DailyTabGeometry {
    SelectBox header;
    SelectBox badge;
    SelectBox progress;
    SelectBox calendar;
    SelectBox today;
    SelectBox play;
};

DailyTabGeometry ComputeDailyTabGeometry(::Platform::Engine::Vector2 size);

class SelectLevelScreenLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    ::Platform::Engine::RectTransform* top = nullptr;
    ::Platform::Engine::RectTransform* packs = nullptr;
    ::Platform::Engine::RectTransform* daily = nullptr;
    ::Platform::Engine::RectTransform* play = nullptr;
    // The tab headers (a child of `top`) and the corner button (a child of the screen); may be null.
    ::Platform::Engine::RectTransform* headers = nullptr;
    ::Platform::Engine::RectTransform* corner = nullptr;

protected:
    bool CheckChildren(::Platform::Engine::RectTransform& /*child*/) override { return false; }
    void RebuildGroupLayout() override;
};

class DailyTabLayout final : public Tindrel::UI::BaseUILayoutGroup {
public:
    ::Platform::Engine::RectTransform* header = nullptr;
    ::Platform::Engine::RectTransform* badge = nullptr;
    ::Platform::Engine::RectTransform* progress = nullptr;
    ::Platform::Engine::RectTransform* calendar = nullptr;
    ::Platform::Engine::RectTransform* today = nullptr;
    ::Platform::Engine::RectTransform* play = nullptr;

protected:
    bool CheckChildren(::Platform::Engine::RectTransform& /*child*/) override { return false; }
    void RebuildGroupLayout() override;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
