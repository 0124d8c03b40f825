#pragma once
// Waiting for real requests in a headless test: the web client polled and the application stepped
// together until a condition holds, or a time limit passes on a slow or loaded machine.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Application.hpp"
#include "platform/net/WebClient.hpp"

// True once `done` holds; false when `limit` passed first.
inline bool PumpUntil(::Platform::Net::WebClient& web, ::Platform::Engine::Application& app,
                      const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        web.Poll();
        app.Step(1.0 / 30.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
