#pragma once
// Makes new object trees from a template, with creation arguments, and hands back the product
// component T (on the new root, or else the first below it). The tree is injected from the
// factory's context before anything in it wakes; its components read the arguments with
// Injector::Arg<T>(). With a sub-container installer, each product gets a context of its own
// (under the factory's), installed with the arguments, e.g. a pack card binding its pack id:
//
//   container.BindComponentFactory<ItemPackComponent, int>(
//       {.build = BuildSimplePackCard, .parent = content, .name = "Pack"},
//       [](Container& card, const int& packId) { card.Bind<int>().FromInstance(std::make_unique<int>(packId)); })
//       .WithId("factory-simple-pack-item");
//
// The scene owns the objects; the factory never destroys them.
#include "platform/di/Container.hpp"
#include "platform/di/NewObject.hpp"

#include <functional>
#include <tuple>
#include <utility>

namespace Platform::DI {

template <class T, class... Args>
class ComponentFactory {
public:
    using SubContainerInstaller = std::function<void(Container&, const Args&...)>;

    // `context` (not owned) must outlive the factory.
    ComponentFactory(Container& context, NewObjectSettings settings, SubContainerInstaller subContainer = {})
            : _context(&context), _settings(std::move(settings)), _subContainer(std::move(subContainer)) {}

    // nullptr (logged) when the object could not be placed or the template made no T.
    T* Create(const Args&... args) const {
        std::function<void(Container&)> install;
        if (_subContainer) {
            install = [sub = _subContainer, values = std::make_tuple(args...)](Container& c) {
                std::apply([&](const auto&... a) { sub(c, a...); }, values);
            };
        }
        Engine::GameObject* root = BuildNewObject(*_context, _settings, StoreArgs(args...), std::move(install));
        return root ? static_cast<T*>(ProductOf(*root, &MatchComponent<T>, KeyOf<T>())) : nullptr;
    }

private:
    Container* _context;
    NewObjectSettings _settings;
    SubContainerInstaller _subContainer;
};

template <class T, class... Args>
Binder<ComponentFactory<T, Args...>, ComponentFactory<T, Args...>> Container::BindComponentFactory(
        NewObjectSettings settings,
        std::type_identity_t<std::function<void(Container&, const Args&...)>> subContainer) {
    return Bind<ComponentFactory<T, Args...>>().FromMethod(
            [settings = std::move(settings), subContainer = std::move(subContainer)](Injector& in) {
                return std::make_unique<ComponentFactory<T, Args...>>(in.Context(), settings, subContainer);
            });
}

}  // namespace Platform::DI
