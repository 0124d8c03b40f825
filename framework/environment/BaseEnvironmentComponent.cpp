/*
 * Fills the four service pointers from the injector once the base class has done its own
 * injection; until InjectBase has run, the header's getters return null.
 */
#include "framework/environment/BaseEnvironmentComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/BaseEnvironmentConfig.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "platform/di/Injector.hpp"

namespace Tindrel::Environment {

void BaseEnvironmentComponent::InjectBase(Platform::DI::Injector& in) {
    BaseTindrelComponent::InjectBase(in);
    _config = in.Get<BaseEnvironmentConfig>();
    _events = &in.Bus();
    _sound = in.Get<Sound::BaseSoundManager>();
    _advertising = in.Get<Ads::BaseAdvertisingComponent>();
}

}  // namespace Tindrel::Environment
