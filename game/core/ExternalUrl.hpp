#pragma once
// Opening an address outside the game (the store page, a promotion's link): only http and https
// addresses with a host and without spaces or control characters go to the host's opener (the
// platform's own URL handler, never a shell); anything else is refused with a log line.
#include <string>

namespace Lantrove::GameSystem {

struct DeviceHooks;

// Whether `url` is an address the game may hand to the host: http:// or https:// (any letter
// case), a host, no spaces or control characters anywhere.
bool IsOpenableUrl(const std::string& url);
// Hands `url` to the host's opener when it is openable and the host has one; answers whether it
// was handed over.
bool OpenExternalUrl(const DeviceHooks* device, const std::string& url);

}  // namespace Lantrove::GameSystem
