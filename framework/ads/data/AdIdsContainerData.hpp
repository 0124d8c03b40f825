#pragma once
// The ordered unit list of one ad format, built from the format's member of the mediation
// configuration, and its rotation: after each load result the controller asks where to go
// next. The list is never empty: without usable units it holds the built-in default unit.
//
// The member is {"ids": "<raw id>" | ["<raw id>", ...], "mode": "first" | other}. Entries that
// do not parse (no network name before a colon, not a text) are skipped with a log line; an
// "ids" of another type counts as absent; more than MaxUnits entries are cut to the first
// MaxUnits (logged). A default raw id that does not parse either gives a unit of network
// Unknown, for which no ad is ever created.
#include "framework/ads/data/AdIdData.hpp"
#include "framework/ads/data/AdMode.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Platform::Json {
class Node;
}

namespace Tindrel::Environment::Ads::Data {

class AdIdsContainerData {
public:
    static constexpr std::size_t MaxUnits = 32;

    AdIdsContainerData(const Platform::Json::Node& obj, const std::string& defaultUnitId);

    const std::vector<AdIdData>& UnitIds() const { return _unitIds; }
    AdMode Mode() const { return _mode; }
    // The networks of the units, each once, in order of first appearance.
    const std::vector<AdNetwork>& Networks() const { return _networks; }
    const AdIdData& CurrentId() const { return _unitIds[_currentIndex]; }
    std::size_t CurrentIndex() const { return _currentIndex; }

    void SwitchIdAfterSuccess();
    // True when the caller should try again at once: the next unit of the list, or the top
    // again after a pass in which some unit loaded. False when the whole pass failed.
    bool SwitchIdAfterFail();

private:
    std::vector<AdIdData> _unitIds;
    AdMode _mode = AdMode::First;
    std::vector<AdNetwork> _networks;
    std::size_t _currentIndex = 0;
    bool _hadSuccessInLoop = false;
};

}  // namespace Tindrel::Environment::Ads::Data
