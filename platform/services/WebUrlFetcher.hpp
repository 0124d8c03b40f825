#pragma once
// Fetches the remote configuration's address through the game's web requests.
#include "platform/services/LocalRemoteConfig.hpp"

namespace Platform::Net {
class WebClient;
}

namespace Platform::Services {

// A GET on `client` per fetch; ok is a 2xx reply. `client` must outlive every fetch it starts
// and be polled each frame, which is where the answer arrives.
UrlFetcher WebUrlFetcher(Platform::Net::WebClient& client);

}  // namespace Platform::Services
