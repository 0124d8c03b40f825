#pragma once
// The social network as the game sees it. The container makes one with the initialise-at-start
// contract; no screen of the game calls its login or friends operations. NullSocialNetwork
// serves builds without the network's SDK: it never initialises and never logs in.
#include <functional>
#include <string>
#include <vector>

namespace Lantrove::Environment::Network::SocialNetwork {

class BaseSocialNetwork {
public:
    virtual ~BaseSocialNetwork() = default;

    virtual std::string PlatformString() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual std::string UserId() const = 0;
    virtual bool CanInvite() const = 0;

    // Starts the SDK; `action` runs once it is initialised.
    virtual void Init(std::function<void()> action) = 0;

    // Called once by the container after every injection of the scene.
    void Initialize() { Init({}); }
    // Runs `action` now if initialised, else once initialisation completes.
    void RunAfterInit(std::function<void()> action);

protected:
    // Runs (and clears) the actions waiting for initialisation.
    void RunOnInit();

private:
    std::vector<std::function<void()>> _onInit;
};

class NullSocialNetwork final : public BaseSocialNetwork {
public:
    std::string PlatformString() const override { return "none"; }
    bool IsInitialized() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    std::string AccessToken() const override { return {}; }
    std::string UserId() const override { return {}; }
    bool CanInvite() const override { return false; }
    void Init(std::function<void()>) override {}
};

}  // namespace Lantrove::Environment::Network::SocialNetwork
