/*
 * Derives a language code and a first weekday from locale names found in environment variables.
 * Both the language and the culture take the first non-empty variable of their own list and strip
 * it to its bare name. The weekday then comes from the C library's locale data where that can be
 * loaded, and otherwise from fixed tables keyed by territory or language. Nothing is cached, so
 * each query reads the variables again.
 */
#include "platform/core/Device.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace Platform::Core {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "C", "POSIX" and "C.UTF-8" -> "".
std::string StripLocale(std::string_view name) {
    // Without a dot or at sign, end is npos and substr keeps the whole name.
    std::size_t end = name.find_first_of(".@");
    std::string base(name.substr(0, end));
    if (base == "C" || base == "POSIX") {
        return {};
    }
    return base;
}

std::string LanguageOf(std::string_view culture) {
    std::string lang(culture.substr(0, culture.find_first_of("_-")));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only one to three ASCII-style letters pass as a language code; anything else, such as a
    // longer word or a name with digits, yields the empty text instead of a wrong code.
    bool letters = !lang.empty() && lang.size() <= 3 &&
                   std::all_of(lang.begin(), lang.end(), [](unsigned char c) { return std::islower(c) != 0; });
    return letters ? lang : std::string();
}

}  // namespace

Device::Device() : _env([](const char* name) -> const char* { return std::getenv(name); }) {}

std::string Device::FirstSet(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        const char* value = _env(name);
        // A variable set to the empty text counts as unset, so an empty LC_ALL still lets LANG
        // decide.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string Device::SystemLanguage() const {
    std::string value = FirstSet({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    // LANGUAGE is a priority list ("de:en"); its first entry is the user's language.
    value = value.substr(0, value.find(':'));
    return LanguageOf(StripLocale(value));
}

// LC_TIME stands here where SystemLanguage has LC_MESSAGES, so the two can differ: with LC_ALL
// unset, LC_MESSAGES=en_US and LC_TIME=de_DE give English text but a German week.
std::string Device::CultureName() const { return StripLocale(FirstSet({"LC_ALL", "LC_TIME", "LANG"})); }

DayOfWeek Device::FirstDayOfWeek() const {
    std::string culture = CultureName();
    if (culture.empty()) {
        return DayOfWeek::Sunday;
    }
#if defined(__GLIBC__)
    // The locale data gives a reference date that starts a week (week_1stday, YYYYMMDD) and the
    // first weekday counted from it (first_weekday, 1 = that day).
    for (const std::string& name : {culture + ".UTF-8", culture + ".utf8", culture}) {
        // Fails when no locale of exactly this name is installed, which is why several spellings
        // of the encoding are tried in turn.
        locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        if (loc == static_cast<locale_t>(nullptr)) {
            continue;
        }
        // For this item glibc returns the number itself in place of a pointer, so the pointer
        // value is converted and must not be dereferenced. The next item is a real pointer to one
        // byte, read before freelocale releases the data behind it.
        const auto ref = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, loc)));
        const int first = static_cast<unsigned char>(*nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, loc));
        freelocale(loc);
        const int y = ref / 10000, m = ref / 100 % 100, d = ref % 100;
        // Implausible values are passed over, so the next spelling or finally the table decides.
        if (DateTime::IsValidDate(y, m, d) && first >= 1 && first <= 7) {
            // With reference date 19971130, a Sunday (0), and first = 2, the result is (0 + 2 - 1)
            // % 7 = 1, Monday.
            int refDay = static_cast<int>(DateTime(y, m, d).GetDayOfWeek());
            return static_cast<DayOfWeek>((refDay + first - 1) % 7);
        }
    }
#endif
    return FirstDayOfWeekByTable(culture);
}

DayOfWeek Device::FirstDayOfWeekByTable(const std::string& culture) {
    // Territories whose weeks start on Sunday or Saturday; every other one starts on Monday.
    static constexpr std::string_view Sunday[] = {"AG", "AS", "BD", "BR", "BS", "BT", "BW", "BZ", "CA", "CN", "CO",
                                                  "DM", "DO", "ET", "GT", "GU", "HK", "HN", "ID", "IL", "IN", "JM",
                                                  "JP", "KE", "KH", "KR", "LA", "MH", "MM", "MO", "MT", "MX", "MZ",
                                                  "NI", "NP", "PA", "PE", "PH", "PK", "PR", "PY", "SA", "SG", "SV",
                                                  "TH", "TT", "TW", "UM", "US", "VE", "VI", "WS", "YE", "ZA", "ZW"};
    static constexpr std::string_view Saturday[] = {"AE", "AF", "BH", "DJ", "DZ", "EG", "IQ", "IR",
                                                    "JO", "KW", "LY", "OM", "QA", "SD", "SY"};
    // A language without a territory takes the territory most of its speakers live in.
    static constexpr std::string_view SundayLanguages[] = {"en", "he", "ja", "ko", "zh", "hi", "th"};
    static constexpr std::string_view SaturdayLanguages[] = {"ar", "fa"};

    std::string_view name(culture);
    std::size_t sep = name.find_first_of("_-");
    auto contains = [](auto& list, std::string_view v) {
        return std::find(std::begin(list), std::end(list), v) != std::end(list);
    };
    if (sep != std::string_view::npos) {
        // Two characters after the separator, upper-cased below so that "en-us" matches "US". A
        // name ending in the separator gives an empty territory, which is in neither list and ends
        // as Monday.
        std::string territory(name.substr(sep + 1, 2));
        std::transform(territory.begin(), territory.end(), territory.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (contains(Sunday, territory)) {
            return DayOfWeek::Sunday;
        }
        if (contains(Saturday, territory)) {
            return DayOfWeek::Saturday;
        }
        // A given territory settles the answer without looking at the language: "ar_MA" starts on
        // Monday although "ar" alone starts on Saturday.
        return DayOfWeek::Monday;
    }
    std::string lang = LanguageOf(name);
    // A name with no usable language gets Sunday, the same answer FirstDayOfWeek gives for an
    // empty culture.
    if (lang.empty() || contains(SundayLanguages, lang)) {
        return DayOfWeek::Sunday;
    }
    if (contains(SaturdayLanguages, lang)) {
        return DayOfWeek::Saturday;
    }
    return DayOfWeek::Monday;
}

}  // namespace Platform::Core
