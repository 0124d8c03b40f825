#pragma once
// The "ads" record: the no-ads purchase flag and the times of the last rewarded video and the
// last interstitial.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class AdsSimplePlayerData final : public BaseSimplePlayerData {
public:
    AdsSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }
    // The number 1 when no-ads is set; the missing node (left out) otherwise.
    ::Platform::Json::Node ToShortJSONNode() override;
    // Only ever sets the flag.
    bool RestoreFromShortJSONNode(const ::Platform::Json::Node& node) override;

    bool NoAds() const { return _noAds; }
    std::int64_t TimeVideoComplete() const { return _timeVideoComplete; }
    std::int64_t TimeInterstitialShown() const { return _timeInterstitialShown; }

    PlayerData& SetNoAds();
    PlayerData& UpdateTimeInterstitialShown();

private:
    static const Lantrove::Data::BoundProperties& Properties();

    bool _noAds = false;
    std::int64_t _timeVideoComplete = 0;
    std::int64_t _timeInterstitialShown = 0;
};

}  // namespace Lantrove::Data::Player
