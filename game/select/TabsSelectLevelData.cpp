/*
 * Keeps the selected tab index within the existing tabs and fires a signal without data after a
 * change, so listeners read the new index back from the model.
 */
#include "game/select/TabsSelectLevelData.hpp"

#include "framework/environment/Signals.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"

#include <algorithm>
#include <memory>

namespace Lantrove::GameSystem::Screens::SelectLevel {

void TabsSelectLevelData::SetSelectedTabIndex(std::int32_t index) {
    // Clamped before the comparison: 5 becomes 1, and fires nothing if the daily tab is already
    // open.
    const std::int32_t value = std::clamp(index, PacksTab, DailyTab);
    if (value == _selectedTabIndex) {
        return;
    }
    // Stored before firing, since subscribers ask SelectedTabIndex() for the new value.
    _selectedTabIndex = value;
    _bus->Fire(Tindrel::GameSystem::TabsSelectLevelDataChangedSignal{});
}

void TabsSelectLevelData::Install(::Platform::DI::Container& container) {
    Tindrel::GameSystem::DeclareTabsSelectLevelSignals(container);
    container.Bind<TabsSelectLevelData>().FromMethod(
            [](::Platform::DI::Injector& in) { return std::make_unique<TabsSelectLevelData>(in.Bus()); });
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
