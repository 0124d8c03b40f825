/*
 * Checks reading files under a size limit and replacing them through a temporary file next to the
 * target. The tests work on real files in temporary folders. Failures are provoked by putting
 * folders where the writer needs a file, and the old content must survive them.
 */
#include "platform/core/Files.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(Files, AFileOverTheLimitIsNotRead) {
    struct Case {
        const char* name;
        std::size_t bytes;  // 0: no file
        bool read;
    };
    // The limit of 10 passed below is inclusive: ten bytes are read, eleven are refused.
    const Case cases[] = {{"missing", 0, false}, {"under", 9, true}, {"at the limit", 10, true}, {"over", 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.bytes > 0) {
            dir.Write("settings.json", std::string(c.bytes, 'x'));
        }
        TestSupport::LogCapture log;
        const auto text = Platform::Core::ReadFile(dir.Path() / "settings.json", 10);
        EXPECT_EQ(text.has_value(), c.read);
        if (text) {
            EXPECT_EQ(text->size(), c.bytes);
        }
        // Both a missing and an oversized file give no text, but only the oversized one is worth a
        // warning.
        const bool refused = c.bytes > 10;
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "settings.json"), refused ? 1u : 0u);
    }
}

TEST(Files, WriteReplacesTheWholeFileAndMakesTheFolders) {
    TempDir dir;
    auto path = dir.Path() / "a" / "b" / "state.json";
    std::string error;
    ASSERT_TRUE(Platform::Core::WriteFileReplacing(path, "a much longer first content\n", error)) << error;
    // The second text is shorter on purpose: writing over the old bytes without dropping the rest
    // would leave a tail of the first.
    ASSERT_TRUE(Platform::Core::WriteFileReplacing(path, "short\n", error)) << error;
    EXPECT_EQ(Platform::Core::ReadFile(path).value_or("missing"), "short\n");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(Files, FailedWriteLeavesTheOldFileAndSaysWhy) {
    TempDir dir;
    auto path = dir.Path() / "state.json";
    std::string error;
    ASSERT_TRUE(Platform::Core::WriteFileReplacing(path, "old\n", error)) << error;
    // A folder where the temporary file should go: it cannot be written.
    std::filesystem::create_directory(path.string() + ".tmp");
    EXPECT_FALSE(Platform::Core::WriteFileReplacing(path, "new\n", error));
    // The error has to name the temporary file, since that is the path that could not be written.
    EXPECT_NE(error.find("state.json.tmp"), std::string::npos) << error;
    EXPECT_EQ(Platform::Core::ReadFile(path).value_or("missing"), "old\n");

    // A folder in place of the file itself: the replacing step fails.
    auto blocked = dir.Path() / "blocked";
    // The target is a folder with something in it, so a file cannot take its place, and the inner
    // folder shows afterwards that nothing was deleted.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(Platform::Core::WriteFileReplacing(blocked, "text", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // The temporary file was written before the replacing step failed, so it has to be cleared
    // away.
    EXPECT_FALSE(std::filesystem::exists(blocked.string() + ".tmp"));
}
