/*
 * Moves values between JSON nodes and record members by walking the record's property table.
 * Injection picks the stored node or the default for each table entry and passes it to that
 * entry's accessor; writing asks the same accessors for nodes. The Binding functions turn a node
 * into a typed value and settle what an absent or malformed one becomes.
 */
#include "game/data/BaseJSONData.hpp"

#include <charconv>

#include "platform/core/Log.hpp"

namespace Lantrove::Data {

using ::Platform::Json::Kind;
using ::Platform::Json::Node;

namespace Binding {

std::int32_t ReadInt(const Node& node) { return node.AsInt(0); }

// An absent or null value is read from the fallback instead. That second call gets a missing node
// as its own fallback, so the recursion ends there with 0 at the latest.
std::int64_t ReadLong(const Node& node, const Node& fallback, const std::string& key) {
    if (node.IsMissing() || node.IsNull()) {
        return fallback.IsMissing() ? 0 : ReadLong(fallback, Node{}, key);
    }
    const std::string text = node.AsString();
    std::int64_t value = 0;
    const auto* first = text.data();
    const auto* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // Requiring the whole text to be consumed refuses input such as "12x", which would otherwise
    // parse as 12. Empty and overflowing texts also end here, and give 0 rather than the fallback.
    if (ec != std::errc{} || end != last) {
        LOG_WARN("stored value of '{}' is not a decimal integer ('{}'); 0 is used", key, text);
        return 0;
    }
    return value;
}

// Only 1 counts as set; another number, such as 2, reads as false.
bool ReadFlag(const Node& node) { return node.AsInt(0) == 1; }

std::optional<std::string> ReadText(const Node& node) {
    if (node.IsMissing()) {
        return std::nullopt;
    }
    return node.AsString();
}

// A default yields an empty container without a log line; the warning is kept for stored values of
// another kind.
Node ReadNode(const Node& node, bool isDefault, Kind kind, const std::string& key) {
    if (!isDefault && node.GetKind() == kind) {
        return node;
    }
    if (!isDefault) {
        LOG_WARN("stored value of '{}' is of the wrong kind ({}); an empty one is used", key, node.ToString());
    }
    return kind == Kind::Array ? Node::Array() : Node::Object();
}

}  // namespace Binding

void BaseJSONData::InjectPropertiesFromJSONObject(const Node& obj) {
    for (const auto& [accessor, attribute] : *_properties) {
        // Keys of `obj` that are not in the table are ignored here, so they do not return when the
        // record is written from its properties.
        const Node stored = obj.IsObject() ? obj[attribute.name] : Node{};
        const bool useDefault = stored.IsMissing() || stored.IsNull();
        const Node& chosen = useDefault ? attribute.defaultNode : stored;
        accessor->Assign(*this, chosen, useDefault, attribute.name);
    }
}

Node BaseJSONData::CreateJSONObjectFromProperties() const {
    Node obj = Node::Object();
    for (const auto& [accessor, attribute] : *_properties) {
        Node value = accessor->Read(*this);
        // A property without a value leaves its key out, and the next injection then gives it the
        // default.
        if (!value.IsMissing()) {
            obj.Set(attribute.name, std::move(value));
        }
    }
    return obj;
}

}  // namespace Lantrove::Data
