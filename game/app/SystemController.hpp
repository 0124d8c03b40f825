#pragma once
// Counts play sessions. The first starts when the game scene starts; a later one when the
// application resumes more than 5 minutes after it was paused. A session start asks the
// platform game services to push their data, resets the statistics' per-session counters and
// counts the session, saves the player record, fires StartSessionSignal and re-plans the
// reminder notifications. "Now" comes from the injected clock, so tests and the automation
// driver can set it.
#include "game/core/BaseGameComponent.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/TimeSpan.hpp"

namespace Platform::Core {
class IClock;
}

namespace Lantrove::GameSystem {

class SystemController final : public BaseGameComponent {
public:
    void OnStartSession();

    // Minimum date-time until the controller has been created.
    ::Platform::Core::DateTime TimeNextSession() const { return _timeNextSession; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    ::Platform::Core::DateTime Now() const;

    const ::Platform::Core::IClock* _clock = nullptr;
    ::Platform::Core::TimeSpan _timePauseBeforeNewSession = ::Platform::Core::TimeSpan::FromMinutes(5);
    ::Platform::Core::DateTime _timeNextSession{};
};

}  // namespace Lantrove::GameSystem
