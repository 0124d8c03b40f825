// lantrove-server: the development game server and cross-promotion service on one port.
//   lantrove-server [--host 127.0.0.1] [--port 8490] [--db FILE] [--content DIR] [--log-level info]
// Prints "lantrove-server listening on http://HOST:PORT" once it accepts connections (with
// --port 0 the system picks the port), and stops on SIGINT or SIGTERM.
#include "tools/server/GameServer.hpp"

#include "platform/core/Log.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

const char* Usage =
        "usage: lantrove-server [--host ADDRESS] [--port N] [--db FILE] [--content DIR] [--log-level LEVEL]\n"
        "  --host       address to listen on (default 127.0.0.1, this machine only)\n"
        "  --port       port (default 8490; 0 lets the system pick one)\n"
        "  --db         SQLite file of the profiles (default: in memory, lost at exit)\n"
        "  --content    folder with icon/<locale>.json and pictures/<file>.png\n"
        "  --log-level  trace, debug, info, warn, error, critical or off (default info)\n";

}  // namespace

int main(int argc, char** argv) {
    ::Platform::Log::UseStderr("lantrove-server");
    Lantrove::DevServer::GameServerOptions options;
    std::string logLevel = "info";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "lantrove-server: %s needs a value\n%s", arg.c_str(), Usage);
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "lantrove-server: bad port '%s'\n", value.c_str());
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--db") {
            options.database = value;
        } else if (arg == "--content") {
            options.content = value;
        } else if (arg == "--log-level") {
            logLevel = value;
        } else {
            std::fprintf(stderr, "lantrove-server: unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        }
    }
    ::Platform::Log::SetLevel(logLevel);

    // The stop signals are taken by one thread that waits for them, so the server's own
    // threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Lantrove::DevServer::GameServer server(options);
        if (server.Bind() < 0) {
            LOG_ERROR("cannot listen on {}:{}", options.host, options.port);
            return 1;
        }
        std::atomic<bool> signalled{false};
        std::atomic<bool> served{false};
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            if (served) {
                return;  // woken by the main thread: the server stopped by itself
            }
            signalled = true;
            LOG_INFO("stopping");
            // The address is printed before Listen() starts serving, and a stop before that does
            // nothing: a signal sent at once would leave the server running. Asked again until
            // the server serves (a moment at most) or has ended.
            while (!served && !server.Stop()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::printf("lantrove-server listening on %s\n", server.BaseAddress().c_str());
        std::fflush(stdout);
        server.Listen();
        served = true;
        // Stopped other than by a signal: wake the waiter so it can end.
        if (!signalled) {
            pthread_kill(waiter.native_handle(), SIGTERM);
        }
        waiter.join();
    } catch (const std::exception& e) {
        LOG_ERROR("{}", e.what());
        return 1;
    }
    return 0;
}
