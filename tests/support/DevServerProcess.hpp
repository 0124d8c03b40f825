#pragma once
// The real development game server (lantrove-server) as a child process for the time of a
// test: started on a loopback port (a free one the system picks, or a given one), with its
// store in a file of the test's folder; stopped with SIGTERM and reaped when destroyed.
// LANTROVE_SERVER_BINARY (a compile definition of the test binary) names the executable.
// ReservedPort holds a port for a server that a test starts later.
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class DevServerProcess {
public:
    // port 0: any free port.
    explicit DevServerProcess(const std::filesystem::path& db, int port = 0,
                              const std::filesystem::path& content = {}) {
        int out[2];
        if (pipe(out) != 0) {
            throw std::runtime_error("pipe failed");
        }
        std::vector<std::string> args = {LANTROVE_SERVER_BINARY, "--port", std::to_string(port), "--db", db.string(),
                                         "--log-level",          "warn"};
        if (!content.empty()) {
            args.push_back("--content");
            args.push_back(content.string());
        }
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int rc = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            throw std::runtime_error("cannot start " + args[0]);
        }
        // "lantrove-server listening on http://127.0.0.1:PORT\n", within 30 s (a loaded machine).
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&p, 1, 30000) > 0) {
            char buffer[256];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            line.append(buffer, static_cast<std::size_t>(n));
        }
        close(out[0]);
        const auto at = line.find("http://");
        const auto end = line.find('\n');
        if (at == std::string::npos || end == std::string::npos) {
            Stop();
            throw std::runtime_error("lantrove-server did not start: '" + line + "'");
        }
        _base = line.substr(at, end - at);
    }
    ~DevServerProcess() { Stop(); }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // "http://127.0.0.1:PORT"
    const std::string& Base() const { return _base; }
    int Port() const { return std::stoi(_base.substr(_base.rfind(':') + 1)); }

    // SIGTERM, then up to 30 s for the server to end; one that outlives them is killed and the
    // test fails (instead of hanging until the suite's time-out).
    void Stop() {
        if (_pid <= 0) {
            return;
        }
        kill(_pid, SIGTERM);
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(_pid, SIGKILL);
                waitpid(_pid, &status, 0);
                ADD_FAILURE() << "lantrove-server did not end within 30 s of SIGTERM";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    std::string _base;
};

// A loopback port for a server started later in a test, held until then by a socket that is
// bound but does not listen: connections to it are refused, and no other process (a test
// running beside this one) can take it before Release(), called just before the server starts.
class ReservedPort {
public:
    ReservedPort() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            Release();
            throw std::runtime_error("no loopback port to reserve");
        }
        _port = ntohs(addr.sin_port);
    }
    ~ReservedPort() { Release(); }
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int Port() const { return _port; }
    void Release() {
        if (_fd >= 0) {
            close(_fd);
            _fd = -1;
        }
    }

private:
    int _fd = -1;
    int _port = 0;
};
