/*
 * Builds a localisation key from the open level's mode and first parameter, and hands it to the
 * text beside it on every reinitialise.
 */
#include "game/screen/badge/TitleBadgeGameComponent.hpp"

#include "game/data/CalendarHelper.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::Badge {

void TitleBadgeGameComponent::Construct(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<Localization::LocaleText>(in);
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    // Only the missing text is logged; Reinitialise then skips its work.
    if (_text == nullptr) {
        LOG_ERROR("badge title '{}' has no localised text", Object().Name());
    }
}

std::string TitleBadgeGameComponent::TitleKey() const {
    if (_currentGameData == nullptr) {
        // With no level data the key is empty, and Reinitialise still passes it on.
        return {};
    }
    if (_currentGameData->Mode() == GameMode::Calendar) {
        // Month keys count from 0, hence the minus one: a CalcMonth result of 1 gives MONTH[0] and
        // 12 gives MONTH[11].
        const std::int32_t month =
                Lantrove::Data::Player::CalendarHelper::CalcMonth(_currentGameData->ModeParam1()) - 1;
        return Localization::LocaleText::Format("MONTH[{0}]", {std::to_string(month)});
    }
    return Localization::LocaleText::Format("PACK[{0}]", {std::to_string(_currentGameData->ModeParam1())});
}

void TitleBadgeGameComponent::Reinitialise() {
    if (_text != nullptr) {
        _text->Set(TitleKey(), std::nullopt);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Badge
