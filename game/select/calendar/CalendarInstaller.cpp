/*
 * Declares the calendar signals, then binds CalendarData through a factory. The factory looks up
 * the player storage and the clock through the injector it is given, and passes that injector's
 * bus to the model.
 */
#include "game/select/calendar/CalendarInstaller.hpp"

#include "framework/environment/Signals.hpp"
#include "game/data/Storage.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void CalendarInstaller::Install(::Platform::DI::Container& container) {
    Tindrel::GameSystem::DeclareCalendarSignals(container);
    container.Bind<CalendarData>().FromMethod([](::Platform::DI::Injector& in) -> std::unique_ptr<CalendarData> {
        auto* storage = in.Get<Data::Player::Storage>();
        auto* clock = in.Get<::Platform::Core::IClock>();
        // CalendarData takes both by reference, so it can't be built without them. The result is
        // then null, which is why the views test their model pointer before using it.
        if (storage == nullptr || clock == nullptr) {
            LOG_ERROR("calendar: no player storage or clock is bound; the calendar shows nothing");
            return nullptr;
        }
        return std::make_unique<CalendarData>(*storage, *clock, in.Bus());
    });
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
