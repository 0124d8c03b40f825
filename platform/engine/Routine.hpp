#pragma once
// Routines: C++20 coroutines that a component starts and the engine resumes once per frame.
//
//   Routine Blink(Image& img) {
//       co_await Seconds{0.5f};
//       img.SetColor(...);
//       co_await NextFrame{};
//       co_await Until{[&] { return done; }};
//       co_await Other();          // runs a nested routine to its end
//   }
//   StartRoutine(Blink(image));
//
// A routine belongs to the component that started it and is destroyed (its locals too) when
// that component is disabled or destroyed, or when it is stopped explicitly.
#include <coroutine>
#include <functional>
#include <utility>

namespace Platform::Engine {

struct Time;

class Routine {
public:
    struct promise_type {
        // Resume condition of the current suspension; empty means "next frame".
        std::function<bool()> ready;
        // The nested routine this one is waiting for, and the routine waiting for this one.
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        const Time* time = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }

    // Runs a routine until its first suspension (used when it is started). Static, on the
    // handle, because the Routine object may move while the routine runs.
    static void Begin(Handle top, const Time* time);
    // Resumes the innermost waiting routine if its condition holds; returns true when the
    // whole routine has finished.
    static bool Step(Handle top);

    // Awaiting a routine from another one runs it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().ready = nullptr; }
    void await_resume() const noexcept {}
};

// Waits for a span of scaled time (the game clock), or of unscaled time when `realtime` is set.
struct Seconds {
    float seconds = 0;
    bool realtime = false;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until a condition holds; checked at once, then once per frame.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h) const { h.promise().ready = condition; }
    void await_resume() const noexcept {}
};

}  // namespace Platform::Engine
