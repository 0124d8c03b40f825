#pragma once
// Small utility operations used across the game: JSON reads with defaults, chained building of
// parameter dictionaries, the hash text of cached downloads, "#RRGGBBAA" colours and the
// fixed-seed letter shuffle. (The game binds record fields and palette colours by explicit
// tables rather than by reflection over marked members.)
#include "platform/engine/Math.hpp"
#include "platform/json/Json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Tindrel::Components {

class ExtensionsMethods {
public:
    // The node's value, or `def` when the node is missing (an absent key).
    static int AsInt(const Platform::Json::Node& node, int def) { return node.AsInt(def); }
    static float AsFloat(const Platform::Json::Node& node, float def) { return node.AsFloat(def); }
    static bool AsBool(const Platform::Json::Node& node, bool def) { return node.AsBool(def); }
    static std::string AsString(const Platform::Json::Node& node, const std::string& def) { return node.AsString(def); }

    // Adds the pair and returns the same dictionary, for chained building. A key already there
    // is an error: logged, and the dictionary keeps its value.
    template <class Map, class K, class V>
    static Map& AddKeyValue(Map& dict, K&& key, V&& value) {
        auto [it, added] = dict.try_emplace(std::forward<K>(key), std::forward<V>(value));
        if (!added) {
            LogDuplicateKey();
        }
        return dict;
    }

    // A copy of `dict` with the pair added (under the same rule); `dict` is unchanged.
    template <class Map, class K, class V>
    static Map AddToClone(const Map& dict, K&& key, V&& value) {
        Map copy = dict;
        AddKeyValue(copy, std::forward<K>(key), std::forward<V>(value));
        return copy;
    }

    // The MD5 digest of the text's ASCII bytes as 16 upper-case hexadecimal pairs joined by
    // "-" (47 characters). A character outside ASCII counts as "?" (one per UTF-16 unit).
    static std::string MD5(std::string_view utf8);

    // "#RRGGBBAA" (four two-digit hexadecimal components, either case, ending the text) as a
    // colour with each component divided by 255; none for any other text.
    static std::optional<Platform::Engine::Color> ToColor(std::string_view text);

    // The characters in an order fixed by the text: a subtractive generator seeded with 1 for
    // each call; for i = 0..n-1, j = next in [i, n), take a[j] and put a[i] in its place.
    static std::u16string Shuffle(std::u16string_view text);

private:
    static void LogDuplicateKey();
};

}  // namespace Tindrel::Components
