// The ads' two outside inputs (one fuzz input carries the mediation document and the local ad
// network's settings, separated by \x01): any document, however malformed, nested or large,
// gives three unit lists that are never empty and rotate without leaving them; any settings
// give a network that answers every request on a later poll.
#include <cstdlib>

#include "FuzzSupport.hpp"
#include "framework/ads/data/AdIdsContainerData.hpp"
#include "platform/json/Json.hpp"
#include "platform/services/LocalAdNetwork.hpp"

using Tindrel::Environment::Ads::Data::AdIdsContainerData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = Fuzz::Split(Fuzz::Text(data, size), "\x01", 2);
    const Platform::Json::Node document = Platform::Json::Parse(pieces[0], "fuzz mediation");
    for (const char* member : {"rewarded", "interstitial", "banner"}) {
        AdIdsContainerData list(document[member], "mopub:0123456789abcdef0123456789abcdef");
        if (list.UnitIds().empty() || list.UnitIds().size() > AdIdsContainerData::MaxUnits || list.Networks().empty()) {
            std::abort();
        }
        for (std::size_t i = 0; i < 3 * list.UnitIds().size() + 2; ++i) {
            if (i % 3 == 0) {
                list.SwitchIdAfterSuccess();
            } else {
                (void)list.SwitchIdAfterFail();
            }
            if (list.CurrentIndex() >= list.UnitIds().size()) {
                std::abort();
            }
            (void)list.CurrentId().Id.size();
        }
    }

    const std::string settingsText = pieces.size() > 1 ? std::string(pieces[1]) : std::string();
    Platform::Services::LocalAdNetwork network(Platform::Services::LocalAdNetworkSettings::FromText(settingsText));
    int answers = 0;
    const int ad = network.Create(Platform::Services::AdFormat::Interstitial, "0123456789abcdef0123456789abcdef",
                                  [&answers](const Platform::Services::AdEvent&) { ++answers; });
    network.Request(ad);
    if (answers != 0) {
        std::abort();  // never inside the call
    }
    network.Poll(2 * Platform::Services::LocalAdNetworkSettings::MaxSeconds + 1);
    if (answers != 1) {
        std::abort();
    }
    return 0;
}
