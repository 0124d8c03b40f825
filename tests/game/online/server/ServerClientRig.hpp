#pragma once
// One "device" of the game server client tests: a player record in its own data folder, a web
// client, and the real ServerRequestManager on a scene object of a headless application whose
// frames the test steps (the frame step is the manual clock of the retry pause).
#include "game/GameTestSupport.hpp"
#include "game/data/Storage.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "game/online/network/server/ServerRequestManager.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/net/WebClient.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace GameTest {

inline Lantrove::Environment::Network::Server::ServerSettings SettingsFor(const std::string& base) {
    Lantrove::Environment::Network::Server::ServerSettings s;
    s.serverUrl = base + "/api/v1";
    s.crossPromoUrl = base + "/v1/ads/w";
    return s;
}

struct ServerClientRig {
    PlayerEnv env;
    std::unique_ptr<Lantrove::Data::Player::Storage> storage =
            std::make_unique<Lantrove::Data::Player::Storage>(*env.prefs, env.resources, env.Services());
    Platform::Net::WebClient web;
    Platform::Engine::Application app{540, 960};
    Lantrove::Environment::Network::Server::ServerRequestManager* manager = nullptr;
    std::unique_ptr<Lantrove::Environment::Network::Server::ServerHelper> helper;

    explicit ServerClientRig(const Lantrove::Environment::Network::Server::ServerSettings& settings,
                             Platform::Net::WebClientSettings webSettings = {})
            : web(webSettings) {
        manager = &app.ActiveScene()
                           .CreateObject("ServerRequestManager")
                           .AddComponent<Lantrove::Environment::Network::Server::ServerRequestManager>();
        manager->Use(storage.get(), &web, settings);
        helper = std::make_unique<Lantrove::Environment::Network::Server::ServerHelper>(manager, storage.get());
        app.Step(1.0 / 30.0);
    }
    ~ServerClientRig() { app.ActiveScene().DestroyAll(); }

    // One frame of `dt` seconds of the application's clock.
    void Frame(double dt = 1.0 / 30.0) {
        web.Poll();
        app.Step(dt);
    }
    // Frames until the condition holds (false after `wallSeconds` of real time).
    bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool RunUntilIdle(double wallSeconds = 15) {
        return RunUntil([this] { return manager->CurrentRequest() == nullptr && manager->QueuedCount() == 0; },
                        wallSeconds);
    }
    std::string Code() const { return storage->Player().SpecialCode().value_or(""); }
};

}  // namespace GameTest
