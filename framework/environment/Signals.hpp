#pragma once
// The signal catalogue: every notification that travels between services and components over
// a signal bus. Signals are plain structs, created anew for each fire and delivered inside
// Fire. Each is declared on the bus of one context (the Declare... functions below, called by
// that context's installer); firing or subscribing on an inner context's bus reaches the
// enclosing one that declares it. Optional signals fire silently with no subscriber; for the
// others the bus logs a warning.
//
// Context              Declared by                    Signals (declaration order)
// environment          EnvironmentInstaller           RemoteConfigUpdate, PlatformStatusChanged,
//                                                     CrossPromoUpdate, LocaleChanged, DataRestore,
//                                                     ThemeUpdate, NoAdsUpdate, CountHintsUpdate,
//                                                     StatusVideoUpdate, StartSession,
//                                                     NotCylonUpdate, BannerAreaUpdate (all optional)
// scene (system)       BaseSystemInstaller            OnAnyDialogClosed (required),
//                                                     OnScreenResumeAfterDialog (optional)
// game screen          the game screen's installer    SomeGameAction (required)
// calendar             the calendar's installer       CalendarDataChanged (required)
// select-level tabs    the tabs' installer            TabsSelectLevelDataChanged (required)
// pack list            the pack list's installer      ItemsPackListChanged (optional)
#include "framework/remote_config/RemoteConfigUpdateSignal.hpp"

namespace Platform::DI {
class Container;
}

namespace Tindrel::Environment {

// RemoteConfigUpdateSignal: after a successful fetch of the remote configuration at start-up
// (framework/remote_config/RemoteConfigUpdateSignal.hpp).

// The platform game services: a sign-in starts, and again when it ends.
struct PlatformStatusChangedSignal {};
// The cross-promotion cache record was updated.
struct CrossPromoUpdateSignal {};
// The player's language changed (the presets were replaced).
struct LocaleChangedSignal {};
// The player record was restored from its short form, or all data was deleted.
struct DataRestoreSignal {};
// The colour theme changed.
struct ThemeUpdateSignal {};
// The no-ads flag was set for the first time.
struct NoAdsUpdateSignal {};
// The hint count changed (gain or spend).
struct CountHintsUpdateSignal {};
// The rewarded video's availability changed.
struct StatusVideoUpdateSignal {};
// A play session started (start-up, or a resume long after a pause).
struct StartSessionSignal {};
// The common record's not-a-bot flag was set for the first time.
struct NotCylonUpdateSignal {};
// The bottom banner appeared or went: the height it covers at the bottom of the canvas, in
// canvas units (0 when none).
struct BannerAreaUpdateSignal {
    float height = 0;
};

// Declares the environment signals, in catalogue order, on `container`'s bus (all optional).
void DeclareEnvironmentSignals(Platform::DI::Container& container);

}  // namespace Tindrel::Environment

namespace Tindrel::GameSystem {

// A dialog finished its hide animation.
struct OnAnyDialogClosedSignal {};
// No dialog is shown any more: the current screen resumes.
struct OnScreenResumeAfterDialogSignal {};

// Declares the scene's system signals (OnAnyDialogClosed required, OnScreenResumeAfterDialog
// optional).
void DeclareSystemSignals(Platform::DI::Container& container);

// Game screen context: the game controller acted (word selection, shuffle, hint, extra-word
// check, re-initialisation) or the dial's spelled word changed.
struct SomeGameActionSignal {};
// Calendar context: the calendar's data changed.
struct CalendarDataChangedSignal {};
// Select-level tabs context: the tabs' data changed.
struct TabsSelectLevelDataChangedSignal {};
// Pack list context: the list scrolled (fast = false) or was rebuilt (fast = true).
struct ItemsPackListChangedSignal {
    bool fast = false;
};

void DeclareGameScreenSignals(Platform::DI::Container& container);
void DeclareCalendarSignals(Platform::DI::Container& container);
void DeclareTabsSelectLevelSignals(Platform::DI::Container& container);
void DeclarePackListSignals(Platform::DI::Container& container);

}  // namespace Tindrel::GameSystem
