#include "platform/core/Files.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(Files, AFileOverTheLimitIsNotRead) {
    struct Case {
        const char* name;
        std::size_t bytes;  // 0: no file
        bool read;
    };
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
        const bool refused = c.bytes > 10;
        EXPECT_EQ(log.Count(Platform::Log::Level::Warn, "settings.json"), refused ? 1u : 0u);
    }
}
