#pragma once
// Web requests for the game (GET, POST of a form, downloads of bytes or pictures) on libcurl's
// multi interface. No thread of its own: Poll(), called once per frame on the frame loop,
// moves every transfer on and reports the finished ones, so callbacks run on the frame loop.
//
// Each call answers a shared WebRequest at once; it completes on a later Poll() (never inside
// the call itself). Wait for it with the callback, or from a routine with
// `co_await Until{[&]{ return request->IsDone(); }}`.
//
// Safety: TLS peers and host names are verified (libcurl's defaults, never turned off); only
// http and https are allowed, also on redirects, since addresses may come from outside; a body
// larger than the limit is refused. A transfer that cannot connect within the connect time-out,
// receives nothing for the stall time-out, or is not over by the total deadline (a server that
// sends a byte now and then would otherwise hold it for ever), is aborted and reported as a
// transport error.
//
// Logs name an address by its host and path only: queries carry the player's codes and tokens.
#include "platform/net/WebRequest.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Net {

struct WebClientSettings {
    std::chrono::milliseconds connectTimeout{20'000};
    // Aborted when fewer than 1 byte per second arrives over this span.
    std::chrono::seconds stallTimeout{60};
    // The whole request, from the start to the last byte of the reply.
    std::chrono::seconds totalTimeout{120};
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;
    std::string userAgent = "Lantrove";
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class WebClient {
public:
    using Callback = std::function<void(const WebRequest&)>;

    explicit WebClient(WebClientSettings settings = {});
    // Transfers still running are dropped: their requests become done with the error
    // "closed" and their callbacks are not called.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // GET; also the download of bytes or of a picture (the caller decodes Bytes()).
    std::shared_ptr<WebRequest> Get(const std::string& url, Callback done = {});
    // POST with an application/x-www-form-urlencoded body built from the fields, in order.
    std::shared_ptr<WebRequest> Post(const std::string& url, const FormFields& fields, Callback done = {});

    // Drives the transfers and completes the finished ones (callbacks run here, after the
    // request is filled in; a callback may start or abort requests, but must not destroy the
    // client).
    void Poll();

    // Stops a running transfer: the request becomes done with the error "aborted" and its
    // callback is not called (its owner is going away). Nothing happens for a finished one.
    void Abort(const std::shared_ptr<WebRequest>& request);

    // Transfers started and not yet completed by Poll().
    std::size_t ActiveCount() const;

    const WebClientSettings& Settings() const { return _settings; }
    void SetSettings(const WebClientSettings& settings) { _settings = settings; }  // for later requests

    // "a=1&b=x+y": letters, digits and -._~ as they are, space as '+', every other byte %XX.
    static std::string FormEncode(const FormFields& fields);
    // The address as logs may show it: host (with port) and path; no scheme, user, password,
    // query or fragment. "https://u:p@host:8080/a/b?code=1#x" gives "host:8080/a/b".
    static std::string LoggableAddress(const std::string& url);

private:
    struct Impl;
    struct Transfer;
    std::shared_ptr<WebRequest> Start(const std::string& url, std::string postBody, bool post, Callback done);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer);
    static void Finish(Transfer& transfer, const std::string& error);

    WebClientSettings _settings;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform::Net
