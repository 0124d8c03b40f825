#pragma once
// The tab switch of the select-level screen and the elements that follow the selected tab.
// Every BaseInnerTabElementComponent has its own tab `_index` and is told whether that tab is
// selected when it is first shown and after every change of the tabs' data:
// TabSelectLevelComponent shows its tab's `content` only while the tab is selected;
// SetColorInnerTabElementComponent gives its palette-coloured element the enabled or disabled
// colour. TabsSelectLevelComponent::Switch and OpenTabByClickComponent (a tab header's tap)
// select a tab.
#include "game/core/BaseGameComponent.hpp"
#include "game/theme/palette/ColorPaletteType.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <cstdint>

namespace Platform::Engine {
class GameObject;
}
namespace Lantrove::Theme {
class BaseSetColorFromPaletteComponent;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class TabsSelectLevelData;

class BaseInnerTabElementComponent : public BaseGameComponent {
public:
    std::int32_t _index = 0;

protected:
    virtual void UpdateSelectedTab(bool selected) = 0;

    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;
    virtual void ConstructElement(::Platform::DI::Injector& /*in*/) {}
    TabsSelectLevelData* Tabs() const { return _tabs; }

private:
    void Refresh();

    TabsSelectLevelData* _tabs = nullptr;  // the screen context's
};

class TabSelectLevelComponent final : public BaseInnerTabElementComponent {
public:
    ::Platform::Engine::GameObject* content = nullptr;  // set by the scene

protected:
    void UpdateSelectedTab(bool selected) override;
};

class SetColorInnerTabElementComponentComponent final : public BaseInnerTabElementComponent {
public:
    // Set by the scene.
    Theme::BaseSetColorFromPaletteComponent* element = nullptr;
    Theme::ColorPaletteType enabledColor = Theme::ColorPaletteType::Accent;
    Theme::ColorPaletteType disabledColor = Theme::ColorPaletteType::TopBackground;

protected:
    void UpdateSelectedTab(bool selected) override;
};

// Shows its object (a pack-tab-only control) only while its tab is selected.
class ShowOnTabInnerTabElementComponent final : public BaseInnerTabElementComponent {
public:
    ::Platform::Engine::GameObject* target = nullptr;  // set by the scene

protected:
    void UpdateSelectedTab(bool selected) override;
};

class TabsSelectLevelComponent final : public BaseGameComponent {
public:
    void Switch(std::int32_t index);
    std::int32_t Selected() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    TabsSelectLevelData* _tabs = nullptr;
};

class OpenTabByClickComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    std::int32_t _index = 0;
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    TabsSelectLevelData* _tabs = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
