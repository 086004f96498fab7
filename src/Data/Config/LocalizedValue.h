#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// The language code the player plays in (UserData::Language); declared here so that per-language
// values need not see the whole player record.
std::string CurrentPlayerLanguage();

// One value per language code, with "default" standing for every language without its own.
template <class T>
class LocalizedValue {
public:
    std::map<std::string, T> Data;

    T& Add(const std::string& language, T value) { return Data[language] = std::move(value); }

    T& GetOrAdd(const std::string& language) { return Data[language]; }

    // The player's language, else "default", else (with the flag) "en-US"; entries holding the default
    // value count as absent.
    T Get(bool englishFallback) const { return GetFor(CurrentPlayerLanguage(), englishFallback); }

    T GetFor(const std::string& language, bool englishFallback) const {
        if (const T* found = Usable(language)) {
            return *found;
        }
        if (const T* found = Usable("default")) {
            return *found;
        }
        if (englishFallback) {
            if (const T* found = Usable("en-US")) {
                return *found;
            }
        }
        return T{};
    }

    void Clear() { Data.clear(); }

private:
    const T* Usable(const std::string& language) const {
        const auto found = Data.find(language);
        return found != Data.end() && !(found->second == T{}) ? &found->second : nullptr;
    }
};
