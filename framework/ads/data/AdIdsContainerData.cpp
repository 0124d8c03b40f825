/*
 * Builds a format's unit list once and then moves one index over it. The constructor reads the
 * mode and the units and falls back to the default unit. Afterwards the controller's load results
 * drive the two switch methods, which share _currentIndex and the note of whether the present pass
 * had a success.
 */
#include "framework/ads/data/AdIdsContainerData.hpp"

#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>

namespace Tindrel::Environment::Ads::Data {

using Platform::Json::Node;

namespace {

void AddRaw(std::vector<AdIdData>& units, const std::string& raw) {
    if (auto unit = AdIdData::Parse(raw)) {
        units.push_back(std::move(*unit));
    } else {
        LOG_WARN("mediation configuration: the ad unit \"{}\" is not \"<network>:<id>\"; skipped", raw.substr(0, 80));
    }
}

}  // namespace

AdIdsContainerData::AdIdsContainerData(const Node& obj, const std::string& defaultUnitId) {
    const Node mode = obj["mode"];
    if (!mode.IsMissing() && !mode.IsString()) {
        LOG_WARN("mediation configuration: \"mode\" is not a text; \"first\" is used");
    }
    // Any text other than exactly "first" selects Roller, "First" with a capital included.
    _mode = (!mode.IsString() || mode.AsString() == "first") ? AdMode::First : AdMode::Roller;

    const Node ids = obj["ids"];
    if (ids.IsString()) {
        // An empty text is passed over without a log line, and the default unit steps in below.
        if (!ids.AsString().empty()) {
            AddRaw(_unitIds, ids.AsString());
        }
    } else if (ids.IsArray()) {
        if (ids.Count() > MaxUnits) {
            LOG_WARN("mediation configuration: {} ad units listed; only the first {} are used", ids.Count(), MaxUnits);
        }
        // The limit counts entries, not usable units: one skipped among the first 32 is not
        // replaced by the 33rd.
        const std::size_t count = std::min(ids.Count(), MaxUnits);
        for (std::size_t i = 0; i < count; ++i) {
            const Node element = ids[i];
            if (element.IsString()) {
                AddRaw(_unitIds, element.AsString());
            } else {
                LOG_WARN("mediation configuration: ad unit {} is not a text; skipped", i);
            }
        }
    } else if (!ids.IsMissing()) {
        LOG_WARN("mediation configuration: \"ids\" is neither a text nor an array; the default unit is used");
    }

    if (_unitIds.empty()) {
        if (auto unit = AdIdData::Parse(defaultUnitId)) {
            _unitIds.push_back(std::move(*unit));
        } else {
            LOG_ERROR("ads: the default unit \"{}\" is not \"<network>:<id>\"; this format shows no ads",
                      defaultUnitId.substr(0, 80));
            // Added even so, because CurrentId indexes the list without a check.
            _unitIds.push_back(AdIdData{AdNetwork::Unknown, defaultUnitId});
        }
    }
    for (const AdIdData& unit : _unitIds) {
        if (std::find(_networks.begin(), _networks.end(), unit.Network) == _networks.end()) {
            _networks.push_back(unit.Network);
        }
    }
}

void AdIdsContainerData::SwitchIdAfterSuccess() {
    _hadSuccessInLoop = true;
    if (_mode == AdMode::Roller && _currentIndex + 1 < _unitIds.size()) {
        ++_currentIndex;
        return;
    }
    // In First mode each success ends the pass here, so a later failure of the last unit always
    // returns false.
    _currentIndex = 0;
    _hadSuccessInLoop = false;
}

bool AdIdsContainerData::SwitchIdAfterFail() {
    if (_currentIndex + 1 < _unitIds.size()) {
        ++_currentIndex;
        return true;
    }
    // Read before it is cleared. Roller with units A, B, C: A loads, B and C fail, the result is
    // true and A is tried at once; if all three then fail, it is false.
    const bool hadSuccess = _hadSuccessInLoop;
    _currentIndex = 0;
    _hadSuccessInLoop = false;
    return hadSuccess;
}

}  // namespace Tindrel::Environment::Ads::Data
