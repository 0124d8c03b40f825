/*
 * Checks the parser of command-line flags and the choice of data and cache folders.
 * ParseCommandLine takes the arguments, program name first, and gives either the options or
 * nothing with a message in error. The folder test changes environment variables of the whole
 * process, so it saves them first and restores them at the end.
 */
#include "platform/host/CommandLine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using Platform::Host::ParseCommandLine;

TEST(CommandLine, FlagsTable) {
    std::string error;
    auto o = ParseCommandLine({"lantrove", "--headless", "--frames", "120", "--screenshot", "out.png", "--size",
                               "720x1280", "--data-dir", "/tmp/d", "--automation", "--software", "--gallery"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->automation);
    EXPECT_TRUE(o->software);
    EXPECT_TRUE(o->gallery);

    auto defaults = ParseCommandLine({"lantrove"}, error);
    ASSERT_TRUE(defaults);
    // No real count can be confused with -1, so it stands for a run without --frames.
    EXPECT_EQ(defaults->frames, -1);
    EXPECT_FALSE(defaults->headless);
    EXPECT_FALSE(defaults->gallery);
    // Tells a size asked for with --size from the default width and height, which the numbers
    // alone could not show.
    EXPECT_FALSE(defaults->sizeGiven);
    EXPECT_FALSE(defaults->fullscreen);
    EXPECT_FALSE(defaults->resetWindow);
    EXPECT_EQ(defaults->lang, "");
    EXPECT_TRUE(o->sizeGiven);
}

TEST(CommandLine, DesktopFlags) {
    std::string error;
    auto o = ParseCommandLine({"lantrove", "--fullscreen", "--reset-window", "--lang", "pl"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->resetWindow);
    EXPECT_EQ(o->lang, "pl");
    EXPECT_FALSE(o->sizeGiven);
}

TEST(CommandLine, FaultsAreRefusedWithAMessage) {
    // The faults are a missing value, a value that is no number, a negative count, malformed or
    // too small sizes, an unknown flag and an empty language. "10x10" is well formed and is
    // refused for its value alone.
    const std::vector<std::vector<std::string>> bad = {
            {"lantrove", "--frames"},      {"lantrove", "--frames", "ten"}, {"lantrove", "--frames", "-3"},
            {"lantrove", "--size", "100"}, {"lantrove", "--size", "10x10"}, {"lantrove", "--size", "axb"},
            {"lantrove", "--what"},        {"lantrove", "--data-dir"},      {"lantrove", "--lang"},
            {"lantrove", "--lang", ""},
    };
    for (const auto& args : bad) {
        // Fresh in each round, so a message left by an earlier case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args.back();
        EXPECT_FALSE(error.empty()) << args.back();
    }
}

TEST(CommandLine, DataAndCacheFoldersFollowTheXdgVariables) {
    // The variables of this process, put back afterwards.
    struct Saved {
        std::string name;
        // Empty optional means the variable was not set, which differs from set to an empty string
        // when it is put back.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        // Copied into a string, since the pointer from getenv may stop being valid once setenv
        // changes the variable.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("XDG_CACHE_HOME", "/xdg/cache", 1);
    // The application's folder name is appended to the XDG folder; without one, the usual place
    // under HOME is taken.
    EXPECT_EQ(Platform::Host::DefaultDataDir(), "/xdg/data/lantrove");
    EXPECT_EQ(Platform::Host::DefaultCacheDir(), "/xdg/cache/lantrove");
    setenv("XDG_DATA_HOME", "", 1);  // empty counts as unset
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(Platform::Host::DefaultDataDir(), "/home/player/.local/share/lantrove");
    EXPECT_EQ(Platform::Host::DefaultCacheDir(), "/home/player/.cache/lantrove");
    // The checks above are EXPECT and not ASSERT, so this loop is reached even when one of them
    // fails. An early return would leave the changed variables to later tests.
    for (const auto& s : saved) {
        if (s.value)
            setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            unsetenv(s.name.c_str());
    }
}
