#pragma once
// Builds a small audio file in memory for tests that need a real clip.
#include <cstdint>
#include <string>

namespace TestSupport {

// A mono 16-bit PCM WAV of a soft square wave.
inline std::string Wav(float seconds) {
    const std::uint32_t rate = 22050;
    auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        std::int16_t v = (i / 50) % 2 ? 3000 : -3000;
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

}  // namespace TestSupport
