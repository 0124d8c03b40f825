/*
 * Decides whether an address may be handed to the host's browser hook, and hands it over if so.
 * The address is checked before the hook is looked at, so a refused address never reaches the
 * host.
 */
#include "game/core/ExternalUrl.hpp"

#include "game/core/DeviceHooks.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cctype>

namespace Lantrove::GameSystem {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // The unsigned cast keeps bytes from 0x80 up out of the control range where char is
        // signed.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool OpenExternalUrl(const DeviceHooks* device, const std::string& url) {
    if (!IsOpenableUrl(url)) {
        LOG_WARN("not opening '{}': only http and https addresses are opened", url.substr(0, 200));
        return false;
    }
    if (device == nullptr || !device->OpenUrl) {
        LOG_INFO("no way to open an address here ({})", url.substr(0, 200));
        return false;
    }
    return device->OpenUrl(url);
}

}  // namespace Lantrove::GameSystem
