/*
 * Decides when a play session begins and carries out its opening steps. Start-up always opens one;
 * a pause sets a deadline, and the next resume opens another if that deadline has passed.
 */
#include "game/app/SystemController.hpp"

#include "game/data/Storage.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/NotificationHelper.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "platform/core/Clock.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"

namespace Lantrove::GameSystem {

using ::Platform::Core::DateTime;

void SystemController::Construct(::Platform::DI::Injector& in) { _clock = in.TryGet<::Platform::Core::IClock>(); }

DateTime SystemController::Now() const {
    if (_clock != nullptr) {
        return _clock->Now();
    }
    return ::Platform::Core::SystemClock().Now();
}

void SystemController::FirstInitialisation() {
    Helpers::MetricaHelper::Init();
    _timeNextSession = Now() + _timePauseBeforeNewSession;
}

void SystemController::OnStart() { OnStartSession(); }

void SystemController::OnApplicationPause(bool paused) {
    // The minimum date means FirstInitialisation has not run yet, so there is no deadline to
    // compare.
    if (_timeNextSession == DateTime{}) {
        return;
    }
    // Paused at 10:00, the deadline is 10:05. Resuming at 10:04, or at exactly 10:05, continues
    // the session; 10:06 starts a new one.
    if (paused) {
        _timeNextSession = Now() + _timePauseBeforeNewSession;
    } else if (_timeNextSession < Now()) {
        OnStartSession();
    }
}

void SystemController::OnStartSession() {
    auto* env = Env();
    if (env == nullptr) {
        return;
    }
    if (env->Networks() != nullptr && env->Networks()->Platform() != nullptr) {
        env->Networks()->Platform()->RestorePlatformData();
    }
    if (auto* storage = env->Storage()) {
        // The save that counts the session also leaves a known-good copy of the store behind.
        storage->Player().Prefs().RequestBackup();
        // Counted before the save, so the stored record includes this session.
        storage->Player().Stat().AddSession();
        storage->Player().Save();
    }
    if (env->Events() != nullptr) {
        env->Events()->Fire(Tindrel::Environment::StartSessionSignal{});
    }
    if (auto* storage = env->Storage()) {
        Helpers::NotificationHelper::ResetAllNotification(*storage);
    }
}

}  // namespace Lantrove::GameSystem
