#pragma once
// The "social" record: the social-network state as last stored. Nothing changes it after
// loading; it is read and written back in its own form.
#include <cstdint>

#include "game/data/BaseSimplePlayerData.hpp"

namespace Lantrove::Data::Player {

class SocialSimplePlayerData final : public BaseSimplePlayerData {
public:
    SocialSimplePlayerData(PlayerData& player, const ::Platform::Json::Node& obj);

    ::Platform::Json::Node ToJSONObject() override;

    bool Login() const { return _login; }
    std::int32_t Invite() const { return _invite; }
    std::int32_t VkJoinGroup() const { return _vkJoinGroup; }

private:
    bool _login = false;
    std::int32_t _invite = 0;
    std::int32_t _vkJoinGroup = 0;
};

}  // namespace Lantrove::Data::Player
