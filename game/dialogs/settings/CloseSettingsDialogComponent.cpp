#include "game/dialogs/settings/CloseSettingsDialogComponent.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Lantrove::GameSystem::Dialogs::Settings {

CloseSettingsDialogComponent& CloseSettingsDialogComponent::Init(const ::Platform::Engine::RectTransform* from) {
    Object().SetActive(from != nullptr);
    if (from == nullptr) {
        return *this;
    }
    auto& rect = Transform();
    // The opener's size in this control's own units: the two may sit under different scales.
    const float ownScale = rect.Parent() != nullptr ? rect.Parent()->WorldScale() : 1.0f;
    const float scale = ownScale > 0 ? from->WorldScale() / ownScale : 1.0f;
    const auto size = from->Size();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({size.x * scale, size.y * scale});
    // Centred on the opener's rectangle, wherever the opener keeps its pivot (the screens' gear
    // buttons pivot on their outer edge).
    const auto centre = from->WorldBounds().Center();
    rect.SetPosition({centre.x, centre.y, from->Position().z});
    return *this;
}

}  // namespace Lantrove::GameSystem::Dialogs::Settings
