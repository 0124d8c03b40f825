#include "game/app/GalleryScene.hpp"

#include "platform/engine/Canvas.hpp"
#include "platform/host/AutomationDriver.hpp"
#include "platform/host/Host.hpp"

namespace Lantrove::App {

using namespace Platform::Engine;

void BuildGallery(Platform::Host::Host& host) {
    Application& app = host.App();
    SceneDefinition def;
    def.stages.push_back([](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>(Vector2{1080, 1920}, 0.5f);
    });
    app.RegisterScene("Gallery", def);
    app.LoadScene("Gallery");
}

void InstallGalleryAutomation(Platform::Host::Host&, Platform::Host::AutomationDriver&) {}

}  // namespace Lantrove::App
