#pragma once
// Objects that write themselves into a JSON object and read themselves back (the parts of the
// level-progress record).
#include "platform/json/Json.hpp"

namespace Lantrove::Data::Player {

class ISavable {
public:
    virtual ~ISavable() = default;
    // The missing node stands for "none" (a hidden letter is written as JSON null).
    virtual ::Platform::Json::Node CreateObjectForSave() const = 0;
    // `obj` may be the missing node or of another kind: nothing is restored from it then.
    virtual void Restore(const ::Platform::Json::Node& obj) = 0;
};

}  // namespace Lantrove::Data::Player
