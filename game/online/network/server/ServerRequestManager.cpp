/*
 * Sends requests to the game server one at a time and hands each answer to the request's
 * callbacks. AddRequest() queues, SendNext() moves the front of the queue into _currentRequest,
 * Send() starts its transfer, and Update() polls until Finish() can read the answer and move on.
 * Session requests carry the player's profile code; while none is stored, a profile creation is
 * queued ahead of them. Construct() or Use() has to come before the first request, and without
 * regular calls of Update() no answer is handled.
 */
#include "game/online/network/server/ServerRequestManager.hpp"

#include "game/data/Storage.hpp"
#include "game/online/network/server/ServerResponse.hpp"
#include "game/online/network/server/request/ServerRequests.hpp"
#include "platform/core/Check.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Time.hpp"
#include "platform/net/WebClient.hpp"

#include <algorithm>
#include <typeinfo>

namespace Lantrove::Environment::Network::Server {

using Request::BaseRequest;
using Request::CreateProfileRequest;
using Request::ISessionRequest;

namespace {

// These three tests go by the request's dynamic type, so deriving a request class from a marker
// interface is enough to change how the queue treats it.
bool IsSession(const BaseRequest& r) { return dynamic_cast<const ISessionRequest*>(&r) != nullptr; }
bool IsMultiple(const BaseRequest& r) { return dynamic_cast<const Request::IMultipleRequest*>(&r) != nullptr; }
bool IsCreateProfile(const BaseRequest& r) { return dynamic_cast<const CreateProfileRequest*>(&r) != nullptr; }

// A code the server handed out: printable ASCII of a sane length (it is stored and sent back).
bool IsSaneCode(const std::string& code) {
    if (code.empty() || code.size() > 128) {
        return false;
    }
    // Shuts out the space (0x20), control characters and DEL (0x7f). Bytes from 0x80 up fail as
    // well: negative where char is signed, too large where it is not.
    return std::all_of(code.begin(), code.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

void ServerRequestManager::Construct(::Platform::DI::Injector& in) {
    _context = &in.Context();
    // May be null: requests are then held and tried again by Send(), not refused.
    _web = in.TryGet<::Platform::Net::WebClient>();
    if (auto* settings = in.TryGet<ServerSettings>()) {
        _settings = *settings;
    }
}

void ServerRequestManager::Use(Lantrove::Data::Player::Storage* storage, ::Platform::Net::WebClient* web,
                               ServerSettings settings) {
    _storage = storage;
    _web = web;
    _settings = std::move(settings);
}

Lantrove::Data::Player::Storage* ServerRequestManager::GetStorage() {
    // The storage is found when first needed: it is made after this component, and it itself
    // reaches the game server client.
    if (_storage == nullptr && _context != nullptr) {
        _storage = _context->TryResolve<Lantrove::Data::Player::Storage>();
    }
    return _storage;
}

std::string ServerRequestManager::StoredSpecialCode() {
    auto* storage = GetStorage();
    if (storage == nullptr) {
        return {};
    }
    // An empty string stands for "no profile yet" throughout this class.
    return storage->Player().SpecialCode().value_or(std::string());
}

std::string ServerRequestManager::Address(const BaseRequest& request) const {
    return request.ServerUri(_settings) + "/" + platformSegment + "/" + gameId + "/" + request.Action();
}

void ServerRequestManager::AddRequest(std::shared_ptr<BaseRequest> request) {
    CHECK_OR_RETURN_VOID(request != nullptr);
    // Unless it is marked as multiple, a new request replaces a waiting one of exactly the same
    // type, and the replaced one gets no callback. The request in flight has left the queue and is
    // not affected.
    if (!IsMultiple(*request)) {
        const BaseRequest& added = *request;
        const auto& type = typeid(added);
        std::erase_if(_queue, [&](const std::shared_ptr<BaseRequest>& queued) {
            const BaseRequest& other = *queued;
            return typeid(other) == type;
        });
    }
    if (auto* session = dynamic_cast<ISessionRequest*>(request.get())) {
        // The code may still be empty here. The profile creation then goes into the queue before
        // this request does, and Send() fills the code in once the creation has stored it.
        session->SetSpecialCode(StoredSpecialCode());
        AddCreateProfileIfNeeded();
    }
    _queue.push_back(std::move(request));
    // Called from a callback, this finds a current request and only queues; Finish() sends the
    // next one afterwards.
    if (_currentRequest == nullptr) {
        SendNext();
    }
}

void ServerRequestManager::AddCreateProfileIfNeeded() {
    if (!StoredSpecialCode().empty()) {
        return;
    }
    // Together with the queue search below, this keeps several session requests from asking for
    // several profiles.
    if (_currentRequest != nullptr && IsCreateProfile(*_currentRequest)) {
        return;
    }
    if (std::any_of(_queue.begin(), _queue.end(), [](const auto& r) { return IsCreateProfile(*r); })) {
        return;
    }
    auto create = std::make_shared<CreateProfileRequest>(_settings.platformName);
    create->OnRequestSuccess([this](const ::Platform::Json::Node& response) {
              const std::string code = response.IsString() ? response.AsString() : std::string();
              if (!IsSaneCode(code)) {
                  LOG_WARN("game server: the new profile's code is not usable; the waiting requests are cancelled");
                  CancelAllSessionRequestsAndCreateProfile();
                  return;
              }
              if (auto* storage = GetStorage()) {
                  // Stored before Finish() moves on, so the session requests waiting behind the
                  // creation pick the code up when they are sent.
                  storage->Player().SetSpecialCodeAndSave(code);
              }
          })
            .OnResponseError([this](int code) {
                LOG_WARN("game server: the profile was not created (error {}); the waiting requests are cancelled",
                         code);
                CancelAllSessionRequestsAndCreateProfile();
            })
            .OnRequestFail([this] {
                LOG_WARN("game server: no readable answer to the profile creation; the waiting requests are cancelled");
                CancelAllSessionRequestsAndCreateProfile();
            });
    _queue.push_back(std::move(create));
}

// Cancels the waiting session requests with a callback, drops waiting profile creations without
// one and keeps the rest in order. Nothing is created here, and the request in flight goes on. A
// new creation is queued when a session request is next added with no code stored.
void ServerRequestManager::CancelAllSessionRequestsAndCreateProfile() {
    std::deque<std::shared_ptr<BaseRequest>> kept;
    std::vector<std::shared_ptr<BaseRequest>> cancelled;
    for (auto& r : _queue) {
        if (IsSession(*r)) {
            cancelled.push_back(std::move(r));
        } else if (!IsCreateProfile(*r)) {
            kept.push_back(std::move(r));
        }
    }
    // The queue is settled before any callback runs: a callback may queue again.
    _queue = std::move(kept);
    for (auto& r : cancelled) {
        r->FireRequestCancel();
    }
}

void ServerRequestManager::SendNext() {
    _currentRequest.reset();
    _transfer.reset();
    // -1 means that no retry is planned; a value from 0 up is the time of the next attempt.
    _retryAt = -1;
    if (_queue.empty()) {
        return;
    }
    _currentRequest = std::move(_queue.front());
    _queue.pop_front();
    Send();
}

void ServerRequestManager::Send() {
    // Only an empty code is filled in; one set when the request was queued stays as it was.
    if (auto* session = dynamic_cast<ISessionRequest*>(_currentRequest.get());
        session != nullptr && session->SpecialCode().empty()) {
        session->SetSpecialCode(StoredSpecialCode());
    }
    _retryAt = -1;
    if (_web == nullptr) {
        if (::Platform::Log::FirstTime("server-no-web-client")) {
            LOG_WARN("game server: no web client; requests wait");
        }
        // The clock is read only once this component is awake, and 0 is used before that. With
        // retrySeconds at 10, a try at time 42 is repeated at 52, and one made before waking at
        // 10.
        _retryAt = (IsAwake() ? GetTime().unscaledTime : 0) + _settings.retrySeconds;
        return;
    }
    const std::string address = Address(*_currentRequest);
    if (_currentRequest->Method() == Request::MethodEnum::Get) {
        _transfer = _web->Get(address + "?" + _currentRequest->ParamsString());
    } else {
        _transfer = _web->Post(address, _currentRequest->Params());
    }
}

void ServerRequestManager::Update() {
    if (_currentRequest == nullptr) {
        return;
    }
    // Has to come before the transfer check: during a retry wait _transfer is null, and the check
    // below would return each time without sending again.
    if (_retryAt >= 0) {
        if (GetTime().unscaledTime >= _retryAt) {
            Send();
        }
        return;
    }
    if (_transfer == nullptr || !_transfer->IsDone()) {
        return;
    }
    Finish();
}

void ServerRequestManager::Finish() {
    const auto transfer = std::move(_transfer);
    // The request stays current and none of its callbacks run. The number of attempts has no
    // limit, and requests behind it wait: with retrySeconds at 10, a failure at time 100 is sent
    // again by the first Update() at 110 or later.
    if (transfer->HasTransportError()) {
        LOG_INFO("game server: {} failed ({}); sent again in {} s",
                 ::Platform::Net::WebClient::LoggableAddress(transfer->Url()), transfer->Error(),
                 _settings.retrySeconds);
        _retryAt = GetTime().unscaledTime + _settings.retrySeconds;
        return;
    }
    // The request stays in flight while its callbacks run, so what they queue waits its turn.
    const ServerResponse response = ParseServerResponse(transfer->Body());
    auto request = _currentRequest;
    // Any answer that arrived ends the request, even an unreadable one or an error; unlike a
    // transport error, it leads to no second attempt.
    switch (response.kind) {
        case ServerResponse::Kind::Fail:
            request->FireRequestFail();
            break;
        case ServerResponse::Kind::Error:
            request->FireResponseError(response.code);
            break;
        case ServerResponse::Kind::Success:
            request->FireResponseSuccess(response.response);
            break;
    }
    // Only now is the current request released, after its callbacks have had their chance to queue
    // or cancel others.
    SendNext();
}

// Stops the transfer under way; requests still current or waiting are not told.
void ServerRequestManager::OnDestroy() {
    if (_web != nullptr && _transfer != nullptr) {
        _web->Abort(_transfer);
    }
    _transfer.reset();
}

}  // namespace Lantrove::Environment::Network::Server
