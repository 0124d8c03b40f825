#pragma once
// Installs a calendar in a context (the daily tab, the daily completion dialog): declares
// CalendarDataChangedSignal on the context's bus and binds the one CalendarData that the
// calendar's views in that context share. Put it on the context's object and add it to the
// object's context.
#include "platform/di/Installer.hpp"
#include "platform/engine/Component.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

class CalendarInstaller final : public ::Platform::Engine::Component, public ::Platform::DI::Installer {
public:
    void InstallBindings(::Platform::DI::Container& container) override { Install(container); }
    // The same bindings, for a context installed by a function.
    static void Install(::Platform::DI::Container& container);
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
