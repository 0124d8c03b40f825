#pragma once
// The mediating ad SDK's shape over the local ad network: it is started once with a
// configuration, its ad units are addressed by their identifiers, and its events are global:
// every subscriber hears every event, each carrying the unit it concerns. Failure messages
// are the SDK's: a no-fill says NoFillMessage. An expired rewarded video is reported as a
// playback failure ("Ad expired."), an expired interstitial by its own event.
#include "platform/services/LocalAdNetwork.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform::Services {

struct MopubEvent {
    enum class Kind {
        BannerLoaded,
        BannerFailed,
        BannerClicked,
        InterstitialLoaded,
        InterstitialFailed,
        InterstitialDismissed,
        InterstitialExpired,
        InterstitialClicked,
        RewardedLoaded,
        RewardedFailed,
        RewardedClosed,
        RewardedReceived,
        RewardedExpired,
        RewardedClicked,
    };
    Kind kind = Kind::BannerLoaded;
    std::string unitId;
    std::string message;
};

struct MopubMediatedNetwork {
    std::string adapterConfigurationClassName;
    std::map<std::string, std::string> configuration;
};

struct MopubSdkConfiguration {
    std::string adUnitId;
    std::vector<MopubMediatedNetwork> mediatedNetworks;
};

class LocalMopubSdk {
public:
    static constexpr const char* NoFillMessage = "No ads found.";
    static constexpr const char* FailureMessage = "Network connection failed.";
    static constexpr const char* NotInitializedMessage = "The SDK is not initialized.";
    static constexpr const char* ExpiredMessage = "Ad expired.";

    // `network` must outlive the SDK.
    explicit LocalMopubSdk(LocalAdNetwork& network);
    ~LocalMopubSdk();
    LocalMopubSdk(const LocalMopubSdk&) = delete;
    LocalMopubSdk& operator=(const LocalMopubSdk&) = delete;

    int Subscribe(std::function<void(const MopubEvent&)> handler);
    void Unsubscribe(int token);
    int SubscribeInitialized(std::function<void()> handler);
    void UnsubscribeInitialized(int token);

    // Starts the SDK; the initialised event follows on a later poll (once per run).
    void InitializeSdk(const MopubSdkConfiguration& configuration);
    bool IsSdkInitialized() const { return _initialized; }
    const MopubSdkConfiguration& Configuration() const { return _configuration; }
    void LoadPluginsForAdUnits(AdFormat format, const std::vector<std::string>& unitIds);

    void RequestBanner(const std::string& unitId, float width, float height);
    void RefreshBanner(const std::string& unitId);
    void ShowBanner(const std::string& unitId, bool shown);
    void DestroyBanner(const std::string& unitId);

    void RequestInterstitial(const std::string& unitId);
    bool IsInterstitialReady(const std::string& unitId) const;
    void ShowInterstitial(const std::string& unitId);
    void DestroyInterstitial(const std::string& unitId);

    void RequestRewardedVideo(const std::string& unitId);
    bool HasRewardedVideo(const std::string& unitId) const;
    void ShowRewardedVideo(const std::string& unitId);

private:
    int AdOf(AdFormat format, const std::string& unitId);
    int FindAd(AdFormat format, const std::string& unitId) const;
    void Request(AdFormat format, const std::string& unitId);
    void Broadcast(const MopubEvent& event);
    void OnNetworkEvent(AdFormat format, const std::string& unitId, const AdEvent& event);

    LocalAdNetwork* _network;
    MopubSdkConfiguration _configuration;
    bool _initializing = false;
    bool _initialized = false;
    std::map<std::pair<AdFormat, std::string>, int> _ads;
    std::map<int, std::function<void(const MopubEvent&)>> _handlers;
    std::map<int, std::function<void()>> _initHandlers;
    int _nextToken = 1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform::Services
