/*
 * Forwards a level to the open-game-screen button found among the children. Construct must run
 * first, since Init passes on the mode and parameters only when that button was found.
 */
#include "game/select/calendar/PlayButtonComponent.hpp"

#include "game/data/CalendarHelper.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void PlayButtonComponent::Construct(::Platform::DI::Injector& in) {
    _button = Tindrel::Components::InjectFromChildren<OpenGameScreenByClickComponent>(in);
    _clock = in.TryGet<::Platform::Core::IClock>();
    if (_button == nullptr) {
        LOG_ERROR("play button '{}' has no open-game-screen button", Object().Path());
    }
}

PlayButtonComponent& PlayButtonComponent::Init(Game::GameMode mode, std::int32_t param1, std::int32_t param2) {
    if (_button != nullptr) {
        _button->Init(mode, param1, param2);
    }
    // Only in calendar mode is param1 compared as a month number, so other modes leave the border
    // as it was. Without a clock no month counts as current and the border goes off.
    if (mode == Game::GameMode::Calendar && border != nullptr) {
        const bool current =
                _clock != nullptr && param1 == Data::Player::CalendarHelper::CalcGlobalMonth(_clock->Now());
        border->SetActive(current);
    }
    return *this;
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
