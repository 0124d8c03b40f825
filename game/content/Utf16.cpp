/*
 * Converts between UTF-8 and 16-bit characters in both directions, one code point at a time.
 * Decoding checks a whole sequence before writing anything and puts a replacement character where
 * the check fails; encoding joins surrogate pairs first and replaces lone halves. Malformed input
 * therefore never stops a conversion.
 */
#include "game/content/Utf16.hpp"

#include <cstdint>

namespace Lantrove::Text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Above the basic plane, the 20 bits left after the subtraction are split into two halves of ten.
// U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
void AppendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // The byte count is an upper bound: a sequence of one to three bytes gives one unit, four
    // bytes give two and a bad byte gives one.
    out.reserve(utf8.size());
    AppendUtf16(out, utf8);
    return out;
}

void AppendUtf16(std::u16string& out, std::string_view utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this sequence length; a lower result is an overlong
        // form and is rejected. The bytes C0 AF decode to 0x2F, below 0x80, so each becomes a
        // replacement character.
        char32_t min = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            AppendCodePoint(out, Replacement);
            ++i;
            continue;
        }
        // Checks that the whole sequence fits before any continuation byte is read, so a text cut
        // off in mid-character is not read past its end.
        bool ok = i + static_cast<std::size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) {
                ok = false;
            } else {
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            AppendCodePoint(out, Replacement);
            // Only the lead byte is skipped, so a valid character right behind it survives: E2 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        AppendCodePoint(out, cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // Just a starting size: a single unit can take up to three bytes, so the string may still
    // grow.
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                    (static_cast<char32_t>(text[i + 1]) - 0xDC00);
                AppendUtf8(out, cp);
                // The low half was consumed with the high one; without this step it would be
                // written again as an unpaired surrogate.
                ++i;
            } else {
                AppendUtf8(out, Replacement);
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace Lantrove::Text
