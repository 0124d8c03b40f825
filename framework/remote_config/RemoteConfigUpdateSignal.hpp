#pragma once
// Fired on the environment's bus after a fetch of the remote configuration succeeded. Nothing
// has to listen: every reader asks for live values.
namespace Tindrel::Environment {

struct RemoteConfigUpdateSignal {};

}  // namespace Tindrel::Environment
