#pragma once
// The select-level screen's tab state: which tab is selected (0 the pack list, 1 the daily
// calendar). Setting it clamps the index to the tabs there are and announces a change with
// TabsSelectLevelDataChangedSignal on the bus of the screen's context.
#include <cstdint>

namespace Platform::DI {
class Container;
class SignalBus;
}  // namespace Platform::DI

namespace Lantrove::GameSystem::Screens::SelectLevel {

class TabsSelectLevelData {
public:
    static constexpr std::int32_t PacksTab = 0;
    static constexpr std::int32_t DailyTab = 1;

    explicit TabsSelectLevelData(::Platform::DI::SignalBus& bus) : _bus(&bus) {}

    std::int32_t SelectedTabIndex() const { return _selectedTabIndex; }
    void SetSelectedTabIndex(std::int32_t index);

    // Declares the tabs' signal and binds the one TabsSelectLevelData of a context.
    static void Install(::Platform::DI::Container& container);

private:
    ::Platform::DI::SignalBus* _bus;  // the screen context's; outlives the data
    std::int32_t _selectedTabIndex = PacksTab;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
