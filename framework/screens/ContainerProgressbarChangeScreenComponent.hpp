#pragma once
// The progress bar under the cover of the first screen: a canvas group on its own object that
// fades out while the first screen is revealed.
#include "framework/components/BaseTindrelComponent.hpp"

namespace Platform::Engine {
class CanvasGroup;
}

namespace Tindrel::GameSystem {

class ContainerProgressbarChangeScreenComponent final : public Components::BaseTindrelComponent {
public:
    Platform::Engine::CanvasGroup* Group() const { return _canvasGroup; }

protected:
    void Construct(Platform::DI::Injector& in) override;

private:
    Platform::Engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Tindrel::GameSystem
