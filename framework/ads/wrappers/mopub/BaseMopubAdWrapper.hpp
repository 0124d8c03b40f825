#pragma once
// The common part of the mediating network's wrappers: the unit, the listener, the SDK
// subscription (events of every unit arrive; each wrapper keeps those of its own), and the
// shared failure handling: a failure of the wrapper's own unit is a no-fill when the SDK's
// message contains "No ads" (case-sensitive).
#include "platform/services/LocalMopubSdk.hpp"

#include <string>

namespace Tindrel::Environment::Ads::Wrappers::Mopub {

template <class TAdListener>
class BaseMopubAdWrapper {
public:
    BaseMopubAdWrapper(Platform::Services::LocalMopubSdk& sdk, std::string id, TAdListener& listener)
            : Id(std::move(id)), Listener(&listener), _sdk(&sdk) {}
    virtual ~BaseMopubAdWrapper() { Unsubscribe(); }
    BaseMopubAdWrapper(const BaseMopubAdWrapper&) = delete;
    BaseMopubAdWrapper& operator=(const BaseMopubAdWrapper&) = delete;

protected:
    using Event = Platform::Services::MopubEvent;

    void Subscribe() {
        if (_token == 0) {
            _token = _sdk->Subscribe([this](const Event& e) { OnSdkEvent(e); });
        }
    }
    void Unsubscribe() {
        if (_token != 0) {
            _sdk->Unsubscribe(_token);
            _token = 0;
        }
    }
    virtual void OnSdkEvent(const Event& e) = 0;

    void OnFailed(const std::string& unitId, const std::string& message) {
        if (unitId == Id) {
            Listener->OnAdFailedToLoad(message.find("No ads") != std::string::npos);
        }
    }

    Platform::Services::LocalMopubSdk& Sdk() const { return *_sdk; }

    std::string Id;
    TAdListener* Listener;

private:
    Platform::Services::LocalMopubSdk* _sdk;
    int _token = 0;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Mopub
