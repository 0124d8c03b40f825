#pragma once
// The second ad SDK's shape over the local ad network: one object per ad (an interstitial, a
// rewarded ad or a banner view) with its own event callbacks; a load takes a request with
// context tags. A no-fill's message contains "no ads" (NoFillMessage). Destroying the object
// (or Destroy()) ends its events.
#include "platform/services/LocalAdNetwork.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Services {

struct YandexAdRequest {
    std::vector<std::string> contextTags;
};

class LocalYandexAd {
public:
    static constexpr const char* NoFillMessage = "Ad request completed successfully, but there are no ads available.";
    static constexpr const char* FailureMessage = "Network error.";

    // `network` must outlive the object.
    LocalYandexAd(LocalAdNetwork& network, AdFormat format, std::string unitId);
    ~LocalYandexAd();
    LocalYandexAd(const LocalYandexAd&) = delete;
    LocalYandexAd& operator=(const LocalYandexAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnLeftApplication;
    std::function<void()> OnAdDismissed;
    std::function<void()> OnRewarded;

    void LoadAd(const YandexAdRequest& request);
    bool IsLoaded() const;
    // Full-screen ads: shows it. Banner views: makes the view visible.
    void Show();
    void Hide();
    void Destroy();
    const std::string& UnitId() const { return _unitId; }

private:
    void OnEvent(const AdEvent& event);

    LocalAdNetwork* _network;
    AdFormat _format;
    std::string _unitId;
    int _ad = 0;
};

}  // namespace Platform::Services
