/*
 * Tests a notification service that keeps its channels, planned reminders and shown reminders in
 * notifications.json. The constructor loads that file and moves due plans to the shown list, so
 * tests put a prepared file in place first and build a second service on the same folder to act as
 * a restart. A ManualClock decides what is due. Changes are written as they are made unless they
 * are grouped, and many checks compare the lists in memory with the file.
 */
#include "platform/services/LocalNotifications.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace Platform::Services;
using Platform::Core::DateTime;
using Platform::Core::ManualClock;
using Platform::Core::TimeSpan;

namespace {

// Each call returns an equal channel, which the restart test compares against and the write-count
// test uses as a registration that changes nothing. Vibration is left at its default, which the
// file shows as false.
NotificationChannel GameChannel() {
    NotificationChannel channel;
    channel.Id = "game.channel";
    channel.Name = "Game";
    channel.Description = "Reminders";
    channel.Importance = NotificationImportance::High;
    return channel;
}

// The text is made from the title, so "daily" gives "daily text" and one argument identifies the
// whole reminder.
Notification At(DateTime time, const std::string& title) {
    return Notification{title, title + " text", "icon_small", time};
}

nlohmann::json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace

TEST(LocalNotifications, PlansAreWrittenForTheTesterToRead) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 12, 23, 10, 19, 32));
    LocalNotifications service(dir.Path(), clock);
    service.RegisterChannel(GameChannel());
    EXPECT_EQ(service.Schedule(At(DateTime(2026, 12, 24, 10, 19, 32), "daily"), "game.channel"), 1);
    EXPECT_EQ(service.Schedule(At(DateTime(2027, 1, 20, 10, 19, 32), "monthly"), "game.channel"), 2);

    const auto file = ReadFile(dir.Path() / "notifications.json");
    // Ids start at 1, so after two plans the next one stored is 3.
    EXPECT_EQ(file["next_id"], 3);
    ASSERT_EQ(file["channels"].size(), 1u);
    EXPECT_EQ(file["channels"][0]["id"], "game.channel");
    EXPECT_EQ(file["channels"][0]["importance"], 4);
    EXPECT_EQ(file["channels"][0]["enable_vibration"], false);
    ASSERT_EQ(file["scheduled"].size(), 2u);
    const auto& first = file["scheduled"][0];
    EXPECT_EQ(first["id"], 1);
    EXPECT_EQ(first["channel"], "game.channel");
    EXPECT_EQ(first["title"], "daily");
    EXPECT_EQ(first["text"], "daily text");
    EXPECT_EQ(first["small_icon"], "icon_small");
    EXPECT_EQ(first["fire_time"], "2026-12-24T10:19:32");
    // The ticks are stored as decimal text, not as a number. They are what a plan is restored
    // from, while "fire_time" is there for people to read.
    EXPECT_EQ(first["fire_ticks"], std::to_string(DateTime(2026, 12, 24, 10, 19, 32).Ticks()));
    EXPECT_EQ(file["scheduled"][1]["fire_time"], "2027-01-20T10:19:32");
    EXPECT_TRUE(file["displayed"].empty());
    // The temporary file used for writing must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "notifications.json.tmp"));
}

TEST(LocalNotifications, EverythingSurvivesARestart) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 12, 23, 10, 0));
    {
        // The block destroys this service before the next one opens the folder, so whatever the
        // second one knows came from the file.
        LocalNotifications service(dir.Path(), clock);
        service.RegisterChannel(GameChannel());
        service.Schedule(At(DateTime(2026, 12, 24, 10, 0), "a"), "game.channel");
        service.Schedule(At(DateTime(2026, 12, 26, 10, 0), "b"), "game.channel");
    }
    LocalNotifications again(dir.Path(), clock);
    ASSERT_EQ(again.Channels().size(), 1u);
    EXPECT_EQ(again.Channels()[0], GameChannel());
    ASSERT_EQ(again.Scheduled().size(), 2u);
    EXPECT_EQ(again.Scheduled()[0], (PlannedNotification{1, "game.channel", At(DateTime(2026, 12, 24, 10, 0), "a")}));
    EXPECT_EQ(again.Scheduled()[1], (PlannedNotification{2, "game.channel", At(DateTime(2026, 12, 26, 10, 0), "b")}));
    // The plans in the file hold ids 1 and 2, so the new service goes on with 3 instead of
    // starting again at 1.
    EXPECT_EQ(again.Schedule(At(DateTime(2026, 12, 30), "c"), "game.channel"), 3) << "ids go on after a restart";
}

TEST(LocalNotifications, DueRemindersAreShownUntilCancelled) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 12, 23, 10, 0));
    {
        LocalNotifications service(dir.Path(), clock);
        service.RegisterChannel(GameChannel());
        service.Schedule(At(DateTime(2026, 12, 24, 10, 0), "day"), "game.channel");
        service.Schedule(At(DateTime(2026, 12, 26, 10, 0), "three days"), "game.channel");
    }
    clock.Set(DateTime(2026, 12, 24, 10, 0));  // the first one's time exactly
    // Constructing the service is enough to move the due reminder; no other call is made. A plan
    // whose time equals the clock's counts as due, while the one for the 26th stays planned.
    LocalNotifications later(dir.Path(), clock);
    ASSERT_EQ(later.Displayed().size(), 1u);
    EXPECT_EQ(later.Displayed()[0].Content.Title, "day");
    ASSERT_EQ(later.Scheduled().size(), 1u);
    EXPECT_EQ(later.Scheduled()[0].Content.Title, "three days");
    EXPECT_EQ(ReadFile(later.File())["displayed"].size(), 1u) << "the move is written at once";

    later.CancelAllDisplayed();
    // Each cancel touches its own list: clearing the shown reminders leaves the plan for the 26th
    // in place.
    EXPECT_TRUE(later.Displayed().empty());
    EXPECT_EQ(later.Scheduled().size(), 1u);
    later.CancelAllScheduled();
    EXPECT_TRUE(later.Scheduled().empty());
    const auto file = ReadFile(later.File());
    EXPECT_TRUE(file["scheduled"].empty());
    EXPECT_TRUE(file["displayed"].empty());
    EXPECT_EQ(file["channels"].size(), 1u) << "cancelling keeps the channel";
}

TEST(LocalNotifications, RegisteringAgainReplacesTheChannel) {
    TempDir dir;
    ManualClock clock;
    LocalNotifications service(dir.Path(), clock);
    service.RegisterChannel(GameChannel());
    auto changed = GameChannel();
    changed.Name = "Renamed";
    // Channels are matched by Id, so the new name replaces the old entry and no second one is
    // added.
    service.RegisterChannel(changed);
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].Name, "Renamed");
}

TEST(LocalNotifications, UnknownChannelPlansNothing) {
    TempDir dir;
    ManualClock clock;
    TestSupport::LogCapture log;
    LocalNotifications service(dir.Path(), clock);
    // Zero means that nothing was planned. Real ids start at 1, so the two cannot be confused.
    EXPECT_EQ(service.Schedule(At(clock.Now() + TimeSpan::FromDays(1), "x"), "nobody"), 0);
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "not registered"), 1u);
}

TEST(LocalNotifications, DamagedFileIsSetAsideAndTheServiceStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The rows cover text cut off in the middle, valid JSON of the wrong kind and a file with no
    // content. All three count as damage to the whole file, unlike single bad entries, which are
    // dropped one by one.
    const Case cases[] = {
            {"not JSON", "{\"channels\": [ {\"id\": "},
            {"not an object", "[1, 2, 3]"},
            {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("notifications.json", c.text);
        ManualClock clock;
        TestSupport::LogCapture log;
        LocalNotifications service(dir.Path(), clock);
        EXPECT_TRUE(service.Channels().empty());
        EXPECT_TRUE(service.Scheduled().empty());
        EXPECT_EQ(log.Count(Platform::Log::Level::Error, "damaged"), 1u);
        // The old content is kept under another name, so the writes below cannot overwrite it.
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "notifications.json.damaged"));

        service.RegisterChannel(GameChannel());
        // Numbering begins again at 1, and the new file must parse as JSON, which shows that the
        // service is fully usable after the damage.
        EXPECT_EQ(service.Schedule(At(clock.Now() + TimeSpan::FromDays(1), "fresh"), "game.channel"), 1);
        EXPECT_EQ(ReadFile(service.File())["scheduled"].size(), 1u);
    }
}

TEST(LocalNotifications, UnreadableEntriesAreDroppedTheRestKept) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 1, 1));
    // One day after the clock's time, so the entry that can be read stays planned and is not moved
    // to the shown list.
    const std::string good = std::to_string(DateTime(2026, 1, 2).Ticks());
    // Six entries are unreadable: two channels (one without an id, one a bare 7), three plans
    // (ticks that are not a number, an id given as text, no channel) and the "displayed" member,
    // which is text instead of a list and counts once. The channel that is kept has no name, so an
    // id is enough.
    dir.Write("notifications.json",
              R"({"next_id": 9, "channels": [{"id": "game.channel", "importance": 4}, {"name": "no id"}, 7],)"
              R"("scheduled": [{"id": 4, "channel": "game.channel", "title": "ok", "fire_ticks": ")" +
                      good +
                      R"("},)"
                      R"({"id": 5, "channel": "game.channel", "fire_ticks": "soon"},)"
                      R"({"id": "6", "channel": "game.channel", "fire_ticks": ")" +
                      good +
                      R"("},)"
                      R"({"id": 7, "fire_ticks": ")" +
                      good +
                      R"("}],)"
                      R"("displayed": "none"})");
    TestSupport::LogCapture log;
    LocalNotifications service(dir.Path(), clock);
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].Importance, NotificationImportance::High);
    ASSERT_EQ(service.Scheduled().size(), 1u);
    EXPECT_EQ(service.Scheduled()[0].Id, 4);
    EXPECT_EQ(service.Scheduled()[0].Content.FireTime, DateTime(2026, 1, 2));
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "6 unreadable entries"), 1u);
    // The stored "next_id" of 9 is used, even though the largest id among the kept plans is 4.
    EXPECT_EQ(service.Schedule(At(DateTime(2026, 1, 3), "next"), "game.channel"), 9);
}

TEST(LocalNotifications, IdsWrapPastTheLargestWithoutReusingOnesInUse) {
    struct Case {
        const char* name;
        const char* nextId;  // the stored "next_id" member, or "" for none
        std::vector<std::int32_t> scheduled;
        std::vector<std::int32_t> displayed;
        std::vector<std::int32_t> expected;  // the ids of three new plans
    };
    // The largest 32-bit id is 2147483647, and after it numbering goes back to 1. In the first row
    // 1 is taken, so the third plan gets 2. In the second, 1 is planned and 2 is shown, so 3 and 4
    // follow. In the third there is no stored number, so counting starts after the largest id in
    // use, wraps, and skips 1.
    const Case cases[] = {
            {"wraps after the largest", R"("next_id": 2147483646,)", {1}, {}, {2147483646, 2147483647, 2}},
            {"skips every id in use", R"("next_id": 2147483647,)", {1, 5}, {2}, {2147483647, 3, 4}},
            {"the largest id in use", "", {2147483647, 1}, {}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ManualClock clock(DateTime(2026, 1, 1));
        // Relative to the clock, `later` keeps an entry planned and `earlier` suits one already
        // shown. A planned entry with a past time would be moved on loading and upset the size
        // check below.
        const std::string later = std::to_string(DateTime(2026, 2, 1).Ticks());
        const std::string earlier = std::to_string(DateTime(2025, 2, 1).Ticks());
        // Builds a JSON list with one entry per id, all with the same ticks. The ids {1, 5} give
        // two objects joined by a comma, and an empty list gives "[]".
        auto entries = [](const std::vector<std::int32_t>& ids, const std::string& ticks) {
            std::string text;
            for (const std::int32_t id : ids) {
                text += (text.empty() ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) +
                        R"(, "channel": "game.channel", "fire_ticks": ")" + ticks + R"("})";
            }
            return "[" + text + "]";
        };
        dir.Write("notifications.json", std::string("{") + c.nextId + R"("channels": [{"id": "game.channel"}],)" +
                                                R"("scheduled": )" + entries(c.scheduled, later) + "," +
                                                R"("displayed": )" + entries(c.displayed, earlier) + "}");
        LocalNotifications service(dir.Path(), clock);
        // Confirms that the prepared entries were really read, since the expected ids mean nothing
        // if they were dropped.
        ASSERT_EQ(service.Scheduled().size(), c.scheduled.size());
        std::vector<std::int32_t> ids;
        for (int i = 0; i < 3; ++i) {
            ids.push_back(service.Schedule(At(DateTime(2026, 3, 1), "new"), "game.channel"));
        }
        EXPECT_EQ(ids, c.expected);
    }
}

TEST(LocalNotifications, AHugeFileIsNotRead) {
    struct Case {
        const char* name;
        std::size_t padding;
        bool read;
    };
    // Both texts are valid JSON and differ only in length, so size alone decides. The limit lies
    // somewhere between 4000 and 5242880 characters of padding.
    const Case cases[] = {{"a few kilobytes", 4000, true}, {"over the limit", 5u * 1024u * 1024u, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("notifications.json",
                  R"({"channels": [{"id": "game.channel", "name": ")" + std::string(c.padding, 'x') + R"("}]})");
        ManualClock clock;
        TestSupport::LogCapture log;
        LocalNotifications service(dir.Path(), clock);
        EXPECT_EQ(service.Channels().size(), c.read ? 1u : 0u);
        // Skipping the file is reported by one warning that names it, and the service then starts
        // without channels.
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "notifications.json"), c.read ? 0u : 1u);
    }
}

TEST(LocalNotifications, ChangesThatChangeNothingWriteNothing) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 1, 1));
    LocalNotifications service(dir.Path(), clock);
    service.RegisterChannel(GameChannel());
    // The count stands at 1 after the first registration, so opening an empty folder writes
    // nothing.
    EXPECT_EQ(service.WriteCount(), 1);
    // Registering an equal channel and cancelling from empty lists change no state, so the count
    // must stay where it is.
    service.RegisterChannel(GameChannel());
    service.CancelAllDisplayed();
    service.CancelAllScheduled();
    EXPECT_EQ(service.WriteCount(), 1);

    // Between BeginChanges and EndChanges the plans are kept in memory and written together, so
    // two plans add one write. Without EndChanges the file would still lack them.
    service.BeginChanges();
    service.Schedule(At(DateTime(2026, 1, 2), "a"), "game.channel");
    service.Schedule(At(DateTime(2026, 1, 3), "b"), "game.channel");
    EXPECT_EQ(service.WriteCount(), 1) << "held until the changes end";
    service.EndChanges();
    EXPECT_EQ(service.WriteCount(), 2);
    EXPECT_EQ(ReadFile(service.File())["scheduled"].size(), 2u);
}

TEST(LocalNotifications, AFailedWriteKeepsTheLastFileAndSaysSo) {
    TempDir dir;
    ManualClock clock(DateTime(2026, 1, 1));
    LocalNotifications service(dir.Path(), clock);
    service.RegisterChannel(GameChannel());
    service.Schedule(At(DateTime(2026, 1, 2), "kept"), "game.channel");
    EXPECT_FALSE(service.LastWriteFailed());

    // A folder where the temporary file goes makes every write fail, as a full disk does.
    const auto obstacle = dir.Path() / "notifications.json.tmp";
    // Writing goes to the temporary name first, so a failure at that step leaves the real file as
    // it was.
    std::filesystem::create_directory(obstacle);
    {
        TestSupport::LogCapture log;
        // The plan still gets its id, 2, although the write fails. A caller learns of the failure
        // from LastWriteFailed or the log, not from the returned value.
        EXPECT_EQ(service.Schedule(At(DateTime(2026, 1, 3), "unwritten"), "game.channel"), 2);
        EXPECT_TRUE(service.LastWriteFailed());
        EXPECT_EQ(log.Count(Platform::Log::Level::Error, "cannot write"), 1u);
    }
    EXPECT_EQ(service.Scheduled().size(), 2u) << "the running game keeps the plan";
    // A new service on the same folder sees what the file holds, which is "kept" alone.
    EXPECT_EQ(LocalNotifications(dir.Path(), clock).Scheduled().size(), 1u) << "the file keeps its last state";

    std::filesystem::remove(obstacle);
    // Each write stores the whole state, so the next one that succeeds also saves the earlier
    // "unwritten" plan. That makes three plans in the file, and the failure flag is cleared.
    service.Schedule(At(DateTime(2026, 1, 4), "written"), "game.channel");
    EXPECT_FALSE(service.LastWriteFailed());
    EXPECT_EQ(LocalNotifications(dir.Path(), clock).Scheduled().size(), 3u);
}
