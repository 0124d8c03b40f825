#pragma once
// The cross-promotion icon's scene objects, built into a container of a dialog (the
// completion dialogs carry one): "IconCross" (IconCrossComponent) with its "Container" (shown
// while a promotion is cached) of two round backgrounds the promotion colours, the picture
// (URLImageComponent), the caption, and the press area "Image".
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs {

class IconCrossComponent;

IconCrossComponent& BuildCrossPromoIcon(::Platform::Engine::GameObject& parent);

}  // namespace Lantrove::GameSystem::Dialogs
