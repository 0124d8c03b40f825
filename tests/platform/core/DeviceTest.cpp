/*
 * Checks how the language and the first day of the week are derived from locale variables. Each
 * case builds a device around a made-up environment, so the results don't depend on the machine
 * running the tests. The week's first day is also checked directly against the table, by locale
 * name.
 */
#include "platform/core/Device.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Platform::Core::DayOfWeek;
using Platform::Core::Device;

namespace {
Device WithEnv(std::map<std::string, std::string> env) {
    // The lambda owns the map, so the pointers it returns stay valid as long as the lambda does.
    // An unset name gives null, as getenv does, which differs from a variable set to an empty
    // string.
    return Device([env = std::move(env)](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}
}  // namespace

TEST(Device, SystemLanguageFromTheLocaleEnvironment) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // The cases fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An empty LANGUAGE is passed
    // over, and of a list such as "pl:en" the first entry counts. "C", "POSIX" and text that is no
    // locale name give an empty language.
    const Case cases[] = {
            {{{"LANG", "de_DE.UTF-8"}}, "de"},
            {{{"LANG", "pt_BR"}}, "pt"},
            {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
            {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "ru"},
            {{{"LANGUAGE", "pl:en"}, {"LC_ALL", "de_DE.UTF-8"}}, "pl"},
            {{{"LANGUAGE", ""}, {"LANG", "it_IT@euro"}}, "it"},
            {{{"LANG", "sr_RS@latin"}}, "sr"},
            {{{"LANG", "C.UTF-8"}}, ""},
            {{{"LANG", "POSIX"}}, ""},
            {{{"LANG", "../../etc"}}, ""},
            {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithEnv(c.env).SystemLanguage(), c.language) << (c.env.empty() ? "" : c.env.begin()->second);
    }
}

TEST(Device, FirstDayOfWeekOfTheCulture) {
    struct Case {
        std::map<std::string, std::string> env;
        DayOfWeek first;
    };
    // LC_ALL wins over LC_TIME, which wins over LANG; with nothing set the answer is Sunday.
    const Case cases[] = {
            {{{"LANG", "en_US.UTF-8"}}, DayOfWeek::Sunday},
            {{{"LANG", "pt_BR.UTF-8"}}, DayOfWeek::Sunday},
            {{{"LANG", "de_DE.UTF-8"}}, DayOfWeek::Monday},
            {{{"LANG", "en_GB.UTF-8"}}, DayOfWeek::Monday},
            {{{"LANG", "en_US.UTF-8"}, {"LC_TIME", "ru_RU.UTF-8"}}, DayOfWeek::Monday},
            {{{"LC_ALL", "ar_EG.UTF-8"}, {"LC_TIME", "en_US"}}, DayOfWeek::Saturday},
            {{{"LANG", "C.UTF-8"}}, DayOfWeek::Sunday},
            {{}, DayOfWeek::Sunday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithEnv(c.env).FirstDayOfWeek(), c.first) << c.env.begin()->second;
    }
}

TEST(Device, FirstDayOfWeekTable) {
    EXPECT_EQ(Device::FirstDayOfWeekByTable("en_US"), DayOfWeek::Sunday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable("pt_BR"), DayOfWeek::Sunday);
    // The region decides, not the language alone: Portuguese starts on Sunday in Brazil and on
    // Monday in Portugal.
    EXPECT_EQ(Device::FirstDayOfWeekByTable("pt_PT"), DayOfWeek::Monday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable("fr_FR"), DayOfWeek::Monday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable("fa_IR"), DayOfWeek::Saturday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable("en"), DayOfWeek::Sunday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable("pl"), DayOfWeek::Monday);
    EXPECT_EQ(Device::FirstDayOfWeekByTable(""), DayOfWeek::Sunday);
}
