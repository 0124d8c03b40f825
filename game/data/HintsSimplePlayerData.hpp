#pragma once
// The "hints" record: hints held, and hints ever received (the control value), so that two
// devices can merge their stocks without losing or duplicating hints.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class HintsSimplePlayerData final : public BaseSimplePlayerData {
public:
    HintsSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }
    // {"simple": held, "cv_simple": control value}
    ::Platform::Json::Node ToShortJSONNode() override;
    bool RestoreFromShortJSONNode(const ::Platform::Json::Node& node) override;

    std::int32_t CountSimpleHints() const { return _countSimpleHints; }
    std::int32_t ControlValueSimpleHints() const { return _controlValueSimpleHints; }

    // A negative count spends; a positive one also raises the control value. 0 does nothing.
    PlayerData& AddSimpleHints(std::int32_t count);

private:
    static const Lantrove::Data::BoundProperties& Properties();

    std::int32_t _countSimpleHints = 5;
    std::int32_t _controlValueSimpleHints = 5;
};

}  // namespace Lantrove::Data::Player
