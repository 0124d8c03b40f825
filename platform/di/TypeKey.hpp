#pragma once
// Keys of the container: a type (std::type_index) and an optional binding identifier, so two
// bindings of one type can be told apart ("factory-simple-pack-item", a lookup-place tag).
#include <compare>
#include <concepts>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Platform::DI {

using TypeKey = std::type_index;

template <class T>
TypeKey KeyOf() {
    return TypeKey(typeid(T));
}

// A readable (demangled) name of a type, for log lines.
std::string TypeName(TypeKey key);

// Identifier of a binding. Empty means "no identifier"; a request without an identifier only
// matches bindings without one, and the other way round. Integer and enumeration values are
// accepted so that tag enumerations can serve as identifiers directly.
class BindingId {
public:
    BindingId() = default;
    BindingId(const char* text) : _value(text ? text : "") {}
    BindingId(std::string text) : _value(std::move(text)) {}
    template <class E>
    requires std::is_enum_v<E> || std::is_integral_v<E> BindingId(E value)
            : _value("#" + std::to_string(static_cast<long long>(value))) {}

    bool Empty() const { return _value.empty(); }
    const std::string& Text() const { return _value; }
    bool operator==(const BindingId&) const = default;

private:
    std::string _value;
};

}  // namespace Platform::DI
