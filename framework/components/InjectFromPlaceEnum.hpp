#pragma once
// Where an injected engine component is looked up, relative to the component being injected,
// and the helpers that ask for it. The scene's system installer adds one convention binding
// per place (BaseSystemInstaller), so these work for every engine component type:
//
//   void Construct(Platform::DI::Injector& in) override {
//       _image = InjectFromSibling<Platform::Engine::Image>(in);          // same object
//       _label = InjectFromChildren<Platform::Engine::Text>(in);          // first below
//       _dialog = InjectFromParent<BaseDialogController>(in);             // nearest above
//       _tiles = InjectArrayFromChildren<LetterTileComponent>(in);        // all below
//   }
//
// Inactive objects are searched too; the component being injected is never its own answer.
#include "platform/di/Injector.hpp"

#include <vector>

namespace Tindrel::Components {

enum class InjectFromPlaceEnum {
    Parent = 0,         // the nearest one among the parents, the own object included
    Sibling = 1,        // the one on the own object
    Children = 2,       // the first one among the children, the own object included
    ChildrenArray = 3,  // every one among the children
};

template <class T>
T* InjectFromSibling(const Platform::DI::Injector& in) {
    return in.Get<T>(InjectFromPlaceEnum::Sibling);
}

template <class T>
T* InjectFromChildren(const Platform::DI::Injector& in) {
    return in.Get<T>(InjectFromPlaceEnum::Children);
}

template <class T>
T* InjectFromParent(const Platform::DI::Injector& in) {
    return in.Get<T>(InjectFromPlaceEnum::Parent);
}

template <class T>
std::vector<T*> InjectArrayFromChildren(const Platform::DI::Injector& in) {
    return in.GetAll<T>(InjectFromPlaceEnum::ChildrenArray);
}

}  // namespace Tindrel::Components
