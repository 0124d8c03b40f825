/*
 * Keeps one callback per outcome and runs it when the matching Fire method is called. The setters
 * return the request so they can be chained, and setting an outcome again replaces its earlier
 * callback.
 */
#include "game/online/network/server/request/BaseRequest.hpp"

#include "platform/net/WebClient.hpp"

namespace Lantrove::Environment::Network::Server::Request {

BaseRequest& BaseRequest::OnRequestSuccess(std::function<void(const ::Platform::Json::Node&)> callback) {
    _onResponseSuccess = std::move(callback);
    return *this;
}

BaseRequest& BaseRequest::OnResponseError(std::function<void(int)> callback) {
    _onResponseError = std::move(callback);
    return *this;
}

BaseRequest& BaseRequest::OnRequestFail(std::function<void()> callback) {
    _onRequestFail = std::move(callback);
    return *this;
}

BaseRequest& BaseRequest::OnRequestCancel(std::function<void()> callback) {
    _onRequestCancel = std::move(callback);
    return *this;
}

// Params() is virtual and read anew on each call, so a special code set after the request was
// queued is still included.
std::string BaseRequest::ParamsString() const { return ::Platform::Net::WebClient::FormEncode(Params()); }

void BaseRequest::FireResponseSuccess(const ::Platform::Json::Node& response) {
    // Calling an empty std::function throws, so an outcome without a callback is skipped, here and
    // in the other Fire methods.
    if (_onResponseSuccess) {
        _onResponseSuccess(response);
    }
}

void BaseRequest::FireResponseError(int code) {
    if (_onResponseError) {
        _onResponseError(code);
    }
}

void BaseRequest::FireRequestFail() {
    if (_onRequestFail) {
        _onRequestFail();
    }
}

void BaseRequest::FireRequestCancel() {
    if (_onRequestCancel) {
        _onRequestCancel();
    }
}

}  // namespace Lantrove::Environment::Network::Server::Request
