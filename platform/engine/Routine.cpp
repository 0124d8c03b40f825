/*
 * Drives chains of nested coroutines through links in their promises. Begin hands the clock to the
 * outermost routine, await_suspend links a nested one to its caller and passes the clock on, and
 * Step follows the child links to the innermost one. The clock must be set before a resume,
 * because Seconds reads it from the promise.
 */
#include "platform/engine/Routine.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/Time.hpp"

#include <exception>

namespace Platform::Engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // A routine that throws ends there; the frame loop goes on.
    try {
        // Rethrowing is the way to reach the message. Nothing escapes, so the routine counts as
        // done and its caller continues.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LOG_ERROR("routine ended by an exception: {}", e.what());
    } catch (...) {
        LOG_ERROR("routine ended by an unknown exception");
    }
}

void Routine::Begin(Handle top, const Time* time) {
    if (!top || top.done())
        return;
    top.promise().time = time;
    top.resume();
}

bool Routine::Step(Handle top) {
    if (!top || top.done())
        return true;
    Handle h = top;
    while (h.promise().child) {
        h = h.promise().child;
    }
    auto& p = h.promise();
    if (p.ready && !p.ready()) {
        return false;
    }
    // Cleared before resuming, so the old condition cannot block the next suspension.
    p.ready = nullptr;
    h.resume();
    // A nested routine that has just ended hands control straight back to its caller.
    while (h.done() && h.promise().parent) {
        Handle parent = h.promise().parent;
        parent.promise().child = {};
        h = parent;
        h.resume();
    }
    return top.done();
}

bool Routine::await_suspend(Handle caller) {
    auto& p = _handle.promise();
    p.parent = caller;
    p.time = caller.promise().time;
    caller.promise().child = _handle;
    _handle.resume();
    if (_handle.done()) {
        caller.promise().child = {};
        p.parent = {};
        // Both links are already undone, so Step never descends into a finished routine.
        return false;  // finished synchronously: the caller goes on at once
    }
    return true;
}

void Seconds::await_suspend(Routine::Handle h) const {
    const Time* t = h.promise().time;
    if (!t) {
        h.promise().ready = nullptr;
        return;
    }
    if (realtime) {
        double end = t->unscaledTime + seconds;
        // The small tolerance absorbs rounding in the clock.
        h.promise().ready = [t, end] { return t->unscaledTime + 1e-9 >= end; };
    } else {
        double end = t->time + seconds;
        h.promise().ready = [t, end] { return t->time + 1e-9 >= end; };
    }
}

}  // namespace Platform::Engine
