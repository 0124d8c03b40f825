/*
 * Shows the cached cross-promotion and opens its link on a click. Activation draws the cache at
 * once and then asks the server helper for news; the update signal leads back into Refresh, so
 * both paths draw from the player record alone. Refresh also keeps the link that a later Click
 * counts, reports, checks and hands to the host.
 */
#include "game/dialogs/cross/IconCrossComponent.hpp"

#include "framework/components/ExtensionsMethods.hpp"
#include "game/core/DeviceHooks.hpp"
#include "game/core/ExternalUrl.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/net/WebClient.hpp"

namespace Lantrove::GameSystem::Dialogs {

using ::Platform::Json::Node;

void IconCrossComponent::Construct(::Platform::DI::Injector& in) { _device = in.TryGet<DeviceHooks>(); }

void IconCrossComponent::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::CrossPromoUpdateSignal>([this] { Refresh(); });
}

void IconCrossComponent::Reinitialise() {
    // Drawn before the request, so a cached promotion is visible without waiting for the network.
    Refresh();
    auto* networks = Env() != nullptr ? Env()->Networks() : nullptr;
    if (networks != nullptr && networks->ServerHelper() != nullptr) {
        networks->ServerHelper()->UpdateCrossPromo();
    }
}

// Safe to call repeatedly: it rereads the record each time, and without a cached promotion it
// hides the container and leaves the other parts untouched.
void IconCrossComponent::Refresh() {
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    const bool has = storage != nullptr && storage->Player().CrossPromo().HasValue();
    if (container != nullptr) {
        container->SetActive(has);
    }
    if (!has) {
        return;
    }
    const Node& d = storage->Player().CrossPromo().Value();
    const Node& colors = d["colors"];
    const std::size_t n = colors.IsArray() ? colors.Count() : 0;
    // Colours repeat when there are fewer than backgrounds: three backgrounds and two colours take
    // entries 0, 1, 0. The n > 0 test keeps the modulo from dividing by zero, and an entry that
    // does not parse leaves that background's colour as it was.
    for (std::size_t i = 0; n > 0 && i < backgrounds.size(); ++i) {
        const auto color = Tindrel::Components::ExtensionsMethods::ToColor(colors[i % n].AsString(""));
        if (backgrounds[i] != nullptr && color) {
            backgrounds[i]->SetColor(*color);
        }
    }
    if (icon != nullptr) {
        icon->Init(d["image"].IsString() ? d["image"].AsString() : std::string());
    }
    if (text != nullptr) {
        text->SetText(d["text"].IsString() ? d["text"].AsString() : std::string());
    }
    // A field that is missing or not a string becomes empty, so nothing from an earlier promotion
    // lingers.
    url = d["link"].IsString() ? d["link"].AsString() : std::string();
}

void IconCrossComponent::OnPointerClick(::Platform::Engine::PointerEventData&) { Click(); }

void IconCrossComponent::Click() {
    // Counted and reported before the link is checked, so the figures include clicks that open
    // nothing.
    if (auto* storage = Env() != nullptr ? Env()->Storage() : nullptr) {
        storage->Player().Stat().AddClickOnCrossPromo().Save();
    }
    Lantrove::Helpers::MetricaHelper::Event("cross_icon_click", {{"url", url}});
    if (!IsOpenableUrl(url)) {
        LOG_WARN("cross-promotion: the link is not an http or https address; not opened");
        return;
    }
    // The hooks may be unbound, or bound with no opener set; both cases end here.
    if (_device == nullptr || !_device->OpenUrl) {
        LOG_WARN("cross-promotion: this host cannot open addresses");
        return;
    }
    LOG_INFO("cross-promotion: opening {}", ::Platform::Net::WebClient::LoggableAddress(url));
    _device->OpenUrl(url);
}

}  // namespace Lantrove::GameSystem::Dialogs
