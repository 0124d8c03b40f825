#pragma once
// Words and dial letters are texts of 16-bit characters: shuffling, counting letters and
// building the dial work on characters, never on UTF-8 bytes. UTF-8 stays at the edges (files,
// JSON, text rendering); these conversions are the only crossing points.
#include <string>
#include <string_view>

namespace Lantrove::Text {

// Decodes UTF-8 into 16-bit characters (characters outside the basic plane become surrogate
// pairs). Malformed sequences become U+FFFD, one per bad byte.
std::u16string ToUtf16(std::string_view utf8);
// The same decoding appended to `out`, for callers that gather many texts in one buffer.
void AppendUtf16(std::u16string& out, std::string_view utf8);

// Encodes 16-bit characters as UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace Lantrove::Text
