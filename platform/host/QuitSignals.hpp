#pragma once
// SIGTERM and SIGINT as a request to quit: the handler only notes the signal, and the frame
// loop (and the automation driver's wait for input) end the run the ordinary way, so the
// player's data is saved as on closing the window. Replaces SDL's own handlers, which would
// leave a run blocked on input waiting for ever.
namespace Platform::Host {

// Installs the handlers (once per process; later calls do nothing).
void InstallQuitSignals();
// The signal that asked to quit, or 0.
int QuitSignalReceived();

}  // namespace Platform::Host
