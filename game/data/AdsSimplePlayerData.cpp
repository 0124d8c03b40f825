/*
 * Binds three stored values to a table of JSON keys and defaults, which the base class uses for
 * both reading and writing. Changes mark the record for saving, and only the no-ads flag also
 * takes part in the short form. Setting that flag, directly or through a merge, goes through
 * SetNoAds, so listeners are told in both cases.
 */
#include "game/data/AdsSimplePlayerData.hpp"

#include "game/data/PlayerData.hpp"

namespace Lantrove::Data::Player {

using Lantrove::Data::Bind;
using ::Platform::Json::Node;
using Attr = Lantrove::Data::InjectFromJSONObjectAttribute;

const Lantrove::Data::BoundProperties& AdsSimplePlayerData::Properties() {
    static const Lantrove::Data::BoundProperties table{
            Bind(&AdsSimplePlayerData::_noAds, Attr::Flag("noads", false)),
            Bind(&AdsSimplePlayerData::_timeVideoComplete, Attr::Int("time_video_complete", 0)),
            Bind(&AdsSimplePlayerData::_timeInterstitialShown, Attr::Int("time_interstitial_shown", 0)),
    };
    return table;
}

AdsSimplePlayerData::AdsSimplePlayerData(PlayerData& player, const Node& obj)
        : BaseSimplePlayerData(player, Properties()) {
    // Has to run in this constructor's body: the member initialisers run after the base
    // constructor and would overwrite values injected there.
    InjectPropertiesFromJSONObject(obj);
}

PlayerData& AdsSimplePlayerData::SetNoAds() {
    // A repeated call neither marks the record nor fires the signal again. The flag is set before
    // firing, so a listener already reads the new value.
    if (!_noAds) {
        _noAds = true;
        SetHasUpdate();
        SetHasShortUpdate();
        Player().Fire(PlayerSignal::NoAdsUpdate);
    }
    return Player();
}

PlayerData& AdsSimplePlayerData::UpdateTimeInterstitialShown() {
    // Only the full form is marked, because the short form does not carry this time.
    _timeInterstitialShown = Player().NowTicks();
    return SetHasUpdate();
}

Node AdsSimplePlayerData::ToShortJSONNode() { return _noAds ? Node::Integer(1) : Node{}; }

bool AdsSimplePlayerData::RestoreFromShortJSONNode(const Node& node) {
    // The test of the current flag makes the answer true only for a real change.
    if (node.IsNumber() && node.AsInt(0) == 1 && !_noAds) {
        SetNoAds();
        return true;
    }
    return false;
}

}  // namespace Lantrove::Data::Player
