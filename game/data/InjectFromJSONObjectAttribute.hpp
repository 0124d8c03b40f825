#pragma once
// The binding of one record property to one key of the record's JSON object: the key, the
// node used when the key is missing, and an accessor that reads and writes the property by the
// binding's conversion rules. Records list their bindings in a fixed table, in declaration
// order; that order is the order of the keys in the written text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.hpp"

namespace Lantrove::Data {

class BaseJSONData;

struct InjectFromJSONObjectAttribute {
    std::string name;
    ::Platform::Json::Node defaultNode;  // the missing node: no default declared

    static InjectFromJSONObjectAttribute Key(std::string name) { return {std::move(name), {}}; }
    static InjectFromJSONObjectAttribute Int(std::string name, std::int32_t value) {
        return {std::move(name), ::Platform::Json::Node::Integer(value)};
    }
    static InjectFromJSONObjectAttribute Flag(std::string name, bool value) {
        return {std::move(name), ::Platform::Json::Node::Integer(value ? 1 : 0)};
    }
    static InjectFromJSONObjectAttribute Text(std::string name, std::string value) {
        return {std::move(name), ::Platform::Json::Node::String(std::move(value))};
    }
};

// Reads and writes one property of a record.
class IPropertyAccessor {
public:
    virtual ~IPropertyAccessor() = default;
    // `node` is the chosen node; `isDefault` tells that it is the declared default (or none).
    virtual void Assign(BaseJSONData& record, const ::Platform::Json::Node& node, bool isDefault,
                        const std::string& key) const = 0;
    // The written node, or the missing node for a property whose value is none.
    virtual ::Platform::Json::Node Read(const BaseJSONData& record) const = 0;
};

template <typename T>
struct PropertyInfoWithAttribute {
    std::shared_ptr<const IPropertyAccessor> PropertyInfo;
    T Attribute;
};

using BoundProperties = std::vector<PropertyInfoWithAttribute<InjectFromJSONObjectAttribute>>;

namespace Binding {

// Conversions of the reading and writing rules, one per property type.
std::int32_t ReadInt(const ::Platform::Json::Node& node);
std::int64_t ReadLong(const ::Platform::Json::Node& node, const ::Platform::Json::Node& fallback,
                      const std::string& key);
bool ReadFlag(const ::Platform::Json::Node& node);
std::optional<std::string> ReadText(const ::Platform::Json::Node& node);
// An object- or array-typed property: the node itself, or a new empty node of `kind` when the
// node is the default or of another kind.
::Platform::Json::Node ReadNode(const ::Platform::Json::Node& node, bool isDefault, ::Platform::Json::Kind kind,
                                const std::string& key);

// Accessor of a data member of record type R.
template <typename R, typename V>
class MemberAccessor final : public IPropertyAccessor {
public:
    MemberAccessor(V R::*member, ::Platform::Json::Kind kind = ::Platform::Json::Kind::Object)
            : _member(member), _kind(kind) {}

    void Assign(BaseJSONData& record, const ::Platform::Json::Node& node, bool isDefault,
                const std::string& key) const override {
        auto& value = static_cast<R&>(record).*_member;
        if constexpr (std::is_same_v<V, std::int32_t>) {
            value = ReadInt(node);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            value = ReadLong(node, ::Platform::Json::Node{}, key);
        } else if constexpr (std::is_same_v<V, bool>) {
            value = ReadFlag(node);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
            value = ReadText(node);
        } else if constexpr (std::is_same_v<V, ::Platform::Json::Node>) {
            value = ReadNode(node, isDefault, _kind, key);
        } else {
            static_assert(sizeof(V) == 0, "unsupported bound property type");
        }
        (void)isDefault;
    }

    ::Platform::Json::Node Read(const BaseJSONData& record) const override {
        const auto& value = static_cast<const R&>(record).*_member;
        if constexpr (std::is_same_v<V, std::int32_t>) {
            return ::Platform::Json::Node::Integer(value);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return ::Platform::Json::Node::String(std::to_string(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            return ::Platform::Json::Node::Integer(value ? 1 : 0);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
            return value ? ::Platform::Json::Node::String(*value) : ::Platform::Json::Node{};
        } else {
            return value;
        }
    }

private:
    V R::*_member;
    ::Platform::Json::Kind _kind;
};

}  // namespace Binding

// One row of a record's table: Bind(&Record::_field, InjectFromJSONObjectAttribute::Int("key", 5)).
template <typename R, typename V>
PropertyInfoWithAttribute<InjectFromJSONObjectAttribute> Bind(
        V R::*member, InjectFromJSONObjectAttribute attribute,
        ::Platform::Json::Kind kind = ::Platform::Json::Kind::Object) {
    return {std::make_shared<Binding::MemberAccessor<R, V>>(member, kind), std::move(attribute)};
}

}  // namespace Lantrove::Data
