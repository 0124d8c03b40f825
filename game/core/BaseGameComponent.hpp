#pragma once
// The base of almost every game component: the framework's environment-aware component over
// the game's EnvironmentComponent. See BaseEnvTindrelComponent for the life cycle:
//
//   class HintCounterComponent final : public Lantrove::BaseGameComponent {
//   protected:
//       void Construct(::Platform::DI::Injector& in) override { _text = InjectFromSibling<Text>(in); }
//       void FirstInitialisation() override {
//           AddGlobalSubscriber<Tindrel::Environment::CountHintsUpdateSignal>([this] { Refresh(); });
//       }
//       void Reinitialise() override { Refresh(); }
//   };
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/environment/Signals.hpp"
#include "game/core/EnvironmentComponent.hpp"

namespace Lantrove {

using BaseGameComponent = Tindrel::Components::BaseEnvTindrelComponent<Environment::EnvironmentComponent>;

}  // namespace Lantrove
