#pragma once
// The cross-promotion icon: shown only while a promotion is cached (the cross-promotion cache
// record); each time it becomes active it shows what is cached and asks the game server
// client for the current promotion, whose arrival (CrossPromoUpdateSignal) refreshes it. The
// promotion colours its backgrounds (entry i mod n of "colors"), names the picture and the
// caption, and the link a click opens: counted in the statistics, reported to analytics, and
// opened with the host's address opener only when it is an http or https address (a link from
// the network is never handed to a shell, nor opened with another scheme).
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine
namespace Lantrove::GameSystem {
struct DeviceHooks;
}

namespace Lantrove::GameSystem::Dialogs {

class URLImageComponent;

class IconCrossComponent final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    // What a click does.
    void Click();
    const std::string& Url() const { return url; }

    // Scene settings.
    ::Platform::Engine::GameObject* container = nullptr;
    std::vector<::Platform::Engine::Image*> backgrounds;
    URLImageComponent* icon = nullptr;
    ::Platform::Engine::Text* text = nullptr;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;

private:
    void Refresh();

    std::string url;
    const DeviceHooks* _device = nullptr;
};

}  // namespace Lantrove::GameSystem::Dialogs
