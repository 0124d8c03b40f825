#pragma once
// The "extra" record: the extra-word meter (points towards the next hint and its capacity) and
// whether its badge and its explanation dialog have been shown.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"
#include "game/data/PlayerServices.hpp"

namespace Lantrove::Data::Player {

class ExtraSimplePlayerData final : public BaseSimplePlayerData {
public:
    ExtraSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }

    // Takes the capacity from the remote configuration while it has none.
    void Init(const IEconomyConfig& remote);

    std::int32_t CurrentValue() const { return _currentValue; }
    std::int32_t MaxValue() const { return _maxValue; }
    bool Shown() const { return _shown; }
    bool DialogShown() const { return _dialogShown; }

    PlayerData& AddValue(std::int32_t count);
    // The full meter turns into a hint: the capacity is taken off and read anew.
    PlayerData& SubMaxValue();
    PlayerData& SetShown();
    PlayerData& SetDialogShown();

private:
    static const Lantrove::Data::BoundProperties& Properties();

    std::int32_t _currentValue = 0;
    std::int32_t _maxValue = -1;
    bool _shown = false;
    bool _dialogShown = false;
};

}  // namespace Lantrove::Data::Player
