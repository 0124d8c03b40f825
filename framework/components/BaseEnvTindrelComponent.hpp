#pragma once
// The base of nearly every game component: the environment `Env` and the local signal bus,
// injected before the component wakes, and the component life cycle:
//
//   created (Awake):       the two subscriber tables start empty, then FirstInitialisation()
//                          (register handlers here, once, with AddGlobalSubscriber /
//                          AddLocalSubscriber; Env is already set)
//   started (Start):       OnStart()
//   becomes active:        Reinitialise() (refresh from the current state), then every global
//                          handler is subscribed on Env->Events() and every local one on the
//                          local bus
//   becomes inactive:      every handler is unsubscribed, then OnDisabled()
//
// So an inactive component hears no signal, and catches up through Reinitialise before it
// listens again. The local bus is the bus of the context the component lives in (the scene, or
// a sub-context: the game screen, a dialog, the calendar, the pack list); a signal that context
// does not declare travels to the enclosing one that does.
//
// TEnv must offer `Platform::DI::SignalBus* Events() const` (the environment's bus).
#include "framework/components/BaseTindrelComponent.hpp"
#include "framework/components/SubscriberTable.hpp"
#include "platform/di/Injector.hpp"
#include "platform/di/SignalBus.hpp"

#include <functional>
#include <utility>

namespace Tindrel::Components {

template <class TEnv>
class BaseEnvTindrelComponent : public BaseTindrelComponent {
public:
    // The environment component (injected; null only when the context binds none).
    TEnv* Env() const { return _env; }
    // The bus of the context this component lives in.
    Platform::DI::SignalBus* LocalBus() const { return _signalBus; }

protected:
    // The four life-cycle slots, in this order; all do nothing here.
    virtual void FirstInitialisation() {}
    virtual void Reinitialise() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}

    // Records `action` as the handler of TSignal on the environment's bus. Call from
    // FirstInitialisation; a second handler for the same signal is refused (logged).
    template <class TSignal, class F>
    bool AddGlobalSubscriber(F&& action) {
        return _globalSignals.template Add<TSignal>(std::forward<F>(action));
    }
    // The same on the local bus; the handler may take the signal (`const TSignal&`) or nothing.
    template <class TSignal, class F>
    bool AddLocalSubscriber(F&& action) {
        return _localSignals.template Add<TSignal>(std::forward<F>(action));
    }

    // Fires a new TSignal on the local bus at once.
    template <class TSignal>
    void FireLocalSignal(const TSignal& signal = TSignal{}) {
        if (_signalBus != nullptr) {
            _signalBus->Fire(signal);
        }
    }
    // The same on the next frame (needs the component to be active).
    template <class TSignal>
    void FireLocalSignalInUpdate(TSignal signal = TSignal{}) {
        RunInUpdate([this, signal] { FireLocalSignal(signal); });
    }

    void InjectBase(Platform::DI::Injector& in) override {
        BaseTindrelComponent::InjectBase(in);
        _env = in.Get<TEnv>();
        _signalBus = &in.Bus();
    }

    // The engine hooks drive the slots above; subclasses override the slots, not these.
    void Awake() final { FirstInitialisation(); }
    void Start() final { OnStart(); }
    void OnEnable() final {
        Reinitialise();
        _globalSignals.AttachAll(_env != nullptr ? _env->Events() : nullptr);
        _localSignals.AttachAll(_signalBus);
    }
    void OnDisable() final {
        _globalSignals.DetachAll();
        _localSignals.DetachAll();
        OnDisabled();
    }

private:
    TEnv* _env = nullptr;
    Platform::DI::SignalBus* _signalBus = nullptr;
    // Distinct tokens: the global and the local bus may be the same bus.
    SubscriberTable _globalSignals{"global", this, 1};
    SubscriberTable _localSignals{"local", this, 2};
};

}  // namespace Tindrel::Components
