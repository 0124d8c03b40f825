/*
 * Moves one record between its preferences key and JSON. Reading tells three cases apart: an
 * absent key gives an empty object, a stored object is returned, and anything else gives the
 * missing node. Writing is skipped while the record reports no change.
 */
#include "game/data/InjectFromPrefsAttribute.hpp"

#include "game/data/BaseSimplePlayerData.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Data::Player {

using ::Platform::Json::Node;

Node InjectFromPrefsAttribute::ReadStored(Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) {
        return {};
    }
    const std::string text = prefs.GetString(key);
    // An empty text holds nothing to recover, so no side copy is made.
    if (text.empty()) {
        return {};
    }
    Node node = ::Platform::Json::Parse(text, key);
    if (node.IsMissing()) {
        // Keep what was there so it can be recovered; the caller starts from defaults.
        LOG_ERROR("stored '{}' is not valid JSON; its text is kept under '{}' and defaults are used", key,
                  CorruptKey(key));
        prefs.SetString(CorruptKey(key), text);
    }
    return node;
}

Node InjectFromPrefsAttribute::GetJSONObject(Preferences& prefs) const {
    // Asked before ReadStored, which answers an absent key and a broken text alike with the
    // missing node.
    if (!prefs.HasKey(_name)) {
        return Node::Object();
    }
    const Node node = ReadStored(prefs, _name);
    if (node.IsObject()) {
        return node;
    }
    // ReadStored has already dealt with text that does not parse; this branch is for valid JSON of
    // another kind, such as [1, 2].
    if (!node.IsMissing()) {
        LOG_ERROR("stored '{}' is not a JSON object; its text is kept under '{}' and defaults are used", _name,
                  CorruptKey(_name));
        prefs.SetString(CorruptKey(_name), node.ToString());
    }
    return {};
}

void InjectFromPrefsAttribute::SetObject(Preferences& prefs, BaseSimplePlayerData& record) const {
    if (record.ResetHasUpdate()) {
        prefs.SetString(_name, record.ToJSONString());
    }
}

}  // namespace Lantrove::Data::Player
