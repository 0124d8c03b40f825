/*
 * Checks how the game's reminders are planned, using the real notification service over the test
 * environment's folder and a clock that the tests set by hand. The tests open a Session, call
 * NotificationHelper::ResetAllNotification and read the outcome from the service's Scheduled,
 * Displayed and Channels lists. Restart stands for the next run of the game: the service is
 * rebuilt over the same folder, so the plan it then lists came from disk. The texts come from the
 * shipped resources, and the tests are skipped when their location is not set.
 */
#include "game/online/NotificationHelper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "game/GameTestSupport.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/data/Storage.hpp"
#include "platform/services/LocalNotifications.hpp"
#include "support/LogCapture.hpp"

namespace {

using Lantrove::Data::Player::Storage;
using Lantrove::Data::Preset::FileResourceReader;
using Lantrove::Helpers::NotificationHelper;
using Platform::Core::DateTime;
using Platform::Core::TimeSpan;
using Platform::Services::LocalNotifications;
using Platform::Services::NotificationImportance;

// An unset variable gives an empty path, which is the sign for SetUp to skip.
std::filesystem::path ShippedResources() {
    const char* root = std::getenv("LANTROVE_ASSETS");
    return root == nullptr ? std::filesystem::path() : std::filesystem::path(root) / "Resources";
}

// The player's side: a store, the record and the shipped texts of one language; the
// notification service writes into the same data folder.
struct Session {
    // Init loads the texts; a store without it plans no reminders, as the test with the unloaded
    // store shows. The random source has a fixed seed, so its draws repeat from run to run.
    explicit Session(const std::string& lang) : resources(ShippedResources()) {
        storage = std::make_unique<Storage>(*env.prefs, resources, env.Services(lang), &random);
        storage->Init();
        Restart();
    }
    // Reopens the service, as the next run of the game does.
    void Restart() {
        // The binding holds a raw pointer to the service, so it goes first; in the other order the
        // static helper would for a moment point at a destroyed service. The new service counts
        // its writes from 0 again.
        binding.reset();
        service.reset();
        service = std::make_unique<LocalNotifications>(env.dir.Path(), env.clock);
        binding = std::make_unique<NotificationHelper::Binding>(
                Lantrove::Helpers::NotificationServices{service.get(), &env.clock});
    }

    // Members are destroyed from the bottom up: the binding before its service, the store before
    // the random source, and the environment with its clock and folder last.
    GameTest::PlayerEnv env;
    FileResourceReader resources;
    Platform::Core::Random random{7};
    std::unique_ptr<Storage> storage;
    std::unique_ptr<LocalNotifications> service;
    std::unique_ptr<NotificationHelper::Binding> binding;
};

// The phrasings the shipped dictionary offers for a key ("A.B.C"): one text or an array.
std::vector<std::string> Phrasings(const std::string& lang, const std::string& key) {
    FileResourceReader reader(ShippedResources());
    auto node = Platform::Json::Parse(*reader.ReadText("Locale/" + lang + "/lang"), "lang");
    std::size_t start = 0;
    // Steps down one object per dot. For NOTIFICATION.DAILY.TITLE the parts begin at 0, 13 and 19;
    // the last find returns npos, substr then takes the rest, and the loop ends by the break.
    while (start <= key.size()) {
        const auto dot = key.find('.', start);
        node = node[key.substr(start, dot == std::string::npos ? std::string::npos : dot - start)];
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    std::vector<std::string> texts;
    if (node.IsArray()) {
        for (const auto& element : node.Elements())
            texts.push_back(element.AsString(""));
    } else {
        texts.push_back(node.AsString(""));
    }
    return texts;
}

bool OneOf(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class NotificationHelperTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so Session and Phrasings can rely on the
    // resources being configured.
    void SetUp() override {
        if (ShippedResources().empty())
            GTEST_SKIP() << "LANTROVE_ASSETS not set";
    }
};

TEST_F(NotificationHelperTest, PlansTheFourRemindersFromNowInTheCurrentLanguage) {
    struct Case {
        const char* lang;
        DateTime now;
        DateTime daily, threeDays, weekly, monthly;
    };
    // The due times are 1, 3, 7 and 28 days after now at the same time of day, so the monthly one
    // is four weeks and not a calendar month: 23 December gives 20 January.
    const Case cases[] = {
            {"en", DateTime(2026, 12, 23, 10, 19, 32), DateTime(2026, 12, 24, 10, 19, 32),
             DateTime(2026, 12, 26, 10, 19, 32), DateTime(2026, 12, 30, 10, 19, 32), DateTime(2027, 1, 20, 10, 19, 32)},
            // Across the end of February of a leap year, late in the evening.
            {"ru", DateTime(2028, 2, 27, 23, 59), DateTime(2028, 2, 28, 23, 59), DateTime(2028, 3, 1, 23, 59),
             DateTime(2028, 3, 5, 23, 59), DateTime(2028, 3, 26, 23, 59)},
            {"de", DateTime(2027, 2, 1, 0, 0), DateTime(2027, 2, 2), DateTime(2027, 2, 4), DateTime(2027, 2, 8),
             DateTime(2027, 3, 1)},
            {"pt", DateTime(2026, 12, 31, 12, 30), DateTime(2027, 1, 1, 12, 30), DateTime(2027, 1, 3, 12, 30),
             DateTime(2027, 1, 7, 12, 30), DateTime(2027, 1, 28, 12, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Session session(c.lang);
        session.env.clock.Set(c.now);
        // Stops here if the store settled on another language, since the texts below are compared
        // with the dictionary of c.lang.
        ASSERT_EQ(session.storage->Preset().Lang(), c.lang);

        NotificationHelper::ResetAllNotification(*session.storage);

        ASSERT_EQ(session.service->Channels().size(), 1u);
        const auto& channel = session.service->Channels()[0];
        EXPECT_EQ(channel.Id, "com.obrastel.games.lantrove.notification.channel");
        EXPECT_EQ(channel.Name, "Lantrove");
        EXPECT_EQ(channel.Description, "Game with words");
        EXPECT_EQ(channel.Importance, NotificationImportance::High);
        EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights || channel.EnableVibration);

        const auto& planned = session.service->Scheduled();
        ASSERT_EQ(planned.size(), 4u);
        const DateTime times[] = {c.daily, c.threeDays, c.weekly, c.monthly};
        const char* names[] = {"DAILY", "3DAILY", "WEEKLY", "MONTHLY"};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            const std::string prefix = std::string("NOTIFICATION.") + names[i];
            EXPECT_EQ(planned[i].ChannelId, channel.Id);
            EXPECT_EQ(planned[i].Content.FireTime, times[i]);
            EXPECT_EQ(planned[i].Content.SmallIcon, "icon_small");
            EXPECT_TRUE(OneOf(Phrasings(c.lang, prefix + ".TITLE"), planned[i].Content.Title))
                    << planned[i].Content.Title;
            EXPECT_TRUE(OneOf(Phrasings(c.lang, prefix + ".TEXT"), planned[i].Content.Text)) << planned[i].Content.Text;
            // The dictionary check above would accept this text if the dictionary itself held it,
            // so it is ruled out separately.
            EXPECT_NE(planned[i].Content.Text, "!!!");
        }
    }
}

// The titles are literals here, unlike in the test above, which takes its expected texts from the
// shipped dictionary. Index 0 is the daily reminder, index 3 the monthly one.
TEST_F(NotificationHelperTest, EnglishTitlesAreTheShippedOnes) {
    Session session("en");
    NotificationHelper::ResetAllNotification(*session.storage);
    ASSERT_EQ(session.service->Scheduled().size(), 4u);
    EXPECT_EQ(session.service->Scheduled()[0].Content.Title, "Your daily puzzle is ready");
    EXPECT_EQ(session.service->Scheduled()[3].Content.Title, "Lantrove misses you");
}

TEST_F(NotificationHelperTest, ReplanningReplacesTheOldSet) {
    Session session("en");
    session.env.clock.Set(DateTime(2026, 12, 23, 9, 0));
    NotificationHelper::ResetAllNotification(*session.storage);
    session.env.clock.Advance(TimeSpan::FromHours(3));
    NotificationHelper::ResetAllNotification(*session.storage);

    const auto& planned = session.service->Scheduled();
    ASSERT_EQ(planned.size(), 4u);
    // Counted from the second call at 12:00, not from the first at 9:00.
    EXPECT_EQ(planned[0].Content.FireTime, DateTime(2026, 12, 24, 12, 0));
    EXPECT_EQ(planned[3].Content.FireTime, DateTime(2027, 1, 20, 12, 0));
    // There are four reminders per plan: the first plan took ids 1 to 4, and cancelling it does
    // not free them for reuse.
    EXPECT_EQ(planned[0].Id, 5) << "the second plan is new, not the first one kept";
    EXPECT_EQ(session.service->Channels().size(), 1u);
}

TEST_F(NotificationHelperTest, PlanSurvivesARestartAndTheNextSessionClearsWhatWasShown) {
    Session session("en");
    session.env.clock.Set(DateTime(2026, 12, 1, 20, 0));
    NotificationHelper::ResetAllNotification(*session.storage);

    // Two days later the game runs again: the daily reminder has been shown meanwhile.
    session.env.clock.Set(DateTime(2026, 12, 3, 19, 0));
    session.Restart();
    ASSERT_EQ(session.service->Displayed().size(), 1u);
    EXPECT_EQ(session.service->Displayed()[0].Content.FireTime, DateTime(2026, 12, 2, 20, 0));
    ASSERT_EQ(session.service->Scheduled().size(), 3u);
    EXPECT_EQ(session.service->Scheduled()[0].Content.FireTime, DateTime(2026, 12, 4, 20, 0));

    NotificationHelper::ResetAllNotification(*session.storage);
    EXPECT_TRUE(session.service->Displayed().empty());
    ASSERT_EQ(session.service->Scheduled().size(), 4u);
    EXPECT_EQ(session.service->Scheduled()[0].Content.FireTime, DateTime(2026, 12, 4, 19, 0));
}

TEST_F(NotificationHelperTest, ASessionStartWritesTheFileOnce) {
    Session session("en");
    session.env.clock.Set(DateTime(2026, 12, 1, 20, 0));
    NotificationHelper::ResetAllNotification(*session.storage);
    // Cancelling, registering the channel and planning four reminders share one write.
    EXPECT_EQ(session.service->WriteCount(), 1);
    // At 8:00 the nearest reminder is due at 20:00 the same day. Replanning moves it to 8:00 on
    // the 3rd, so at 12:00 nothing is due either.
    for (int hour : {8, 12}) {
        SCOPED_TRACE(hour);
        session.env.clock.Set(DateTime(2026, 12, 2, hour, 0));  // before any reminder is due
        session.Restart();
        EXPECT_EQ(session.service->WriteCount(), 0) << "reading writes nothing while nothing is due";
        NotificationHelper::ResetAllNotification(*session.storage);
        EXPECT_EQ(session.service->WriteCount(), 1);
        EXPECT_EQ(session.service->Scheduled().size(), 4u);
    }
    session.Restart();
    EXPECT_EQ(session.service->Scheduled().size(), 4u) << "the one write holds the whole plan";
}

TEST_F(NotificationHelperTest, DamagedFileGivesAFreshPlan) {
    Session session("en");
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before Restart reads it.
    std::ofstream(session.env.dir.Path() / LocalNotifications::FileName, std::ios::trunc) << "{\"scheduled\": [";
    TestSupport::LogCapture log;
    session.Restart();
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "damaged"), 1u);

    NotificationHelper::ResetAllNotification(*session.storage);
    EXPECT_EQ(session.service->Scheduled().size(), 4u);
    session.Restart();
    EXPECT_EQ(session.service->Scheduled().size(), 4u) << "the fresh plan was written";
}

TEST_F(NotificationHelperTest, WithoutTextsNothingIsPlannedButTheOldPlanIsCancelled) {
    Session session("en");
    NotificationHelper::ResetAllNotification(*session.storage);
    // This store is not initialised, so it has no texts, while the bound service still holds the
    // four reminders of the first call.
    Storage unloaded(*session.env.prefs, session.resources, session.env.Services("en"));
    TestSupport::LogCapture log;
    NotificationHelper::ResetAllNotification(unloaded);
    EXPECT_TRUE(session.service->Scheduled().empty());
    EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "no reminders planned"), 1u);
}

TEST_F(NotificationHelperTest, NothingBoundDoesNothing) {
    Session session("en");
    // The service itself stays alive, so its lists can still be read to show that neither call
    // reached it.
    session.binding.reset();
    NotificationHelper::ResetAllNotification(*session.storage);
    NotificationHelper::NotificationMessage("t", "c", 5);
    EXPECT_TRUE(session.service->Channels().empty());
    EXPECT_TRUE(session.service->Scheduled().empty());
}

}  // namespace
