#include "platform/host/QuitSignals.hpp"

#include <csignal>

#include <signal.h>

namespace Platform::Host {

namespace {

// A signal handler can reach nothing but a flag of static storage: this is the one piece of
// process-wide state the host keeps.
volatile std::sig_atomic_t ReceivedSignal = 0;
volatile std::sig_atomic_t Installed = 0;

// A second signal while the first is being handled ends the process the default way (a run
// stuck in its teardown still yields to a second Ctrl+C).
extern "C" void OnQuitSignal(int signal) {
    if (ReceivedSignal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    ReceivedSignal = signal;
}

}  // namespace

void InstallQuitSignals() {
    if (Installed != 0) {
        return;
    }
    Installed = 1;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for input returns, so the run notices at once.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int QuitSignalReceived() { return ReceivedSignal; }

}  // namespace Platform::Host
