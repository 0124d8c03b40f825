/*
 * Turns text into a dashed MD5 string, a colour or a repeatable shuffle, with no state kept
 * between calls. MD5 hashes what AsciiBytes leaves of the UTF-8 input, and ToColor reads its
 * digits through HexValue, whose -1 marks a character that is not hexadecimal.
 */
#include "framework/components/ExtensionsMethods.hpp"

#include "framework/components/Md5.hpp"
#include "framework/components/SubtractiveRandom.hpp"
#include "platform/core/Log.hpp"

#include <cstdint>

namespace Tindrel::Components {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text as the ASCII encoder writes it: non-ASCII characters become '?', one per UTF-16
// code unit (two for a character beyond the basic plane).
std::string AsciiBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c >= 0xF0) {
            // A lead byte from 0xF0 up starts a four-byte character, which UTF-16 stores as a
            // surrogate pair.
            out += "??";
        } else if (c >= 0xC0) {
            out.push_back('?');
        }
        // Continuation bytes (0x80..0xBF) belong to the character already counted.
    }
    return out;
}

}  // namespace

void ExtensionsMethods::LogDuplicateKey() {
    LOG_ERROR("AddKeyValue: the key is already in the dictionary; its value is kept");
}

std::string ExtensionsMethods::MD5(std::string_view utf8) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    const auto digest = Md5Digest(AsciiBytes(utf8));
    std::string text;
    // 16 pairs of digits plus 15 dashes.
    text.reserve(47);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        if (i > 0) {
            text.push_back('-');
        }
        text.push_back(HexDigits[digest[i] >> 4]);
        text.push_back(HexDigits[digest[i] & 0xF]);
    }
    return text;
}

std::optional<Platform::Engine::Color> ExtensionsMethods::ToColor(std::string_view text) {
    if (text.size() < 9) {
        return std::nullopt;
    }
    // Only the last nine characters count, so "x#FF8000FF" parses like "#FF8000FF".
    const std::string_view tail = text.substr(text.size() - 9);
    if (tail[0] != '#') {
        return std::nullopt;
    }
    float parts[4];
    for (int i = 0; i < 4; ++i) {
        const int hi = HexValue(tail[static_cast<std::size_t>(1 + 2 * i)]);
        const int lo = HexValue(tail[static_cast<std::size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        // For example "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Platform::Engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

std::u16string ExtensionsMethods::Shuffle(std::u16string_view text) {
    SubtractiveRandom random(1);
    std::u16string a(text);
    std::u16string result;
    const auto n = static_cast<std::int32_t>(a.size());
    result.reserve(a.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = random.Next(i, n);
        result.push_back(a[static_cast<std::size_t>(j)]);
        // The character not picked at i moves into the gap at j, so [i + 1, n) holds exactly those
        // still to be placed. With "ABC" and j = 2 at i = 0, C is taken and the array becomes
        // "ABA", leaving B and A.
        a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(i)];
    }
    return result;
}

}  // namespace Tindrel::Components
