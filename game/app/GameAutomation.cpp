/*
 * Lets scripts inspect and steer the running game through the automation driver. Each command
 * handler checks its arguments and the state it needs, throws with a readable message when
 * something is wrong, and otherwise fills the JSON answer. The handlers keep references to the
 * root and the application and look up scene objects at each call, because those exist only while
 * the game scene is loaded.
 */
#include "game/app/GameAutomation.hpp"

#include "game/app/GameRoot.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "framework/focus/FocusNavigatorComponent.hpp"
#include "framework/focus/IFocusable.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/host/Host.hpp"
#include "game/select/calendar/DayElementCalendarComponent.hpp"
#include "game/select/packs/ItemPackComponent.hpp"
#include "platform/host/AutomationDriver.hpp"
#include "platform/json/Json.hpp"

#include <cstdint>
#include <stdexcept>

namespace Lantrove::App {

using ::Platform::Json::Node;

// The names are matched exactly, including case. The text comes from the live record in memory, so
// it includes changes that may not have been saved yet.
std::optional<std::string> RecordText(Data::Player::PlayerData& p, const std::string& name) {
    if (name == "common")
        return p.Common().ToJSONString();
    if (name == "hints")
        return p.Hints().ToJSONString();
    if (name == "ads")
        return p.Ads().ToJSONString();
    if (name == "settings")
        return p.Settings().ToJSONString();
    if (name == "stat")
        return p.Stat().ToJSONString();
    if (name == "social")
        return p.Social().ToJSONString();
    if (name == "platform_cache")
        return p.PlatformCache().ToJSONString();
    if (name == "cross_promo_cache")
        return p.CrossPromo().ToJSONString();
    if (name == "calendar_progress")
        return p.CalendarProgress().ToJSONString();
    if (name == "packs_progress")
        return p.PacksProgress().ToJSONString();
    if (name == "extra")
        return p.Extra().ToJSONString();
    if (name == "gift")
        return p.Gift().ToJSONString();
    return std::nullopt;
}

void InstallGameAutomation(GameRoot& root, ::Platform::Host::AutomationDriver& driver,
                           ::Platform::Engine::Application& app) {
    // The keyboard focus: the scope the keys work in, the focused button, whether its ring shows.
    driver.AddCommand("focus", "focus", [&app](const auto&, const std::string&, Node& answer) {
        Tindrel::GameSystem::FocusNavigatorComponent* navigator = nullptr;
        // The visit covers the application's components and has no early exit, so the null test
        // keeps the first navigator found and skips the rest.
        app.ForEachComponent([&navigator](::Platform::Engine::Component& c) {
            if (navigator == nullptr) {
                navigator = dynamic_cast<Tindrel::GameSystem::FocusNavigatorComponent*>(&c);
            }
        });
        if (navigator == nullptr)
            throw std::runtime_error("no focus navigator (the game scene is not loaded)");
        auto* scope = navigator->Scope();
        auto* focused = navigator->Focused();
        // Scope and focus may each be absent while the navigator exists; they are then answered as
        // null, so a script finds the same keys in either case.
        answer.Set("scope", scope != nullptr ? Node::String(scope->Path()) : Node::Null());
        answer.Set("focused", focused != nullptr ? Node::String(focused->FocusTarget().Path()) : Node::Null());
        answer.Set("ring", Node::Boolean(navigator->RingShown()));
        Node items = Node::Array();
        for (auto* item : navigator->Focusables())
            items.Append(Node::String(item->FocusTarget().Path()));
        answer.Set("items", items);
    });
    // Pack cards ("Pack<id>") and day cells tell scripts what they show.
    driver.SetStateReader([](const ::Platform::Engine::GameObject& o) -> std::optional<std::string> {
        // Day cells are tested first, on the object itself. A pack card carries its component on
        // its first child, so the test below looks one level down, and only there.
        if (const auto* day = o.GetComponent<GameSystem::Screens::Calendar::DayElementCalendarComponent>()) {
            return day->AutomationState();
        }
        // Guards the front() call below, which is undefined on an empty list.
        if (o.Children().empty()) {
            return std::nullopt;
        }
        if (const auto* item =
                    o.Children().front()->GetComponent<GameSystem::Screens::SelectLevel::ItemPackComponent>()) {
            return item->AutomationState();
        }
        return std::nullopt;
    });
    driver.AddCommand("record", "record NAME", [&root](const auto& args, const std::string&, Node& answer) {
        if (args.size() != 1)
            throw std::runtime_error("record needs one record name");
        // Asked for at each call, not kept, since the storage comes and goes with the game scene.
        Data::Player::Storage* storage = root.ActiveStorage();
        if (storage == nullptr)
            throw std::runtime_error("no player record yet (the game scene is not loaded)");
        std::optional<std::string> text = RecordText(storage->Player(), args[0]);
        if (!text)
            throw std::runtime_error("unknown record '" + args[0] + "'");
        answer.Set("record", Node::String(args[0]));
        // Parsed back into a node so that the answer nests the record as JSON, not as a quoted
        // text that the script would have to parse again.
        answer.Set("value", ::Platform::Json::Parse(*text, "record"));
    });
    driver.AddCommand("now", "now [TICKS]", [&root](const auto& args, const std::string&, Node& answer) {
        if (args.size() > 1)
            throw std::runtime_error("now takes at most one value");
        if (args.size() == 1) {
            std::size_t used = 0;
            // The starting value of -1 lies outside the valid range, so an argument that cannot be
            // parsed is refused by the range test as well. This matters for an empty argument,
            // whose size equals a used count of 0.
            long long ticks = -1;
            try {
                ticks = std::stoll(args[0], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The count of characters read must match the whole argument: "12x" parses as 12 with
            // 2 of 3 characters used and is refused. Text without a number, or one too large for
            // the type, throws and arrives here with a count of 0.
            if (used != args[0].size() || ticks < ::Platform::Core::DateTime::MinTicks ||
                ticks > ::Platform::Core::DateTime::MaxTicks) {
                throw std::runtime_error("now needs a tick count (100 ns since 0001-01-01), got '" + args[0] + "'");
            }
            // Reached only after the checks, so a refused value leaves the clock as it was.
            root.Clock().Set(::Platform::Core::DateTime(static_cast<std::int64_t>(ticks)));
        }
        // Sent as text because present-day tick counts are around 6.4e17, beyond the 2^53 (about
        // 9.0e15) up to which a double holds every integer exactly.
        answer.Set("ticks", Node::String(std::to_string(root.Clock().Now().Ticks())));
    });
}

}  // namespace Lantrove::App
