#pragma once
// Base of every record bound to a JSON object: fills its properties from an object by their
// table and writes them back, in table order, in the compact text form.
#include <string>

#include "game/data/InjectFromJSONObjectAttribute.hpp"

namespace Lantrove::Data {

class BaseJSONData {
public:
    virtual ~BaseJSONData() = default;

    // Not const: a record may fold the changes of records it holds into the object (and clear their
    // changed flags) while writing.
    virtual ::Platform::Json::Node ToJSONObject() = 0;
    std::string ToJSONString() { return ToJSONObject().ToString(); }

    // `obj` may be the missing node or of another kind: every property then takes its default.
    void InjectPropertiesFromJSONObject(const ::Platform::Json::Node& obj);
    ::Platform::Json::Node CreateJSONObjectFromProperties() const;

protected:
    // `properties` is the record type's static table; it must outlive the record.
    explicit BaseJSONData(const BoundProperties& properties) : _properties(&properties) {}
    BaseJSONData(const BaseJSONData&) = default;
    BaseJSONData& operator=(const BaseJSONData&) = default;

private:
    const BoundProperties* _properties;
};

}  // namespace Lantrove::Data
