/*
 * Adds the game's own commands to the automation driver, so scripts can read the focus, the
 * player's records and the clock, open dialogs and show house ads. Each command checks its
 * arguments, finds the live object it needs, acts on it and fills the answer node; a bad argument
 * or a scene that is not loaded ends in a runtime_error with a readable text. Scene components are
 * looked up anew for each command, as a stored pointer would go stale when the scene changes. A
 * state reader also lets pack cards and day cells describe themselves.
 */
#include "game/app/GameAutomation.hpp"

#include "game/app/GameRoot.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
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
#include <string>
#include <vector>

namespace Lantrove::App {

using ::Platform::Json::Node;

// Gives a record as its JSON text, or nullopt for a name it does not know, which the caller turns
// into an error. The names are what scripts type and can differ from the accessor, as
// "cross_promo_cache" does for CrossPromo. A new record needs a branch here before scripts can
// read it.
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

namespace {

template <class T>
T* FindComponent(::Platform::Engine::Application& app) {
    T* found = nullptr;
    // The walk cannot stop early, so the null test keeps the first match and skips the cast for
    // the rest. The cast also accepts classes derived from T. The result is null when the scene
    // has no such component, and callers turn that into their own message.
    app.ForEachComponent([&found](::Platform::Engine::Component& c) {
        if (found == nullptr) {
            found = dynamic_cast<T*>(&c);
        }
    });
    return found;
}

std::int32_t Number(const std::string& text, const char* what) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stol stops at the first character that is not part of the number, so "12ab" yields 12 with
    // used at 2, and the comparison with the length of 4 rejects it. A number too large for long
    // throws, and the zeroed used then differs from the length too. The upper limit also makes the
    // cast below lossless.
    if (used != text.size() || value < 0 || value > 100000) {
        throw std::runtime_error(std::string(what) + " must be a number from 0 to 100000, got '" + text + "'");
    }
    return static_cast<std::int32_t>(value);
}

// Opens a dialog through the game's own opener, as the game would (the opener's interstitial,
// analytics and banner rules included).
void OpenDialog(::Platform::Engine::Application& app, const std::vector<std::string>& args) {
    auto* opener = FindComponent<GameSystem::DialogsOpenerComponent>(app);
    if (opener == nullptr)
        throw std::runtime_error("no dialog opener (the game scene is not loaded)");
    const std::string kind = args.empty() ? "" : args[0];
    // The count includes the dialog's name, so "complete 3 7" has 3 and "complete 3 7 gift" has 4.
    // All kinds but simple need an exact count, so a surplus argument ends in the usage error
    // instead of being dropped.
    const std::size_t n = args.size();
    if (kind == "simple" && n >= 2) {
        // Whatever follows the key becomes the text's arguments; with the key alone the range is
        // empty.
        opener->OpenSimpleDialog(nullptr, args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    } else if (kind == "gift" && n == 1) {
        opener->OpenGettingGift(nullptr);
    } else if (kind == "settings" && n == 1) {
        opener->OpenOptionsDialog(nullptr);
    } else if (kind == "rate-us" && n == 1) {
        opener->OpenRateUs(nullptr);
    } else if (kind == "confirm" && n == 1) {
        // The confirmed action is empty, so accepting the dialog runs nothing of its own.
        opener->OpenConfirm(nullptr, "DIALOG.CONFIRM.TEXT", "DIALOG.CONFIRM.YES", [] {});
    } else if (kind == "language" && n == 1) {
        opener->OpenLanguageDialog(nullptr);
    } else if (kind == "complete" && (n == 3 || (n == 4 && args[3] == "gift"))) {
        // The numbers go on exactly as typed, with no shift between counting from 0 and from 1.
        // Number checks only their range, not that such a pack or level exists.
        opener->OpenSimpleCompleteLevel(nullptr, Number(args[1], "pack"), Number(args[2], "level"), n == 4);
    } else if (kind == "daily" && n == 3) {
        opener->OpenDailyCompleteLevel(nullptr, Number(args[1], "month"), Number(args[2], "day"));
    } else {
        throw std::runtime_error(
                "open needs: simple KEY [ARG...] | gift | settings | rate-us | confirm | language | "
                "complete PACK LEVEL [gift] | daily GLOBAL_MONTH DAY");
    }
}

}  // namespace

// The command lambdas keep root and app by reference, so both must live for as long as the driver
// can run a command.
void InstallGameAutomation(GameRoot& root, ::Platform::Host::AutomationDriver& driver,
                           ::Platform::Engine::Application& app) {
    // The keyboard focus: the scope the keys work in, the focused button, whether its ring shows.
    driver.AddCommand("focus", "focus", [&app](const auto&, const std::string&, Node& answer) {
        auto* navigator = FindComponent<Tindrel::GameSystem::FocusNavigatorComponent>(app);
        if (navigator == nullptr)
            throw std::runtime_error("no focus navigator (the game scene is not loaded)");
        auto* scope = navigator->Scope();
        auto* focused = navigator->Focused();
        // A missing scope or focus is answered as null and not left out, so scripts find the same
        // members in each answer.
        answer.Set("scope", scope != nullptr ? Node::String(scope->Path()) : Node::Null());
        answer.Set("focused", focused != nullptr ? Node::String(focused->FocusTarget().Path()) : Node::Null());
        answer.Set("ring", Node::Boolean(navigator->RingShown()));
        Node items = Node::Array();
        // Lists the paths in the navigator's own order, in the same form as the focused path
        // above, so a script can look one up in the other.
        for (auto* item : navigator->Focusables())
            items.Append(Node::String(item->FocusTarget().Path()));
        answer.Set("items", items);
    });
    // Pack cards ("Pack<id>") and day cells tell scripts what they show.
    driver.SetStateReader([](const ::Platform::Engine::GameObject& o) -> std::optional<std::string> {
        // A day cell carries its component on the object itself, while a pack card carries it on
        // its first child. The emptiness test has to come before front(), which is undefined on an
        // empty list. Objects that are neither give nullopt, meaning no state to report.
        if (const auto* day = o.GetComponent<GameSystem::Screens::Calendar::DayElementCalendarComponent>()) {
            return day->AutomationState();
        }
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
        // Fetched at each call, because there is no storage until the game scene has loaded.
        Data::Player::Storage* storage = root.ActiveStorage();
        if (storage == nullptr)
            throw std::runtime_error("no player record yet (the game scene is not loaded)");
        std::optional<std::string> text = RecordText(storage->Player(), args[0]);
        if (!text)
            throw std::runtime_error("unknown record '" + args[0] + "'");
        answer.Set("record", Node::String(args[0]));
        // Parsed again so the record is nested in the answer as JSON, and scripts can read its
        // members without unescaping a string.
        answer.Set("value", ::Platform::Json::Parse(*text, "record"));
    });
    driver.AddCommand("open", "open DIALOG [ARGS]", [&app](const auto& args, const std::string&, Node& answer) {
        // Has to run before args[0] is used below: with no arguments it throws, so the answer is
        // only filled when a dialog name is there.
        OpenDialog(app, args);
        answer.Set("opened", Node::String(args[0]));
    });
    // House ads drawn as the local network would draw them, outside the network: nothing is
    // paid or counted, and closing a card only takes it away (for looking at them). The banner
    // also tells the advertising component its height, so the game screen leaves room.
    driver.AddCommand("housead", "housead interstitial|rewarded|banner [CREATIVE] | housead banner off",
                      [&app](const auto& args, const std::string&, Node& answer) {
                          using ::Platform::Services::AdFormat;
                          const std::string kind = args.empty() ? "" : args[0];
                          if (args.empty() || args.size() > 2 ||
                              (kind != "interstitial" && kind != "rewarded" && kind != "banner"))
                              throw std::runtime_error(
                                      "housead needs interstitial, rewarded or banner and a creative "
                                      "number (banner off hides the banner)");
                          auto* ads = FindComponent<Environment::Ads::HouseAdsComponent>(app);
                          if (ads == nullptr)
                              throw std::runtime_error("no house ads (the game scene is not loaded)");
                          // Recognised before the creative is parsed, because Number would reject
                          // the word. Without a second argument the creative is 0.
                          const bool off = args.size() == 2 && args[1] == "off";
                          const int creative = args.size() == 2 && !off ? Number(args[1], "creative") : 0;
                          // For the cards, the component treats any id but 0 as a card that is up,
                          // so with -1 the countdown, the progress bar and the close button all
                          // run as for a real ad.
                          if (kind == "banner") {
                              ads->PresentBanner(!off, creative);
                          } else {
                              // An id the network never hands out, so its close is ignored there.
                              ads->PresentFullScreen(
                                      -1, kind == "rewarded" ? AdFormat::Rewarded : AdFormat::Interstitial, creative);
                          }
                          answer.Set("shown", Node::String(off ? "none" : kind));
                      });
    driver.AddCommand("now", "now [TICKS]", [&root](const auto& args, const std::string&, Node& answer) {
        if (args.size() > 1)
            throw std::runtime_error("now takes at most one value");
        // With no argument the clock is only read. A tick is 100 ns, so adding 864000000000 to the
        // count moves the game on by exactly one day.
        if (args.size() == 1) {
            std::size_t used = 0;
            // Starts at -1, below the valid range, so a text that cannot be read fails the check.
            // stoll is used because a present-day count, near 6.4e17, needs 64 bits and long has
            // only 32 on some platforms.
            long long ticks = -1;
            try {
                ticks = std::stoll(args[0], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != args[0].size() || ticks < ::Platform::Core::DateTime::MinTicks ||
                ticks > ::Platform::Core::DateTime::MaxTicks) {
                throw std::runtime_error("now needs a tick count (100 ns since 0001-01-01), got '" + args[0] + "'");
            }
            root.Clock().Set(::Platform::Core::DateTime(static_cast<std::int64_t>(ticks)));
        }
        // Read back from the clock, so the answer shows the time the game now sees. It is sent as
        // text because such counts exceed 2^53, beyond which a JSON reader that stores numbers as
        // doubles would lose the last digits.
        answer.Set("ticks", Node::String(std::to_string(root.Clock().Now().Ticks())));
    });
}

}  // namespace Lantrove::App
