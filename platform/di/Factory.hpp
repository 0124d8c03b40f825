#pragma once
// Makes new objects in a context, with creation arguments. Bound with Container::BindFactory;
// the product pulls its arguments with Injector::Arg<T>() (or the factory's method receives
// them directly). The caller owns what Create returns.
//
//   container.BindFactory<CardModel, int>().WithId("factory-simple-pack-item");
//   auto card = in.Get<Factory<CardModel, int>>("factory-simple-pack-item")->Create(packId);
#include "platform/di/Access.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace Platform::DI {

void LogFactoryCannotBuild(TypeKey product);

template <class T, class... Args>
class Factory {
public:
    using Method = std::function<std::unique_ptr<T>(Injector&, const Args&...)>;

    // `context` (not owned) must outlive the factory.
    explicit Factory(Container& context, Method method = {}) : _context(&context), _method(std::move(method)) {}

    std::unique_ptr<T> Create(const Args&... args) const {
        const ArgList list = ArgList::Of(args...);
        Injector in(*_context, KeyOf<T>(), &list);
        if (_method) {
            return _method(in, args...);
        }
        if constexpr (Access::Constructible<T>) {
            return Access::Construct<T>(in);
        } else {
            LogFactoryCannotBuild(KeyOf<T>());
            return nullptr;
        }
    }

private:
    Container* _context;
    Method _method;
};

template <class T, class... Args>
Binder<Factory<T, Args...>, Factory<T, Args...>> Container::BindFactory(
        std::type_identity_t<std::function<std::unique_ptr<T>(Injector&, const Args&...)>> method) {
    return Bind<Factory<T, Args...>>().FromMethod([method = std::move(method)](Injector& in) {
        return std::make_unique<Factory<T, Args...>>(in.Context(), method);
    });
}

}  // namespace Platform::DI
