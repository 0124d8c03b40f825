#pragma once
// The common part of the second network's wrappers: the listener and the shared failure
// handling (a no-fill when the failure message contains "no ads", case-sensitive). Each ad
// object of this SDK has its own events, so no unit filtering is needed.
#include "platform/services/LocalYandexAd.hpp"

#include <memory>
#include <string>

namespace Tindrel::Environment::Ads::Wrappers::Yandex {

template <class TAdListener>
class BaseYandexAdWrapper {
public:
    BaseYandexAdWrapper(Platform::Services::LocalAdNetwork& network, std::string id, TAdListener& listener)
            : Listener(&listener), _network(&network), _id(std::move(id)) {}
    virtual ~BaseYandexAdWrapper() = default;
    BaseYandexAdWrapper(const BaseYandexAdWrapper&) = delete;
    BaseYandexAdWrapper& operator=(const BaseYandexAdWrapper&) = delete;

protected:
    void OnFailed(const std::string& message) {
        Listener->OnAdFailedToLoad(message.find("no ads") != std::string::npos);
    }
    // A new SDK object for the unit.
    std::unique_ptr<Platform::Services::LocalYandexAd> MakeAd(Platform::Services::AdFormat format) const {
        return std::make_unique<Platform::Services::LocalYandexAd>(*_network, format, _id);
    }
    static Platform::Services::YandexAdRequest GameRequest() { return {{"game"}}; }

    TAdListener* Listener;

private:
    Platform::Services::LocalAdNetwork* _network;
    std::string _id;
};

}  // namespace Tindrel::Environment::Ads::Wrappers::Yandex
