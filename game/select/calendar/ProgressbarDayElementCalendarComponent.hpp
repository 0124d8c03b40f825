#pragma once
// The small progress bar of a day in progress: a background and a fill image whose fill amount
// is the day's share done.
namespace Platform::Engine {
class Image;
}

#include "platform/engine/Component.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

class ProgressbarDayElementCalendarComponent final : public ::Platform::Engine::Component {
public:
    // Set by the scene.
    ::Platform::Engine::Image* background = nullptr;
    ::Platform::Engine::Image* fill = nullptr;

    // Shows the bar at `amount` (0..1), or hides both images.
    void Show(bool shown, float amount);
    bool Shown() const { return _shown; }
    float Amount() const { return _amount; }

private:
    bool _shown = false;
    float _amount = 0;
};

}  // namespace Lantrove::GameSystem::Screens::Calendar
