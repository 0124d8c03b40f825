#pragma once
// Where a record of the player record lives: its preferences key, and its key in the short
// form (none for records that do not travel between devices).
#include <optional>
#include <string>

#include "platform/json/Json.hpp"
#include "platform/store/PreferencesStore.hpp"

namespace Lantrove::Data::Player {

class BaseSimplePlayerData;

using Preferences = ::Platform::Store::PreferencesStore;

class InjectFromPrefsAttribute {
public:
    InjectFromPrefsAttribute(std::string name, std::optional<std::string> nameForShort)
            : _name(std::move(name)), _nameForShort(std::move(nameForShort)) {}

    const std::string& Name() const { return _name; }
    const std::optional<std::string>& NameForShort() const { return _nameForShort; }

    // The stored object, "{}" when the key is absent; the missing node when the text is not an
    // object. A text that does not parse is kept under "<key>.corrupt" before it is given up.
    ::Platform::Json::Node GetJSONObject(Preferences& prefs) const;
    // Writes the record under the key when it changed since it was last written.
    void SetObject(Preferences& prefs, BaseSimplePlayerData& record) const;

    // The side key under which an unreadable text of `key` is kept.
    static std::string CorruptKey(const std::string& key) { return key + ".corrupt"; }
    // Parses a stored text; an unparsable one is kept under the side key and logged.
    static ::Platform::Json::Node ReadStored(Preferences& prefs, const std::string& key);

private:
    std::string _name;
    std::optional<std::string> _nameForShort;
};

}  // namespace Lantrove::Data::Player
