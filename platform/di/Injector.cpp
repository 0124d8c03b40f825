/*
 * Passes typed injector calls on to the context's container, adding the consumer and target that
 * bindings are matched against, and finds creation arguments by type and position.
 */
#include "platform/di/Injector.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/Container.hpp"

namespace Platform::DI {

// `nth` counts from zero among items of the same type: with int 5, a string and int 7, asking for
// int with nth 1 passes 5, drops to 0 and returns the pointer for 7.
const void* ArgList::Find(TypeKey type, std::size_t nth) const {
    for (const Item& item : _items) {
        if (item.type == type) {
            if (nth == 0) {
                return item.value;
            }
            --nth;
        }
    }
    return nullptr;
}

SignalBus& Injector::Bus() const { return _context->Bus(); }

void* Injector::GetErased(TypeKey type, const BindingId& id, bool required, ComponentMatch match) const {
    std::vector<void*> out;
    Request request{type, &id, _consumer, _target, match};
    const bool bound = _context->ResolveErased(request, out, false);
    // A binding can match and still give nothing, so emptiness decides here and `bound` only
    // chooses the log text.
    if (out.empty()) {
        if (required) {
            LOG_ERROR("{} for {}{}{}: {}", TypeName(type), TypeName(_consumer), id.Empty() ? "" : " with id ",
                      id.Text(), bound ? "its binding gave nothing" : "nothing is bound");
        }
        return nullptr;
    }
    return out.front();
}

void Injector::GetAllErased(TypeKey type, const BindingId& id, std::vector<void*>& out, ComponentMatch match) const {
    Request request{type, &id, _consumer, _target, match};
    _context->ResolveErased(request, out, true);
}

void Injector::MissingArg(TypeKey type, std::size_t nth) const {
    LOG_ERROR("{} was built without creation argument {} of type {}", TypeName(_consumer), nth, TypeName(type));
}

}  // namespace Platform::DI
