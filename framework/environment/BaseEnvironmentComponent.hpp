#pragma once
// The environment's root component: the one object through which components reach the
// services of the game scene. The framework part holds the configuration, the environment's
// signal bus (the "global" bus), the sound manager and the advertising component, all
// injected; the game's EnvironmentComponent adds its own services.
#include "framework/components/BaseTindrelComponent.hpp"

namespace Platform::DI {
class SignalBus;
}
namespace Tindrel::Sound {
class BaseSoundManager;
}
namespace Tindrel::Environment::Ads {
class BaseAdvertisingComponent;
}

namespace Tindrel::Environment {

class BaseEnvironmentConfig;

class BaseEnvironmentComponent : public Components::BaseTindrelComponent {
public:
    BaseEnvironmentConfig* EnvironmentConfig() const { return _config; }
    // The environment's bus: the bus of the context the environment lives in.
    Platform::DI::SignalBus* Events() const { return _events; }
    Sound::BaseSoundManager* Sound() const { return _sound; }
    Ads::BaseAdvertisingComponent* Advertising() const { return _advertising; }

protected:
    void InjectBase(Platform::DI::Injector& in) override;

private:
    BaseEnvironmentConfig* _config = nullptr;
    Platform::DI::SignalBus* _events = nullptr;
    Sound::BaseSoundManager* _sound = nullptr;
    Ads::BaseAdvertisingComponent* _advertising = nullptr;
};

}  // namespace Tindrel::Environment
