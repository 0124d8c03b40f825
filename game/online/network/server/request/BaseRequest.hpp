#pragma once
// A request to the game server or the cross-promotion service: its address (base, then
// "android/lantrove/<action>"), method, form parameters and the four outcomes its sender
// reports (success with the "response" node, an error code, a failed answer, a cancellation).
// Requests go through ServerRequestManager, which owns them while they are queued or in flight.
#include "game/online/network/server/ServerSettings.hpp"
#include "platform/json/Json.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Lantrove::Environment::Network::Server::Request {

enum class MethodEnum { Post = 0, Get = 1 };

// The parameters in order; a key may repeat (the score list's "ids").
using RequestParams = std::vector<std::pair<std::string, std::string>>;

class BaseRequest {
public:
    static constexpr int UserNotLinkedErrorCode = 7;

    virtual ~BaseRequest() = default;

    BaseRequest& OnRequestSuccess(std::function<void(const ::Platform::Json::Node&)> callback);
    BaseRequest& OnResponseError(std::function<void(int)> callback);
    BaseRequest& OnRequestFail(std::function<void()> callback);
    BaseRequest& OnRequestCancel(std::function<void()> callback);

    // The service's base address: the game server's unless the request says otherwise.
    virtual std::string ServerUri(const ServerSettings& settings) const { return settings.serverUrl; }
    virtual std::string Action() const = 0;
    virtual MethodEnum Method() const = 0;
    virtual RequestParams Params() const { return {}; }
    // "k=v&k2=v2", keys and values escaped as a form body is (space as '+').
    std::string ParamsString() const;

    virtual void FireResponseSuccess(const ::Platform::Json::Node& response);
    virtual void FireResponseError(int code);
    void FireRequestFail();
    void FireRequestCancel();

private:
    std::function<void(const ::Platform::Json::Node&)> _onResponseSuccess;
    std::function<void(int)> _onResponseError;
    std::function<void()> _onRequestFail;
    std::function<void()> _onRequestCancel;
};

// A request made on behalf of the player's profile: it carries the special code.
class ISessionRequest {
public:
    virtual ~ISessionRequest() = default;
    virtual void SetSpecialCode(std::string code) = 0;
    virtual const std::string& SpecialCode() const = 0;
};

// Marker: a request of such a class may be queued several times (others replace their queued
// namesakes).
class IMultipleRequest {
public:
    virtual ~IMultipleRequest() = default;
};

class BaseSessionRequest : public BaseRequest, public ISessionRequest {
public:
    void SetSpecialCode(std::string code) override { _specialCode = std::move(code); }
    const std::string& SpecialCode() const override { return _specialCode; }
    RequestParams Params() const override { return {{"scode", _specialCode}}; }

private:
    std::string _specialCode;
};

}  // namespace Lantrove::Environment::Network::Server::Request
