/*
 * Turns a web client into a UrlFetcher whose requests pass success and body to `done`.
 */
#include "platform/services/WebUrlFetcher.hpp"

#include "platform/core/Log.hpp"
#include "platform/net/WebClient.hpp"

namespace Platform::Services {

UrlFetcher WebUrlFetcher(Platform::Net::WebClient& client) {
    // The client is captured by reference, the callback by move into the request's handler.
    return [&client](const std::string& url, std::function<void(bool, std::string)> done) {
        client.Get(url, [done = std::move(done)](const Platform::Net::WebRequest& request) {
            if (!request.IsSuccess()) {
                LOG_WARN("remote config: {} answered status {} {}",
                         Platform::Net::WebClient::LoggableAddress(request.Url()), request.Status(), request.Error());
            }
            // Failures are reported too, so the caller's fetch can end.
            done(request.IsSuccess(), request.Body());
        });
    };
}

}  // namespace Platform::Services
