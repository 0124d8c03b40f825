/*
 * Keeps a key and optional arguments and rebuilds the shown text from them. The setters, the
 * locale signal and reinitialisation all end in UpdateText, which looks the entry up again, so no
 * translated string is stored here.
 */
#include "game/theme/LocaleText.hpp"

#include <cctype>

#include "game/data/Storage.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {

void LocaleText::Construct(::Platform::DI::Injector& in) {
    _text = Tindrel::Components::InjectFromSibling<::Platform::Engine::Text>(in);
}

void LocaleText::FirstInitialisation() {
    AddGlobalSubscriber<Tindrel::Environment::LocaleChangedSignal>([this] { UpdateText(); });
}

void LocaleText::SetKey(std::string key) {
    _key = std::move(key);
    UpdateText();
}

void LocaleText::SetArgs(std::optional<Arguments> args) {
    _args = std::move(args);
    UpdateText();
}

// Both values are stored before the single refresh, so the new entry is never formatted with the
// old arguments.
void LocaleText::Set(std::string key, std::optional<Arguments> args) {
    _key = std::move(key);
    _args = std::move(args);
    UpdateText();
}

void LocaleText::UpdateText() {
    // The key and arguments are already stored when this returns early, so a later refresh shows
    // them.
    if (_text == nullptr || Env() == nullptr || Env()->Storage() == nullptr || !Env()->Storage()->HasPreset()) {
        return;
    }
    std::string entry = Env()->Storage()->Preset().Locale(_key);
    _text->SetText(_args ? Format(entry, *_args) : std::move(entry));
}

std::string LocaleText::Format(const std::string& format, const Arguments& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested first, so "{{0}}" gives "{0}" and is not taken for a
        // placeholder.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i + 1);
            std::size_t digits = i + 1;
            while (digits < format.size() && std::isdigit(static_cast<unsigned char>(format[digits]))) {
                ++digits;
            }
            // Requires one to three digits directly followed by the brace, which also keeps stoul
            // within range. With arguments "3" and "10", "{0}/{1}" gives "3/10"; "{}", "{a}" and
            // "{1234}" are copied as they stand.
            if (close != std::string::npos && close == digits && digits > i + 1 && digits - i - 1 <= 3) {
                std::size_t n = std::stoul(format.substr(i + 1, digits - i - 1));
                if (n < args.size()) {
                    out += args[n];
                } else {
                    LOG_WARN("text '{}' has placeholder {{{}}} but {} argument(s); it is kept", format, n, args.size());
                    out.append(format, i, close - i + 1);
                }
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace Lantrove::Localization
