// lantrove-content: reads the shipped level content with the game's own loaders.
//
//   lantrove-content [--assets DIR] [--lists DIR] check
//   lantrove-content [--assets DIR] level LANG pack|calendar P1 P2
//   lantrove-content [--assets DIR] stats
//
// `check` validates every language's word list and packs against the pack list and the rules of
// the content (target counts, dial sizes, letter sets used once, tutorial levels, hand-written
// lists, daily puzzles of nearby days asking for different words) and the localisation
// dictionaries against the English one; it prints every fault and exits 1 when there is any.
// The assets folder defaults to $LANTROVE_ASSETS, else ./assets; the hand-written lists default
// to <assets>/../tools/content/lists.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/content/IResourceReader.hpp"
#include "game/content/Letters.hpp"
#include "game/content/LevelPresetData.hpp"
#include "game/content/PresetData.hpp"
#include "game/content/Utf16.hpp"
#include "game/content/WordsContainer.hpp"
#include "game/data/CalendarHelper.hpp"
#include "game/data/PackInfo.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

namespace {

using Platform::Core::ReadFile;

using Lantrove::Data::PackInfo;
using Lantrove::Data::Player::CalendarHelper;
using Lantrove::Data::Preset::FileResourceReader;
using Lantrove::Data::Preset::LevelPresetData;
using Lantrove::Data::Preset::PresetData;
using Lantrove::Text::ToUtf16;
using Lantrove::Text::ToUtf8;
using GameMode = PresetData::GameMode;
namespace fs = std::filesystem;

// The order here is the order of the report. RunLevel accepts no other code, and CheckLangFiles
// passes over "en" because the others are compared with it.
const std::vector<std::string> Languages = {"ru", "en", "fr", "it", "es", "pt", "pl", "de"};
// Shares one number space with the pack ids, which are positions in the pack list from 0 up, so
// `id >= 0` tells a listed pack from the calendar. Being negative it also sorts first in the maps
// of LanguageStats.
constexpr std::int32_t CalendarPack = -1;
// Two years of months of 32 slots, so that no daily puzzle repeats within two years; Russian's
// pool of common dictionary forms gives fewer levels at full quality.
constexpr std::size_t CalendarMinimum = 24 * 32;
// For Russian the minimum is 12 * 32 = 384 levels instead of 24 * 32 = 768. A code that is not in
// this map gets CalendarMinimum.
const std::map<std::string, std::size_t> CalendarMinimumOf = {{"ru", 12 * 32}};
// Applied twice to a level: to all its targets, and again to those of three letters or more, so
// two-letter words cannot make up the minimum.
constexpr std::size_t FewestTargets = 3;
constexpr std::size_t MostTargets = 12;
constexpr std::int32_t TutorialLevels = 3;
// The most levels of one pack that ask for the same word, so that a pack does not repeat itself.
constexpr std::size_t MostRepeats = 3;
// Bounds both the words of the word list and the CountLetters of a pack, since a dial of n letters
// has no use for a longer word.
constexpr std::size_t LongestWord = 8;
// The daily puzzles of this many days in a row never ask for the same word twice
// (CALENDAR_WINDOW of tools/content/levels.py); checked on the days the game opens from the
// calendar's first month on, for this many months.
constexpr std::int32_t CalendarWindowDays = 14;
constexpr std::int32_t CalendarCheckedMonths = 50 * 12;
// The most calendar repeats one language reports before it only counts them.
constexpr std::size_t CalendarRepeatsShown = 5;

// What main() gathers from the command line. The command itself is args[0] and its operands
// follow, so the counts and indices in RunLevel include the command word.
struct Options {
    fs::path assets;
    fs::path lists;
    std::vector<std::string> args;
};

// Collects faults in the order they are found instead of stopping at the first, so one run reports
// them all. RunCheck derives the exit status from whether the list is empty.
class Faults {
public:
    void Add(const std::string& text) { _items.push_back(text); }
    const std::vector<std::string>& Items() const { return _items; }

private:
    std::vector<std::string> _items;
};

// Both \n and \r end a line and empty lines are dropped, so "A\r\nB" gives A and B with nothing
// between them. The result therefore counts words, not physical lines, which the comparison with
// the game's own word count relies on.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!current.empty()) {
                out.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        out.push_back(current);
    }
    return out;
}

// Upper case of the letters the shipped alphabets use (Basic Latin, Latin-1, Latin
// Extended-A, Cyrillic), with the word list's spellings: the sharp s becomes its capital, yo
// becomes ye.
char16_t ToUpperLetter(char16_t c) {
    // Needs its own case: the capital sharp s is U+1E9E, far from the fixed offsets used below.
    if (c == u'ß') {
        return u'ẞ';
    }
    // Has to come before the 0x450 range below, which would turn yo (0x451) into its own capital
    // (0x401) instead of folding it into ye.
    if (c == u'ё' || c == u'Ё') {
        return u'Е';
    }
    // These alphabets keep a capital 0x20 below its small letter, for example 0x44F becomes 0x42F.
    // 0xF7 is the division sign in the middle of the Latin-1 letters and must stay as it is.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) {
        return static_cast<char16_t>(c - 0x20);
    }
    // The one small Latin-1 letter of this block whose capital lies outside it, so subtracting
    // 0x20 would give the wrong letter.
    if (c == 0xFF) {
        return 0x178;
    }
    // The second row of small Cyrillic letters lies 0x50 above its capitals: 0x456 becomes 0x406.
    if (c >= 0x450 && c <= 0x45F) {
        return static_cast<char16_t>(c - 0x50);
    }
    // In Latin Extended-A a small letter directly follows its capital, but the parity changes
    // along the block. Where capitals are even, 0x105 becomes 0x104; where they are odd, 0x142
    // becomes 0x141. The gaps between the ranges hold characters that do not follow the pairing.
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 1) || (oddUpper && c % 2 == 0)) {
        return static_cast<char16_t>(c - 1);
    }
    return c;
}

// Words of a hand-written list (one or more per line, '#' starts a comment), written as the word
// list writes them.
std::set<std::u16string> ReadHandList(const fs::path& file) {
    std::set<std::u16string> out;
    const auto text = ReadFile(file);
    // A file that cannot be read counts as an empty list and is not reported here. The effect
    // depends on the list: an empty deny list forbids nothing, while an empty allow2 list permits
    // no two-letter word.
    if (!text) {
        return out;
    }
    for (const auto& line : SplitLines(*text)) {
        // Without a '#', find() returns npos and substr() keeps the whole line. A line "cat dog #
        // pets" adds CAT and DOG.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word) {
            std::u16string w = ToUtf16(word);
            std::transform(w.begin(), w.end(), w.begin(), ToUpperLetter);
            out.insert(w);
        }
    }
    return out;
}

// A character the word list must not hold: lower-case letters of the shipped alphabets, the
// sharp s (its capital is written), Russian yo (folded), combining marks (not NFC), controls.
bool BadWordChar(char16_t c) { return ToUpperLetter(c) != c || c == u'Ё' || (c >= 0x300 && c <= 0x36F) || c <= 0x20; }

// Takes a copy and leaves the caller's text alone. Two texts with the same letters in any order
// give the same result, as LATER and ALERT both give AELRT, so it serves as the key of a letter
// set.
std::u16string Sorted(std::u16string text) {
    std::sort(text.begin(), text.end());
    return text;
}

// Each letter of the dial can be used once per occurrence: LEVEL needs two L and two E. A letter
// the dial lacks starts at 0 in the map, drops to -1 at its first use and ends the test.
bool Spellable(const std::u16string& word, const std::u16string& letters) {
    std::unordered_map<char16_t, int> have;
    for (char16_t c : letters) {
        ++have[c];
    }
    for (char16_t c : word) {
        if (--have[c] < 0) {
            return false;
        }
    }
    return true;
}

std::vector<PackInfo> LoadPackList(const Options& options, Faults* faults) {
    const fs::path file = options.assets / "config" / "Packs.json";
    const auto text = ReadFile(file);
    if (!text) {
        // RunStats passes null because it only wants the numbers. Either way the caller receives
        // an empty list and must cope with it.
        if (faults != nullptr) {
            faults->Add("Packs.json: cannot read " + file.string());
        }
        return {};
    }
    return Lantrove::Data::ParsePackList(*text);
}

void CheckPackList(const std::vector<PackInfo>& packs, Faults& faults) {
    if (packs.size() < 21) {
        faults.Add("Packs.json: " + std::to_string(packs.size()) + " packs, want 20 or more and the endless one");
    }
    // The empty list is tested first because back() on an empty vector is undefined.
    if (packs.empty() || !packs.back().Infinity) {
        faults.Add("Packs.json: the last pack is not the endless one");
    }
    // Starts at 0 so that the first pack has nothing to fall short of. Equal letter counts are
    // allowed, and the endless pack is exempt from the rising order.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const auto& p = packs[i];
        const std::string at = "Packs.json pack " + std::to_string(i);
        if (p.Icon != "packs/pack_" + std::to_string(i)) {
            faults.Add(at + ": icon '" + p.Icon + "'");
        }
        if (p.Infinity && i + 1 != packs.size()) {
            faults.Add(at + ": an endless pack before the last");
        }
        if (!p.Infinity && p.CountLetters < previous) {
            faults.Add(at + ": fewer letters than the pack before");
        }
        if (p.CountLetters < 3 || p.CountLetters > static_cast<std::int32_t>(LongestWord)) {
            faults.Add(at + ": " + std::to_string(p.CountLetters) + " letters");
        }
        for (float c : {p.Color.r, p.Color.g, p.Color.b, p.Color.a}) {
            if (c < 0.0F || c > 1.0F) {
                faults.Add(at + ": colour out of 0..1");
                // One fault per pack is enough, however many of the four components are out of
                // range.
                break;
            }
        }
        previous = p.CountLetters;
    }
}

// Filled by CheckLanguage as it goes through one language, so each language needs a fresh one.
// RunStats prints it and RunCheck drops it. A pack without readable levels has no entry in
// `levels`, which is how RunStats comes to leave it out.
struct LanguageStats {
    std::size_t words = 0;
    std::map<std::int32_t, std::size_t> levels;        // pack id -> levels
    std::map<std::int32_t, std::size_t> targets;       // pack id -> targets over all levels
    std::map<std::int32_t, std::size_t> fewest;        // pack id -> fewest targets in a level
    std::map<std::int32_t, std::size_t> most;          // pack id -> most targets in a level
    std::map<std::size_t, std::size_t> calendarDials;  // dial size -> calendar levels
    std::set<std::u16string> targetWords;
};

// The calendar as the game opens it, day after day: no day asks for a word that one of the
// CalendarWindowDays - 1 days before it asked for.
void CheckCalendarDays(PresetData& preset, const std::string& code, Faults& faults) {
    std::unordered_map<std::u16string, std::int32_t> lastDay;  // word -> the last day that asked for it
    std::size_t repeats = 0;
    // Counts days across month borders, so the last day of one month and the first of the next are
    // 1 apart. It advances in the inner loop's header, which keeps the count right when a day
    // without a level is skipped.
    std::int32_t day = 0;
    for (std::int32_t month = CalendarHelper::StartGlobalMonth;
         month < CalendarHelper::StartGlobalMonth + CalendarCheckedMonths; ++month) {
        const std::int32_t length = CalendarHelper::CalcCountDaysInGlobalMonth(month);
        for (std::int32_t d = 1; d <= length; ++d, ++day) {
            const auto level = preset.LoadLevel(GameMode::Calendar, month, d);
            if (level == nullptr) {
                continue;  // reported with the calendar's levels
            }
            for (const auto& w : level->Words) {
                // try_emplace leaves an existing entry untouched, so it->second is still the
                // previous day here and is moved on only after the gap is taken. A word of day 3
                // seen again on day 10 has gap 7 and is a fault; on day 17 the gap is 14 and it
                // passes.
                const auto [it, fresh] = lastDay.try_emplace(w, day);
                if (!fresh) {
                    const std::int32_t gap = day - it->second;
                    // The && order matters: `repeats` grows only for gaps that are too short, and
                    // it keeps growing after the limit so that the remainder can be reported.
                    // Twelve repeats give five lines and then "7 more".
                    if (gap < CalendarWindowDays && repeats++ < CalendarRepeatsShown) {
                        faults.Add(code + " calendar: " + ToUtf8(w) + " on day " + std::to_string(d) +
                                   " of global month " + std::to_string(month) + " again after " + std::to_string(gap) +
                                   (gap == 1 ? " day" : " days") + " (at least " + std::to_string(CalendarWindowDays) +
                                   " wanted)");
                    }
                    it->second = day;
                }
            }
        }
    }
    if (repeats > CalendarRepeatsShown) {
        faults.Add(code + " calendar: " + std::to_string(repeats - CalendarRepeatsShown) +
                   " more words asked for again within " + std::to_string(CalendarWindowDays - 1) + " days");
    }
}

// Checks the word list first, then the game's index of it, then each pack and the calendar level
// by level. `packs` must be in file order, since a position in it is the pack id. Without a word
// list it returns at once and leaves `stats` empty, because no level can be resolved.
void CheckLanguage(const Options& options, const std::vector<PackInfo>& packs, const std::string& code, Faults& faults,
                   LanguageStats& stats) {
    FileResourceReader reader(options.assets / "Resources");
    const std::string listPath = "Locale/" + code + "/Levels/words";
    const auto listText = reader.ReadText(listPath);
    if (!listText) {
        faults.Add(code + ": no word list " + listPath);
        return;
    }
    const fs::path lists = options.lists / code;
    const auto allow2 = ReadHandList(lists / "allow2.txt");
    const auto deny = ReadHandList(lists / "deny.txt");
    const auto notTarget = ReadHandList(lists / "not_target.txt");
    // Written by the builder from the bad-word and name lists (see docs/CONTENT.md).
    const auto offensive = ReadHandList(lists / "offensive.txt");
    const auto names = ReadHandList(lists / "names.txt");

    const auto lines = SplitLines(*listText);
    std::unordered_set<std::u16string> seen;
    for (const auto& line : lines) {
        const std::u16string w = ToUtf16(line);
        // insert() reports whether the word was new, so the first copy passes and each later copy
        // is a fault.
        if (!seen.insert(w).second) {
            faults.Add(code + ": word " + line + " repeats");
        }
        if (std::any_of(w.begin(), w.end(), BadWordChar)) {
            faults.Add(code + ": word " + line + " is not written in capitals (NFC)");
        }
        // Sizes are in UTF-16 units, and one unit is one letter for the shipped alphabets. Words
        // of 3 to 8 letters pass, and a word of two passes only when allow2.txt names it.
        if (w.size() > LongestWord || w.size() < 2 || (w.size() == 2 && !allow2.contains(w))) {
            faults.Add(code + ": word " + line + " has " + std::to_string(w.size()) + " letters");
        }
        if (deny.contains(w)) {
            faults.Add(code + ": denied word " + line + " is in the word list");
        }
    }

    PresetData preset(reader, code);
    stats.words = static_cast<std::size_t>(preset.Words().Count());
    // Levels name their words by index, so the game and this tool have to see the same number of
    // words in the file.
    if (stats.words != lines.size()) {
        faults.Add(code + ": the game indexes " + std::to_string(stats.words) + " words of " +
                   std::to_string(lines.size()) + " lines");
    }

    // Declared outside the pack loop so that a letter set is unique over all packs and the
    // calendar of the language, not just within one pack. The value is the place that used the set
    // first, for the fault's text.
    std::map<std::u16string, std::string> letterSets;
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        ids.push_back(static_cast<std::int32_t>(i));
    }
    // The calendar goes last, so a letter set it shares with a pack is reported at the calendar
    // level and names the pack's level as the first user.
    ids.push_back(CalendarPack);
    for (const std::int32_t id : ids) {
        const std::string where = code + "/pack_" + std::to_string(id);
        const Platform::Json::Node doc = preset.LoadPack(id);
        const Platform::Json::Node levels = doc["levels"];
        if (!levels.IsArray() || levels.Count() == 0) {
            faults.Add(where + ": missing or without levels");
            continue;
        }
        const std::size_t count = levels.Count();
        stats.levels[id] = count;
        // The test of `id` has to come first: the calendar has no entry in the pack list, and -1
        // cast to size_t would index far outside it.
        if (id >= 0 && count != static_cast<std::size_t>(packs[static_cast<std::size_t>(id)].CountLevels)) {
            faults.Add(where + ": " + std::to_string(count) + " levels, the pack list says " +
                       std::to_string(packs[static_cast<std::size_t>(id)].CountLevels));
        }
        const auto minimumAt = CalendarMinimumOf.find(code);
        const std::size_t calendarMinimum = minimumAt == CalendarMinimumOf.end() ? CalendarMinimum : minimumAt->second;
        if (id == CalendarPack && count < calendarMinimum) {
            faults.Add(where + ": " + std::to_string(count) + " calendar levels, want at least " +
                       std::to_string(calendarMinimum));
        }
        // One above the permitted maximum, so the first level within the limits lowers it. Without
        // this, std::min would start from the map's default 0 and stay there.
        stats.fewest[id] = MostTargets + 1;
        std::map<std::u16string, std::size_t> uses;
        for (std::size_t li = 0; li < count; ++li) {
            const std::string at = where + " level " + std::to_string(li);
            const Platform::Json::Node raw = levels[li];
            const auto level = preset.LoadLevelFromPack(id, static_cast<std::int32_t>(li));
            if (level == nullptr) {
                faults.Add(at + ": does not load");
                continue;
            }
            // The raw JSON is read beside the loaded level because the loaded one alone does not
            // show how many words were asked for. A difference in number reveals an index that
            // gave no word.
            if (!raw["words"].IsArray() || level->Words.size() != raw["words"].Count()) {
                faults.Add(at + ": a word index lies outside the word list");
            }
            const auto& words = level->Words;
            stats.targets[id] += words.size();
            stats.fewest[id] = std::min(stats.fewest[id], words.size());
            stats.most[id] = std::max(stats.most[id], words.size());
            if (words.size() < FewestTargets || words.size() > MostTargets) {
                faults.Add(at + ": " + std::to_string(words.size()) + " targets");
            }
            // Also feeds `uses` below, so that a target written twice in one level counts as one
            // level using it.
            std::set<std::u16string> distinct(words.begin(), words.end());
            if (distinct.size() != words.size()) {
                faults.Add(at + ": a target repeats");
            }
            std::size_t real = 0;
            for (const auto& w : distinct) {
                ++uses[w];
            }
            for (const auto& w : words) {
                stats.targetWords.insert(w);
                if (w.size() < 3 && !allow2.contains(w)) {
                    faults.Add(at + ": target " + ToUtf8(w) + " is shorter than 3 letters");
                }
                if (notTarget.contains(w)) {
                    faults.Add(at + ": target " + ToUtf8(w) + " is listed as never to be asked for");
                }
                if (deny.contains(w) || offensive.contains(w)) {
                    faults.Add(at + ": target " + ToUtf8(w) + " is on a list of offensive words");
                }
                if (names.contains(w)) {
                    faults.Add(at + ": target " + ToUtf8(w) + " is a name");
                }
                if (w.size() >= 3) {
                    ++real;
                }
                if (!Spellable(w, level->Letters)) {
                    faults.Add(at + ": target " + ToUtf8(w) + " cannot be spelled from the dial");
                }
            }
            if (real < FewestTargets) {
                faults.Add(at + ": " + std::to_string(real) + " targets of 3 letters or more, want " +
                           std::to_string(FewestTargets));
            }
            // Spellable() shows that each target fits the dial on its own. This compares the dial
            // with the letters collected from all targets together, so a spare letter is a fault
            // too. Both sides are sorted because the order on the dial does not matter.
            if (Sorted(level->Letters) != Sorted(Lantrove::Data::Preset::CollectSetLetters(words))) {
                faults.Add(at + ": the dial is not the letters the targets need");
            }
            // A listed pack has one fixed dial size. Calendar dials may vary, so their sizes are
            // only counted for the statistics.
            if (id >= 0) {
                const auto want = packs[static_cast<std::size_t>(id)].CountLetters;
                if (static_cast<std::int32_t>(level->Letters.size()) != want) {
                    faults.Add(at + ": dial of " + std::to_string(level->Letters.size()) + " letters, the pack has " +
                               std::to_string(want));
                }
            } else {
                ++stats.calendarDials[level->Letters.size()];
            }
            const auto key = Sorted(level->Letters);
            // emplace keeps the first owner of a key, so with three levels of equal letters the
            // second and the third both name the first.
            const auto [it, fresh] = letterSets.emplace(key, at);
            if (!fresh) {
                faults.Add(at + ": same letters as " + it->second);
            }
            // The first three levels of pack 0 may carry the tutorial flag, but only the very
            // first must.
            const bool wantTutorial = id == 0 && li < static_cast<std::size_t>(TutorialLevels);
            if (level->Tutorial && !wantTutorial) {
                faults.Add(at + ": tutorial flag outside the first levels of pack 0");
            }
            if (id == 0 && li == 0 && !level->Tutorial) {
                faults.Add(at + ": the first level is not a tutorial level");
            }
        }
        // Runs after the calendar's levels were loaded one by one above, which is why it can pass
        // over a day without a level in silence.
        if (id == CalendarPack) {
            CheckCalendarDays(preset, code, faults);
        }
        // The calendar is left out because its repeats are judged by distance in days, not by
        // number of levels. In a pack a word may serve three levels; a fourth makes it a fault.
        if (id >= 0) {
            for (const auto& [w, n] : uses) {
                if (n > MostRepeats) {
                    faults.Add(where + ": target " + ToUtf8(w) + " in " + std::to_string(n) + " levels, at most " +
                               std::to_string(MostRepeats));
                }
            }
        }
    }
}

// Key paths of a localisation dictionary: object members to any depth; an array is one key
// (its phrasings or entries may differ in number between languages).
void CollectKeys(const Platform::Json::Node& node, const std::string& prefix, std::set<std::string>& keys) {
    if (node.IsObject()) {
        for (const auto& member : node.Members()) {
            const std::string path = prefix.empty() ? member.key : prefix + "." + member.key;
            // A parent's path is a key of its own: {"a": {"b": 1}} gives "a" and "a.b". If a
            // translation has plain text where English has an object, the inner keys are therefore
            // reported as missing.
            keys.insert(path);
            CollectKeys(member.value, path, keys);
        }
    }
}

void CheckLangFiles(const Options& options, Faults& faults, std::vector<std::string>& notes) {
    FileResourceReader reader(options.assets / "Resources");
    const auto english = reader.ReadText("Locale/en/lang");
    if (!english) {
        // A dictionary that is absent gives a note, not a fault, so it does not change the exit
        // status. Without the English one there is nothing to compare with and the whole step
        // ends.
        notes.push_back("no Locale/en/lang: dictionary keys not compared");
        return;
    }
    std::set<std::string> reference;
    CollectKeys(Platform::Json::Parse(*english, "Locale/en/lang"), "", reference);
    for (const auto& code : Languages) {
        if (code == "en") {
            continue;
        }
        const auto text = reader.ReadText("Locale/" + code + "/lang");
        if (!text) {
            notes.push_back("no Locale/" + code + "/lang: its keys not compared");
            continue;
        }
        const auto doc = Platform::Json::Parse(*text, "Locale/" + code + "/lang");
        if (!doc.IsObject()) {
            faults.Add(code + "/lang: not a JSON object");
            continue;
        }
        std::set<std::string> keys;
        CollectKeys(doc, "", keys);
        // Two passes, one for each direction: keys the translation lacks, then keys that English
        // does not have.
        for (const auto& k : reference) {
            if (!keys.contains(k)) {
                faults.Add(code + "/lang: key " + k + " missing (present in en)");
            }
        }
        for (const auto& k : keys) {
            if (!reference.contains(k)) {
                faults.Add(code + "/lang: key " + k + " not in en");
            }
        }
    }
}

// Runs every check before it prints anything, so notes come first and faults follow in the order
// of the checks. Only faults decide the exit status.
int RunCheck(const Options& options) {
    Faults faults;
    std::vector<std::string> notes;
    const auto packs = LoadPackList(options, &faults);
    CheckPackList(packs, faults);
    if (!fs::is_directory(options.lists)) {
        notes.push_back("no hand-written lists at " + options.lists.string() +
                        ": two-letter, denied and not-target words not checked");
    }
    for (const auto& code : Languages) {
        LanguageStats stats;
        CheckLanguage(options, packs, code, faults, stats);
    }
    CheckLangFiles(options, faults, notes);
    for (const auto& note : notes) {
        std::cout << "note: " << note << "\n";
    }
    for (const auto& fault : faults.Items()) {
        std::cout << "fault: " << fault << "\n";
    }
    std::cout << "check: " << Languages.size() << " languages, " << packs.size() << " packs and the calendar, "
              << faults.Items().size() << " faults\n";
    return faults.Items().empty() ? 0 : 1;
}

int RunLevel(const Options& options) {
    // The command word, the language, the mode and two numbers make five.
    if (options.args.size() != 5) {
        std::cerr << "usage: lantrove-content level LANG pack|calendar P1 P2\n";
        return 2;
    }
    const std::string& code = options.args[1];
    const std::string& modeName = options.args[2];
    GameMode mode;
    // The modes can also be given as the numbers 0 and 1.
    if (modeName == "pack" || modeName == "0") {
        mode = GameMode::Pack;
    } else if (modeName == "calendar" || modeName == "1") {
        mode = GameMode::Calendar;
    } else {
        std::cerr << "lantrove-content: mode is pack or calendar, not '" << modeName << "'\n";
        return 2;
    }
    std::int32_t p1 = 0;
    std::int32_t p2 = 0;
    try {
        p1 = std::stoi(options.args[3]);
        p2 = std::stoi(options.args[4]);
    } catch (const std::exception&) {
        std::cerr << "lantrove-content: P1 and P2 are integers\n";
        return 2;
    }
    if (std::find(Languages.begin(), Languages.end(), code) == Languages.end()) {
        std::cerr << "lantrove-content: unknown language '" << code << "'\n";
        return 2;
    }
    FileResourceReader reader(options.assets / "Resources");
    PresetData preset(reader, code);
    const auto level = preset.LoadLevel(mode, p1, p2);
    // Status 1 says that the request was well formed but names no level, while the returns of 2
    // above mean wrong usage.
    if (level == nullptr) {
        std::cerr << "lantrove-content: no such level\n";
        return 1;
    }
    auto out = Platform::Json::Node::Object();
    out.Set("letters", Platform::Json::Node::String(ToUtf8(level->Letters)));
    auto words = Platform::Json::Node::Array();
    for (const auto& w : level->Words) {
        words.Append(Platform::Json::Node::String(ToUtf8(w)));
    }
    out.Set("words", words);
    out.Set("tutorial", Platform::Json::Node::Boolean(level->Tutorial));
    std::cout << out.ToString() << "\n";
    return 0;
}

// Gets its numbers by running the full CheckLanguage on each language and dropping the faults, so
// the statistics count levels exactly as `check` does.
int RunStats(const Options& options) {
    const auto packs = LoadPackList(options, nullptr);
    for (const auto& code : Languages) {
        Faults ignored;
        LanguageStats s;
        CheckLanguage(options, packs, code, ignored, s);
        std::size_t levels = 0;
        for (const auto& [id, n] : s.levels) {
            levels += n;
        }
        std::cout << code << ": " << s.words << " words, " << s.targetWords.size() << " target words, " << levels
                  << " levels\n";
        for (const auto& [id, n] : s.levels) {
            std::cout << "  pack_" << id << ": " << n << " levels";
            // Keeps the calendar's -1 from being used as an index; the calendar has no letter
            // count in the pack list.
            if (id >= 0 && static_cast<std::size_t>(id) < packs.size()) {
                std::cout << ", " << packs[static_cast<std::size_t>(id)].CountLetters << " letters";
            }
            // `n` is the number of levels in the file, while the target sums come from the levels
            // that loaded. The test for 0 keeps the division defined.
            std::cout << ", targets " << s.fewest[id] << ".." << s.most[id] << " (mean "
                      << (n == 0 ? 0.0 : static_cast<double>(s.targets[id]) / static_cast<double>(n)) << ")";
            if (id == CalendarPack) {
                std::cout << ", dials";
                for (const auto& [size, k] : s.calendarDials) {
                    std::cout << " " << size << ":" << k;
                }
            }
            std::cout << "\n";
        }
    }
    return 0;
}

void Usage() {
    std::cerr
            << "usage: lantrove-content [--assets DIR] [--lists DIR] check | stats | level LANG pack|calendar P1 P2\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const char* env = std::getenv("LANTROVE_ASSETS");
    // A variable that is set but empty counts as not set.
    options.assets = env != nullptr && *env != '\0' ? fs::path(env) : fs::path("assets");
    bool listsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the folder and steps over it. Options may stand before or
        // after the command, and the last of a repeated one wins.
        if ((arg == "--assets" || arg == "--lists") && i + 1 < argc) {
            (arg == "--assets" ? options.assets : options.lists) = argv[++i];
            listsGiven = listsGiven || arg == "--lists";
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else {
            options.args.push_back(arg);
        }
    }
    // Derived only after all arguments are read, so that --assets moves the default lists folder
    // wherever it stands on the command line.
    if (!listsGiven) {
        options.lists = options.assets / ".." / "tools" / "content" / "lists";
    }
    // The loaders log content faults themselves; the command reports them in its own words.
    Platform::Log::SetLevel("error");
    if (options.args.empty()) {
        Usage();
        return 2;
    }
    const std::string& command = options.args[0];
    if (command == "check") {
        return RunCheck(options);
    }
    if (command == "level") {
        return RunLevel(options);
    }
    if (command == "stats") {
        return RunStats(options);
    }
    Usage();
    return 2;
}
