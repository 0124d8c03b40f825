#pragma once
// One web request's outcome, shared between the WebClient that runs the transfer and whoever
// waits for it (a callback, or a routine polling IsDone()). Filled in on the frame loop by
// WebClient::Poll(); read it only once IsDone() is true.
#include <cstdint>
#include <span>
#include <string>

namespace Platform::Net {

class WebRequest {
public:
    explicit WebRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done; }

    // A reply arrived with a 2xx status.
    bool IsSuccess() const { return _done && _error.empty() && _status >= 200 && _status < 300; }
    // The HTTP status of the reply (after redirects); 0 when no reply arrived.
    long Status() const { return _status; }
    // Set when the transfer itself failed: no connection, time-out, TLS failure, aborted, ...
    bool HasTransportError() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    // The body as received (any bytes: text, a picture to decode, ...).
    const std::string& Body() const { return _body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(_body.data()), _body.size()};
    }

private:
    friend class WebClient;

    std::string _url;
    bool _done = false;
    long _status = 0;
    std::string _error;
    std::string _body;
};

}  // namespace Platform::Net
