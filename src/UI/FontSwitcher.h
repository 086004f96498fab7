#pragma once

#include <string>

#include "Platform/Engine/Script.h"

// Gives the label on its object the dyslexia-friendly font while the setting is on (the bold face for a bold
// label) and exactly its own font otherwise. The two dyslexia fonts are loaded once, by the first switcher
// that needs each, and shared.
class FontSwitcher : public engine::Script {
public:
    static constexpr const char* m_DyslexicRegularAddress = "Font/OpenDyslexic/OpenDyslexic-Regular";
    static constexpr const char* m_DyslexicBoldAddress = "Font/OpenDyslexic/OpenDyslexic-Bold";

    // A font asset that cannot be loaded leaves the label in its own font.
    void UpdateFont();

    const std::string& OriginalFont() const { return m_OriginalFont; }

protected:
    void OnEnable() override { UpdateFont(); }

private:
    std::string m_DyslexicFont;
    std::string m_OriginalFont;
    bool m_SawOriginal = false;
};
