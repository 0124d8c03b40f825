/*
 * Ties the tab elements of the screen to one shared TabsSelectLevelData. A tap on a header or a
 * call of Switch writes an index to that model; its change signal then makes each
 * BaseInnerTabElementComponent compare its own `_index` with the selected one and hand the answer
 * to its subclass. The elements never call one another, so a new kind of element only has to
 * implement UpdateSelectedTab.
 */
#include "game/select/TabElementsSelectLevel.hpp"

#include "game/select/TabsSelectLevelData.hpp"
#include "game/theme/BaseSetColorFromPaletteComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

void BaseInnerTabElementComponent::Construct(::Platform::DI::Injector& in) {
    _tabs = in.TryGet<TabsSelectLevelData>();
    if (_tabs == nullptr) {
        LOG_ERROR("tab element '{}' has no tabs installed above it", Object().Path());
    }
    // Runs even when no model was found, so a subclass's own injection must not count on Tabs().
    ConstructElement(in);
}

void BaseInnerTabElementComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::TabsSelectLevelDataChangedSignal>([this] { Refresh(); });
}

// The signal comes only when the index changes, so the current selection has to be applied here as
// well.
void BaseInnerTabElementComponent::Reinitialise() { Refresh(); }

void BaseInnerTabElementComponent::Refresh() {
    if (_tabs != nullptr) {
        UpdateSelectedTab(_tabs->SelectedTabIndex() == _index);
    }
}

void TabSelectLevelComponent::UpdateSelectedTab(bool selected) {
    if (content != nullptr) {
        content->SetActive(selected);
    }
}

void SetColorInnerTabElementComponentComponent::UpdateSelectedTab(bool selected) {
    if (element != nullptr) {
        element->SetColorType(selected ? enabledColor : disabledColor);
    }
}

void ShowOnTabInnerTabElementComponent::UpdateSelectedTab(bool selected) {
    if (target != nullptr) {
        target->SetActive(selected);
    }
}

void TabsSelectLevelComponent::Construct(::Platform::DI::Injector& in) { _tabs = in.TryGet<TabsSelectLevelData>(); }

void TabsSelectLevelComponent::Switch(std::int32_t index) {
    if (_tabs != nullptr) {
        _tabs->SetSelectedTabIndex(index);
    }
}

std::int32_t TabsSelectLevelComponent::Selected() const { return _tabs != nullptr ? _tabs->SelectedTabIndex() : 0; }

void OpenTabByClickComponent::Construct(::Platform::DI::Injector& in) { _tabs = in.TryGet<TabsSelectLevelData>(); }

void OpenTabByClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (_tabs != nullptr) {
        // Tapping the header of the tab already open refreshes nothing, because the model drops an
        // equal index.
        _tabs->SetSelectedTabIndex(_index);
    }
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
