#pragma once
// What the device says about its user: the system language and the first day of the week of
// its culture. Read from the POSIX locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG for
// the language; LC_ALL, LC_TIME, LANG for the culture). The environment is read through an
// injectable lookup so tests can give their own.
#include "platform/core/DateTime.hpp"

#include <functional>
#include <string>

namespace Platform::Core {

class Device {
public:
    // Answers the value of an environment variable, or nullptr when it is not set.
    using EnvLookup = std::function<const char*(const char*)>;

    // Reads the process environment.
    Device();
    explicit Device(EnvLookup env) : _env(std::move(env)) {}

    // The lower-case ISO 639 code of the system language ("de" for "de_DE.UTF-8", "pt" for
    // "pt_BR"); the empty text when the locale names no language ("C", "POSIX" or unset).
    std::string SystemLanguage() const;

    // The culture's locale name without encoding or modifier ("de_DE"), empty for "C"/unset.
    std::string CultureName() const;

    // The first day of the week in the culture: glibc's locale data when the locale is
    // installed, otherwise a table by territory (Sunday in the Americas and parts of Asia,
    // Saturday in much of the Middle East, Monday elsewhere; Sunday for "C").
    DayOfWeek FirstDayOfWeek() const;

    // The table used when the locale data is not available; `culture` as "en_US" or "de".
    static DayOfWeek FirstDayOfWeekByTable(const std::string& culture);

private:
    // The first non-empty value among the given variables.
    std::string FirstSet(std::initializer_list<const char*> names) const;

    EnvLookup _env;
};

}  // namespace Platform::Core
