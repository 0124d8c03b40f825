/*
 * Stores one context's bindings and turns a request for a type into untyped object pointers. A
 * request climbs the parent chain, and in each context the bindings filed under the type come
 * before the component lookups. Provide runs a binding in the context that declared it, keeps
 * single instances and hands the objects it creates to Adopt. Installers add bindings first; Start
 * then creates the eager objects and initialises them.
 */
#include "platform/di/Container.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/ComponentLookup.hpp"

#include <algorithm>

namespace Platform::DI {

Container::Container(Container* parent)
        : _parent(parent), _bus(std::make_unique<SignalBus>(parent ? &parent->Bus() : nullptr)) {
    // The parent keeps a plain pointer back, which its destructor uses to detach children that
    // outlive it.
    if (_parent != nullptr) {
        _parent->_childContainers.push_back(this);
    }
    // Each context serves its own bus.
    Bind<SignalBus>().FromInstance(*_bus);
}

Container::~Container() {
    // Each object leaves the list before it is destroyed, so the list stays consistent if a
    // destructor reaches this container. Going from the back destroys users before what they
    // needed: if making A first made B, the list is B, A and A goes first. Owned sub-containers
    // also end here and erase themselves from `_childContainers`.
    while (!_owned.empty()) {
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        last.reset();
    }
    if (!_childContainers.empty()) {
        LOG_ERROR("container destroyed before {} of its sub-container(s); they lose their parent",
                  _childContainers.size());
        // Cutting both links keeps a surviving child from resolving through this container or
        // erasing itself from it later.
        for (Container* child : _childContainers) {
            child->_parent = nullptr;
            child->_bus->DetachParent();
        }
    }
    if (_parent != nullptr) {
        std::erase(_parent->_childContainers, this);
    }
}

Engine::GameObject* Container::Anchor() const {
    for (const Container* c = this; c != nullptr; c = c->_parent) {
        if (c->_anchor != nullptr) {
            return c->_anchor;
        }
    }
    return nullptr;
}

void Container::BindComponentLookup(BindingId id, LookupPlace place, bool includeInactive) {
    _openLookups.push_back(OpenLookup{std::move(id), place, includeInactive});
}

// The result says whether a lookup with this id exists, not whether it found a component; true
// stops a single request from climbing to the parent.
bool Container::ProvideOpen(const Request& request, std::vector<void*>& out, bool all) {
    if (request.match == nullptr) {
        return false;
    }
    bool bound = false;
    for (const OpenLookup& lookup : _openLookups) {
        if (!(lookup.id == *request.id)) {
            continue;
        }
        bound = true;
        if (const Engine::GameObject* origin = LookupOrigin(request, *this)) {
            FindComponents(lookup.place, *origin, request.target, request.match, lookup.includeInactive, out);
        }
        if (!all) {
            break;
        }
    }
    return bound;
}

std::unique_ptr<Container> Container::CreateSubContainer() { return std::make_unique<Container>(this); }

Container& Container::CreateOwnedSubContainer() {
    auto child = std::make_unique<Container>(this);
    Container& ref = *child;
    Adopt(Own(std::move(child)));
    return ref;
}

void Container::Adopt(Owned object) { _owned.push_back(std::move(object)); }

void Container::Install(Installer& installer) {
    // The bindings are still added, but Start will not run again, so eager ones among them are
    // made only when requested.
    if (_started) {
        LOG_WARN("installer run on a container that has already started");
    }
    installer.InstallBindings(*this);
}

// States are allocated one by one, so the pointers in `_byContract` and the returned reference
// stay valid while `_bindings` grows. Each contract's list keeps declaration order, on which
// Pick's first-wins rule depends.
BindingState& Container::AddBinding(std::vector<ContractCast> contracts, TypeKey concrete) {
    auto state = std::make_unique<BindingState>();
    state->contracts = std::move(contracts);
    state->concrete = concrete;
    BindingState& ref = *state;
    for (const ContractCast& contract : ref.contracts) {
        _byContract[contract.type].push_back(&ref);
    }
    _bindings.push_back(std::move(state));
    return ref;
}

bool Container::Matches(const BindingState& binding, const Request& request) {
    if (!(binding.id == *request.id)) {
        return false;
    }
    if (!binding.whenInjectedInto || *binding.whenInjectedInto == request.consumer) {
        return true;
    }
    // A request with a target comes from that component's injection.
    return binding.consumerMatch != nullptr && request.target != nullptr &&
           binding.consumerMatch(request.target) != nullptr;
}

CastFn Container::CastFor(const BindingState& binding, TypeKey contract) {
    for (const ContractCast& c : binding.contracts) {
        if (c.type == contract) {
            return c.cast;
        }
    }
    return nullptr;
}

BindingState* Container::Pick(const std::vector<BindingState*>& candidates, const Request& request) const {
    // A binding restricted to the consumer wins over a general one; otherwise the first.
    BindingState* general = nullptr;
    // With matching candidates G1, G2 and a restricted R, R is returned though declared last;
    // without R it is G1. This compares one context only, so a general binding in a child still
    // hides a restricted one in its parent.
    for (BindingState* binding : candidates) {
        if (!Matches(*binding, request)) {
            continue;
        }
        if (binding->whenInjectedInto) {
            return binding;
        }
        if (general == nullptr) {
            general = binding;
        }
    }
    return general;
}

// A single request is settled by the nearest context with a match, even if that binding then
// produces nothing. With `all`, results are appended context by context, innermost first.
bool Container::ResolveErased(const Request& request, std::vector<void*>& out, bool all) {
    bool bound = false;
    for (Container* context = this; context != nullptr; context = context->_parent) {
        auto it = context->_byContract.find(request.type);
        if (it != context->_byContract.end()) {
            if (!all) {
                if (BindingState* picked = context->Pick(it->second, request)) {
                    context->Provide(*picked, request, out);
                    return true;
                }
            } else {
                // Copy: providing may add bindings (sub-container installers) to this context.
                std::vector<BindingState*> candidates = it->second;
                for (BindingState* binding : candidates) {
                    if (Matches(*binding, request)) {
                        context->Provide(*binding, request, out);
                        bound = true;
                    }
                }
            }
        }
        if (context->ProvideOpen(request, out, all)) {
            if (!all) {
                return true;
            }
            bound = true;
        }
    }
    return bound;
}

// Compares type and id alone; consumer restrictions and component lookups are not considered.
bool Container::HasBindingErased(TypeKey type, const BindingId& id) const {
    for (const Container* context = this; context != nullptr; context = context->_parent) {
        auto it = context->_byContract.find(type);
        if (it == context->_byContract.end()) {
            continue;
        }
        for (const BindingState* binding : it->second) {
            if (binding->id == id) {
                return true;
            }
        }
    }
    return false;
}

void Container::Provide(BindingState& binding, const Request& request, std::vector<void*>& out) {
    CastFn cast = CastFor(binding, request.type);
    // A missing cast is fine when the concrete type itself is requested, since the pointer already
    // has that type.
    if (cast == nullptr && binding.concrete != request.type) {
        LOG_ERROR("binding of {} names no concrete type that serves it (missing To<>())", TypeName(request.type));
        return;
    }
    // With `all`, `out` may already hold results of other bindings; those from this index on are
    // the ones to cache and cast.
    const std::size_t first = out.size();
    const ArgList* arguments = binding.arguments ? &binding.arguments->list : nullptr;

    if (binding.get) {
        // Existing objects are found on behalf of the requester.
        if (binding.cacheFirst && binding.lifetime == Lifetime::Single && !binding.cached.empty()) {
            // The cache holds pointers from before the contract cast, so it can serve requests for
            // different contracts. An empty result does not count as cached, and the getter is
            // asked again.
            out.insert(out.end(), binding.cached.begin(), binding.cached.end());
        } else {
            // Bind<C>().FromResolve() (or a getter asking for its own type) would ask itself.
            if (binding.creating) {
                LOG_ERROR("binding of {} resolves to itself", TypeName(request.type));
                return;
            }
            binding.creating = true;
            Injector in(*this, request.consumer, arguments, request.target);
            binding.get(request, in, out);
            binding.creating = false;
            if (binding.cacheFirst && binding.lifetime == Lifetime::Single) {
                binding.cached.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
            }
        }
    } else if (binding.create) {
        // Dependencies are resolved in the binding's context with the new object's type as
        // consumer, not the requester's.
        Injector in(*this, binding.concrete, arguments);
        if (binding.lifetime == Lifetime::Transient) {
            Owned object = binding.create(in);
            if (object) {
                out.push_back(object.get());
                // Transient objects are owned here too, so they live as long as the container.
                Adopt(std::move(object));
            }
        } else {
            // Bindings that share by concrete type use one slot per type and so give the same
            // instance; the others each have their own slot.
            void** slot = binding.shareByConcrete ? &_singleByConcrete[binding.concrete] : &binding.single;
            if (*slot == nullptr) {
                const bool busy =
                        binding.shareByConcrete ? _creatingConcrete.contains(binding.concrete) : binding.creating;
                // While X is being made its slot is still null, so a nested request for X would
                // create it again without end; this mark stops that.
                if (busy) {
                    LOG_ERROR("circular dependency while creating {}", TypeName(binding.concrete));
                    return;
                }
                if (binding.shareByConcrete) {
                    _creatingConcrete.insert(binding.concrete);
                } else {
                    binding.creating = true;
                }
                Owned object = binding.create(in);
                if (binding.shareByConcrete) {
                    _creatingConcrete.erase(binding.concrete);
                    slot = &_singleByConcrete[binding.concrete];  // the map may have rehashed
                } else {
                    binding.creating = false;
                }
                // The slot stays null, so the next request tries again.
                if (!object) {
                    return;
                }
                *slot = object.get();
                Adopt(std::move(object));
            }
            out.push_back(*slot);
        }
    } else {
        LOG_ERROR("binding of {} has no way to make {} (abstract type without To<>() or a source)",
                  TypeName(request.type), TypeName(binding.concrete));
        return;
    }
    if (cast != nullptr) {
        for (std::size_t i = first; i < out.size(); ++i) {
            out[i] = cast(out[i]);
        }
    }
}

void Container::Start() {
    if (_started) {
        LOG_WARN("container started twice; the second start is ignored");
        return;
    }
    // Set before anything is created, so a nested call to Start is ignored.
    _started = true;
    struct Started {
        void* object;
        HookFn initialize;
    };
    std::vector<Started> made;
    // Index loop: creating objects may add bindings (sub-container installers run then).
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        BindingState& binding = *_bindings[i];
        if (!binding.eager) {
            continue;
        }
        // Asked for as its concrete type so that no contract cast applies.
        const BindingId id = binding.id;
        Request request{binding.concrete, &id, binding.whenInjectedInto.value_or(KeyOf<void>())};
        std::vector<void*> out;
        Provide(binding, request, out);
        if (out.empty()) {
            LOG_ERROR("eager binding of {} gave nothing at start", TypeName(binding.concrete));
        }
        for (void* object : out) {
            made.push_back(Started{object, binding.initialize});
        }
    }
    // Hooks wait until the eager objects have been made, so they can use objects of later
    // bindings. Two bindings may give the same object p: with entries (p, no hook) and (p, hook),
    // the first is skipped without marking p, and the hook runs once.
    std::unordered_set<void*> initialized;
    for (const Started& s : made) {
        if (s.initialize != nullptr && initialized.insert(s.object).second) {
            s.initialize(s.object);
        }
    }
}

}  // namespace Platform::DI
