/*
 * Puts signal types on the bus of whichever container is passed in, with one function per context,
 * so an installer makes known just the signals of its own scope.
 */
#include "framework/environment/Signals.hpp"

#include "platform/di/Container.hpp"

namespace Tindrel::Environment {

// A new environment signal needs a line here as well as its struct in the header.
void DeclareEnvironmentSignals(Platform::DI::Container& c) {
    c.DeclareOptionalSignal<RemoteConfigUpdateSignal>();
    c.DeclareOptionalSignal<PlatformStatusChangedSignal>();
    c.DeclareOptionalSignal<CrossPromoUpdateSignal>();
    c.DeclareOptionalSignal<LocaleChangedSignal>();
    c.DeclareOptionalSignal<DataRestoreSignal>();
    c.DeclareOptionalSignal<ThemeUpdateSignal>();
    c.DeclareOptionalSignal<NoAdsUpdateSignal>();
    c.DeclareOptionalSignal<CountHintsUpdateSignal>();
    c.DeclareOptionalSignal<StatusVideoUpdateSignal>();
    c.DeclareOptionalSignal<StartSessionSignal>();
    c.DeclareOptionalSignal<NotCylonUpdateSignal>();
    c.DeclareOptionalSignal<BannerAreaUpdateSignal>();
}

}  // namespace Tindrel::Environment

namespace Tindrel::GameSystem {

// With no subscriber, a closing dialog makes the bus log a warning, while a resume passes
// silently.
void DeclareSystemSignals(Platform::DI::Container& c) {
    c.DeclareSignal<OnAnyDialogClosedSignal>();
    c.DeclareOptionalSignal<OnScreenResumeAfterDialogSignal>();
}

void DeclareGameScreenSignals(Platform::DI::Container& c) { c.DeclareSignal<SomeGameActionSignal>(); }

void DeclareCalendarSignals(Platform::DI::Container& c) { c.DeclareSignal<CalendarDataChangedSignal>(); }

void DeclareTabsSelectLevelSignals(Platform::DI::Container& c) { c.DeclareSignal<TabsSelectLevelDataChangedSignal>(); }

// Optional, so a list that scrolls or rebuilds while nothing listens does not fill the log with
// warnings.
void DeclarePackListSignals(Platform::DI::Container& c) { c.DeclareOptionalSignal<ItemsPackListChangedSignal>(); }

}  // namespace Tindrel::GameSystem
