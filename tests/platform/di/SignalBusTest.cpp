/*
 * Checks how a signal bus delivers typed signals to keyed handlers, both on a bus by itself and
 * across nested containers. A signal type has to be declared, as required or optional, before a
 * handler can subscribe to it or a fire can reach one. A handler is then known by its key, an
 * owner address plus a number. Containers chain their buses, so a call on an inner bus is served
 * by the nearest one, going outwards, that declares the type. Where a call is refused or reaches
 * nobody, captured log lines are checked too.
 */
#include "platform/di/Container.hpp"
#include "platform/di/SignalBus.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::DI {
namespace {

using TestSupport::LogCapture;

struct LocaleChangedSignal {};
struct OnAnyDialogClosedSignal {};
struct SomeGameActionSignal {};
struct ItemsPackListChangedSignal {
    bool fast = false;
};

TEST(SignalBusTest, DeliversSynchronouslyInSubscriptionOrderWithAndWithoutPayload) {
    SignalBus bus;
    bus.DeclareOptional<ItemsPackListChangedSignal>();
    std::vector<std::string> heard;
    int owner = 0;
    bus.Subscribe<ItemsPackListChangedSignal>(
            {&owner, 1}, [&](const ItemsPackListChangedSignal& s) { heard.push_back(s.fast ? "fast" : "slow"); });
    // A handler may leave out the payload argument even for a signal that carries data; it then
    // runs for both forms of Fire.
    bus.Subscribe<ItemsPackListChangedSignal>({&owner, 2}, [&] { heard.push_back("plain"); });
    bus.Fire(ItemsPackListChangedSignal{.fast = true});
    EXPECT_EQ(heard, (std::vector<std::string>{"fast", "plain"}));
    // Firing by type alone delivers a default-constructed signal, so fast is false and the first
    // handler adds "slow".
    bus.Fire<ItemsPackListChangedSignal>();
    EXPECT_EQ(heard, (std::vector<std::string>{"fast", "plain", "slow", "plain"}));
}

TEST(SignalBusTest, FiringWithoutSubscribersWarnsOnlyForRequiredSignals) {
    struct Case {
        bool optional;
        std::size_t warnings;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        // A fresh capture per round starts the count at zero, so the optional round must end with
        // 0 warnings and the required one with exactly 1.
        LogCapture log;
        SignalBus bus;
        if (c.optional) {
            bus.DeclareOptional<OnAnyDialogClosedSignal>();
        } else {
            bus.Declare<OnAnyDialogClosedSignal>();
        }
        bus.Fire<OnAnyDialogClosedSignal>();
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "no subscriber"), c.warnings) << "optional " << c.optional;
        EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0u);
    }
}

TEST(SignalBusTest, UndeclaredSignalIsLoggedAndIgnored) {
    LogCapture log;
    SignalBus bus;
    int owner = 0;
    bool called = false;
    EXPECT_FALSE(bus.Subscribe<LocaleChangedSignal>({&owner, 0}, [&] { called = true; }));
    bus.Fire<LocaleChangedSignal>();
    EXPECT_FALSE(bus.Unsubscribe<LocaleChangedSignal>({&owner, 0}));
    EXPECT_FALSE(called);
    EXPECT_FALSE(bus.IsDeclared<LocaleChangedSignal>());
    // The three errors match Subscribe, Fire and Unsubscribe, one each; asking IsDeclared must not
    // add a fourth.
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "LocaleChangedSignal"), 3u);
}

TEST(SignalBusTest, InnerContextForwardsUndeclaredSignalsToTheNearestDeclaringOne) {
    Container scene;
    // The chain is scene, screen, dialog. The scene declares the locale signal, the screen
    // declares the action signal, and the dialog declares nothing, so whatever is called on the
    // dialog has to be forwarded.
    scene.DeclareOptionalSignal<LocaleChangedSignal>();
    auto screen = scene.CreateSubContainer();
    screen->DeclareSignal<SomeGameActionSignal>();
    auto dialog = screen->CreateSubContainer();

    int owner = 0;
    int locale = 0, actions = 0;
    // Subscribed on the innermost bus, kept by the declaring ones.
    ASSERT_TRUE(dialog->Bus().Subscribe<LocaleChangedSignal>({&owner, 0}, [&] { ++locale; }));
    ASSERT_TRUE(dialog->Bus().Subscribe<SomeGameActionSignal>({&owner, 0}, [&] { ++actions; }));
    EXPECT_EQ(scene.Bus().NumSubscribers<LocaleChangedSignal>(), 1u);

    scene.Bus().Fire<LocaleChangedSignal>();
    // Fired one level in, the signal still goes out to the scene's handlers, which together with
    // the fire above brings locale to 2.
    screen->Bus().Fire<LocaleChangedSignal>();
    dialog->Bus().Fire<SomeGameActionSignal>();
    EXPECT_EQ(locale, 2);
    EXPECT_EQ(actions, 1);

    // The scene does not see the screen's signal.
    LogCapture log;
    // Lookup goes outwards only, so the scene finds no declaration for this type: one error is
    // logged and actions stays at 1.
    scene.Bus().Fire<SomeGameActionSignal>();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "not declared"), 1u);

    // The handler was added through the dialog and is removed through the screen. Both calls end
    // at the scene's bus, so the key has to match, not the bus it was used on.
    EXPECT_TRUE(screen->Bus().Unsubscribe<LocaleChangedSignal>({&owner, 0}));
    scene.Bus().Fire<LocaleChangedSignal>();
    EXPECT_EQ(locale, 2);
}

TEST(SignalBusTest, InnerDeclarationShadowsTheOuterOne) {
    Container scene;
    scene.DeclareOptionalSignal<SomeGameActionSignal>();
    auto screen = scene.CreateSubContainer();
    screen->DeclareOptionalSignal<SomeGameActionSignal>();
    int owner = 0, outer = 0, inner = 0;
    scene.Bus().Subscribe<SomeGameActionSignal>({&owner, 0}, [&] { ++outer; });
    // The same key as on the scene's bus, yet no duplicate: each declaring bus keeps its own
    // handlers.
    screen->Bus().Subscribe<SomeGameActionSignal>({&owner, 0}, [&] { ++inner; });
    // Delivery stops at the nearest declaration and does not carry on to the scene.
    screen->Bus().Fire<SomeGameActionSignal>();
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 1);
}

TEST(SignalBusTest, DuplicateKeyIsRefused) {
    LogCapture log;
    SignalBus bus;
    bus.DeclareOptional<LocaleChangedSignal>();
    int owner = 0;
    int calls = 0;
    EXPECT_TRUE(bus.Subscribe<LocaleChangedSignal>({&owner, 3}, [&] { ++calls; }));
    // The refused handler adds 100, so calls would show it if it had replaced or joined the first
    // one. The 3 expected below is one call each for the keys {owner, 3}, {owner, 4} and {other,
    // 3}.
    EXPECT_FALSE(bus.Subscribe<LocaleChangedSignal>({&owner, 3}, [&] { calls += 100; }));
    EXPECT_TRUE(bus.IsSubscribed<LocaleChangedSignal>({&owner, 3}));
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "already subscribed"), 1u);
    // Another token or owner is another handler.
    int other = 0;
    EXPECT_TRUE(bus.Subscribe<LocaleChangedSignal>({&owner, 4}, [&] { ++calls; }));
    EXPECT_TRUE(bus.Subscribe<LocaleChangedSignal>({&other, 3}, [&] { ++calls; }));
    bus.Fire<LocaleChangedSignal>();
    EXPECT_EQ(calls, 3);
    // After unsubscribing, the key may subscribe again.
    EXPECT_TRUE(bus.Unsubscribe<LocaleChangedSignal>({&owner, 3}));
    EXPECT_FALSE(bus.Unsubscribe<LocaleChangedSignal>({&owner, 3}));
    EXPECT_TRUE(bus.Subscribe<LocaleChangedSignal>({&owner, 3}, [&] { ++calls; }));
}

TEST(SignalBusTest, AnonymousSubscriptionsGetDistinctKeys) {
    SignalBus bus;
    bus.DeclareOptional<LocaleChangedSignal>();
    int calls = 0;
    // With no key given, the bus makes one and returns it. A caller that wants to remove the
    // handler later must keep that key.
    HandlerKey a = bus.Subscribe<LocaleChangedSignal>([&] { ++calls; });
    HandlerKey b = bus.Subscribe<LocaleChangedSignal>([&] { ++calls; });
    EXPECT_NE(a.owner, nullptr);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(bus.Unsubscribe<LocaleChangedSignal>(a));
    bus.Fire<LocaleChangedSignal>();
    EXPECT_EQ(calls, 1);
}

TEST(SignalBusTest, UnsubscribingDuringDeliveryIsSafe) {
    SignalBus bus;
    bus.DeclareOptional<SomeGameActionSignal>();
    int owner = 0;
    std::vector<int> heard;
    // 1 removes itself and 3; 2 still runs; 3 is skipped; 4 subscribes 5, which waits.
    bus.Subscribe<SomeGameActionSignal>({&owner, 1}, [&] {
        heard.push_back(1);
        // The handler removes itself while it is running, and the next line still reads its
        // captured references. The bus therefore has to keep a running handler alive until it
        // returns.
        bus.Unsubscribe<SomeGameActionSignal>({&owner, 1});
        bus.Unsubscribe<SomeGameActionSignal>({&owner, 3});
    });
    bus.Subscribe<SomeGameActionSignal>({&owner, 2}, [&] { heard.push_back(2); });
    bus.Subscribe<SomeGameActionSignal>({&owner, 3}, [&] { heard.push_back(3); });
    bus.Subscribe<SomeGameActionSignal>({&owner, 4}, [&] {
        heard.push_back(4);
        bus.Subscribe<SomeGameActionSignal>({&owner, 5}, [&] { heard.push_back(5); });
    });
    bus.Fire<SomeGameActionSignal>();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 4}));
    // Of the five keys, 1 and 3 are gone, which leaves 2, 4 and 5.
    EXPECT_EQ(bus.NumSubscribers<SomeGameActionSignal>(), 3u);

    heard.clear();
    // In this round handler 4 subscribes key 5 again. The key is already taken, so the attempt is
    // refused and 5 is heard once, not twice.
    bus.Fire<SomeGameActionSignal>();
    EXPECT_EQ(heard, (std::vector<int>{2, 4, 5}));
}

TEST(SignalBusTest, NestedFireOfTheSameSignalDuringDelivery) {
    SignalBus bus;
    bus.DeclareOptional<ItemsPackListChangedSignal>();
    int owner = 0;
    std::vector<std::string> heard;
    bus.Subscribe<ItemsPackListChangedSignal>({&owner, 1}, [&](const ItemsPackListChangedSignal& s) {
        heard.push_back(s.fast ? "a-fast" : "a-slow");
        // Ends the recursion: the slow signal fires a fast one, and the fast one fires nothing.
        if (!s.fast) {
            // Removed before the nested fire, handler 2 is skipped by the nested pass and also by
            // the rest of the outer one, so "b" is never heard.
            bus.Unsubscribe<ItemsPackListChangedSignal>({&owner, 2});
            bus.Fire(ItemsPackListChangedSignal{.fast = true});
        }
    });
    bus.Subscribe<ItemsPackListChangedSignal>({&owner, 2},
                                              [&](const ItemsPackListChangedSignal&) { heard.push_back("b"); });
    bus.Fire(ItemsPackListChangedSignal{.fast = false});
    EXPECT_EQ(heard, (std::vector<std::string>{"a-slow", "a-fast"}));
    EXPECT_EQ(bus.NumSubscribers<ItemsPackListChangedSignal>(), 1u);
}

}  // namespace
}  // namespace Platform::DI
