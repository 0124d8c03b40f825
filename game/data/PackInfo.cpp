/*
 * Turns a running level count into a place within a pack, a loop number and a progress share, and
 * reads the pack list from JSON. In an infinite pack the count keeps growing and wraps by
 * CountLevels; an ordinary pack uses it as it is. The arithmetic guards its own divisor and does
 * not rely on the reader having corrected CountLevels.
 */
#include "game/data/PackInfo.hpp"

#include <algorithm>

namespace Lantrove::Data {

namespace {
// Keeps the divisor at 1 or more, as dividing by 0 is undefined for integers.
std::int32_t SafeCount(std::int32_t countLevels) { return countLevels > 0 ? countLevels : 1; }
}  // namespace

// With 20 levels, n = 45 in an infinite pack gives level 5, and CalcLoopNumber gives 2.
std::int32_t PackInfo::CalcNormalizedLevel(std::int32_t n) const { return Infinity ? n % SafeCount(CountLevels) : n; }

std::int32_t PackInfo::CalcLoopNumber(std::int32_t n) const { return n / SafeCount(CountLevels); }

float PackInfo::CalcProgress(std::int32_t n, bool includeOne) const {
    const std::int32_t count = SafeCount(CountLevels);
    // n = 0 is left out so that a pack not yet begun shows 0 even with includeOne. With 20 levels,
    // n = 40 gives 1.0 with includeOne and 0.0 without; n = 45 gives 0.25.
    if (Infinity && n != 0) {
        n %= count;
        if (n == 0 && includeOne) {
            n = count;
        }
    }
    return std::clamp(static_cast<float>(n) / static_cast<float>(count), 0.0F, 1.0F);
}

}  // namespace Lantrove::Data

#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::Data {

namespace {

// [r, g, b, a] with components 0..1, or "#RRGGBB" / "#RRGGBBAA".
PackColor ReadColor(const ::Platform::Json::Node& node) {
    PackColor color;
    if (node.IsArray()) {
        color.r = node[0].AsFloat(1.0F);
        color.g = node[1].AsFloat(1.0F);
        color.b = node[2].AsFloat(1.0F);
        color.a = node[3].AsFloat(1.0F);
    } else if (node.IsString()) {
        const std::string text = node.AsString();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
            const bool withAlpha = text.size() == 9;
            // With eight digits alpha is the lowest byte and is shifted off: #FF800080 leaves
            // FF8000 for the colour and 128/255 for alpha.
            const unsigned long rgb = withAlpha ? value >> 8 : value;
            color.r = static_cast<float>((rgb >> 16) & 0xFF) / 255.0F;
            color.g = static_cast<float>((rgb >> 8) & 0xFF) / 255.0F;
            color.b = static_cast<float>(rgb & 0xFF) / 255.0F;
            color.a = withAlpha ? static_cast<float>(value & 0xFF) / 255.0F : 1.0F;
        }
    }
    return color;
}

}  // namespace

std::vector<PackInfo> ParsePackList(const std::string& jsonText) {
    std::vector<PackInfo> packs;
    const ::Platform::Json::Node list = ::Platform::Json::Parse(jsonText, "pack list");
    if (!list.IsArray()) {
        LOG_ERROR("pack list is not a JSON array; no packs are configured");
        return packs;
    }
    for (const auto& entry : list.Elements()) {
        PackInfo pack;
        pack.Icon = entry["Icon"].AsString();
        pack.CountLetters = entry["CountLetters"].AsInt(0);
        pack.CountLevels = entry["CountLevels"].AsInt(1);
        // The entry is corrected and not skipped, because a pack's id is its position and skipping
        // one would shift all later ids.
        if (pack.CountLevels < 1) {
            LOG_ERROR("pack {} declares {} levels; 1 is used", packs.size(), pack.CountLevels);
            pack.CountLevels = 1;
        }
        pack.Color = ReadColor(entry["Color"]);
        pack.Infinity = entry["Infinity"].AsBool(false);
        packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace Lantrove::Data
