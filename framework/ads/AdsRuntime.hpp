#pragma once
// What the advertising component needs from the composition root: the run's ad networks (the
// factory) and the way to fetch the mediation configuration. Either may be absent: without a
// factory nothing ever loads; without a fetcher the cached configuration (or the defaults)
// serve.
#include "platform/services/LocalRemoteConfig.hpp"

namespace Tindrel::Environment::Ads {

namespace Wrappers {
class AdFactory;
}

struct AdsRuntime {
    Wrappers::AdFactory* Factory = nullptr;
    Platform::Services::UrlFetcher Fetch;
};

}  // namespace Tindrel::Environment::Ads
