#pragma once
// The game server client's queue: a scene component under the environment object that sends
// one request at a time, first in first out, and moves each on every frame (no thread, never
// waits: the web client's transfers run beside the frame loop and are polled).
//
// Rules: a request that is not an IMultipleRequest replaces the queued (not in-flight)
// requests of its own class; a session request takes the player's special code and, while
// the player has none, is preceded by one profile creation (whose failure cancels the queued
// session requests). A transport failure (no connection, time-out, ...) holds the queue and
// sends the same request again after the retry pause, for ever; any answer that arrived (an
// HTTP error status too) is judged by its body (ParseServerResponse).
//
// A session request that was queued before its profile existed gets the code when it is sent.
#include "framework/components/BaseTindrelComponent.hpp"
#include "game/online/network/server/ServerSettings.hpp"
#include "game/online/network/server/request/BaseRequest.hpp"

#include <deque>
#include <memory>
#include <string>

namespace Platform::DI {
class Container;
}
namespace Platform::Net {
class WebClient;
class WebRequest;
}  // namespace Platform::Net
namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::Environment::Network::Server {

class ServerRequestManager final : public Tindrel::Components::BaseTindrelComponent {
public:
    static constexpr const char* gameId = "lantrove";
    static constexpr const char* platformSegment = "android";

    // The services, for a manager made outside a scene's container (tests). Not owned; they
    // must outlive the manager.
    void Use(Lantrove::Data::Player::Storage* storage, ::Platform::Net::WebClient* web, ServerSettings settings);

    void AddRequest(std::shared_ptr<Request::BaseRequest> request);
    // Cancels every queued session request (their cancel callbacks run, in queue order) and
    // drops queued profile creations; the request in flight is left alone.
    void CancelAllSessionRequestsAndCreateProfile();

    // The full address of a request, without its query.
    std::string Address(const Request::BaseRequest& request) const;

    std::size_t QueuedCount() const { return _queue.size(); }
    const Request::BaseRequest* CurrentRequest() const { return _currentRequest.get(); }
    const ServerSettings& Settings() const { return _settings; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Update() override;
    void OnDestroy() override;

private:
    Lantrove::Data::Player::Storage* GetStorage();
    std::string StoredSpecialCode();
    void AddCreateProfileIfNeeded();
    void SendNext();
    void Send();
    void Finish();

    ::Platform::DI::Container* _context = nullptr;  // the scene's container; outlives the scene's components
    Lantrove::Data::Player::Storage* _storage = nullptr;
    ::Platform::Net::WebClient* _web = nullptr;
    ServerSettings _settings;

    std::deque<std::shared_ptr<Request::BaseRequest>> _queue;
    std::shared_ptr<Request::BaseRequest> _currentRequest;
    std::shared_ptr<::Platform::Net::WebRequest> _transfer;
    // While waiting to send the in-flight request again: the unscaled time to send it at.
    double _retryAt = -1;
};

}  // namespace Lantrove::Environment::Network::Server
