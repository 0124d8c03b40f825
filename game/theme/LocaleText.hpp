#pragma once
// A text of the current language: the text on its own object shows the dictionary entry of its
// key, with the numbered placeholders {0}, {1}, ... replaced by its arguments when it has any.
// It refreshes when it becomes active and whenever the language changes.
#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseGameComponent.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Localization {

class LocaleText final : public BaseGameComponent {
public:
    using Arguments = std::vector<std::string>;

    explicit LocaleText(std::string key = {}) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    const std::optional<Arguments>& Args() const { return _args; }
    // Arguments, or none (the entry is shown as it stands, placeholders included).
    void SetArgs(std::optional<Arguments> args);
    void Set(std::string key, std::optional<Arguments> args);

    void UpdateText();

    // `format` with {n} replaced by args[n]; "{{" and "}}" are single braces. A placeholder
    // without its argument is kept as it stands (logged).
    static std::string Format(const std::string& format, const Arguments& args);

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override { UpdateText(); }

private:
    ::Platform::Engine::Text* _text = nullptr;  // on the own object
    std::string _key;
    std::optional<Arguments> _args;
};

}  // namespace Lantrove::Localization
