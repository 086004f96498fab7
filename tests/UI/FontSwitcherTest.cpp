/*
 * Checks that a label's font is swapped for the dyslexia face and given back afterwards, and that
 * a switcher without a label is harmless. The tests flip the mode on SettingsController and then
 * call UpdateFont on each switcher themselves.
 */
#include "UI/FontSwitcher.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Text.h"
#include "UI/SettingsController.h"

namespace {

class FontSwitcherTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The font is set before the switcher is added, so the label's own font is already there
    // whenever the switcher comes to remember it.
    static ui::Text& Label(const char* font) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        auto* text = object->AddComponent<ui::Text>();
        text->SetFont(font);
        object->AddComponent<FontSwitcher>();
        return *text;
    }
};

TEST_F(FontSwitcherTest, DyslexiaModeGivesTheDyslexiaFontAndOffGivesBackTheLabelsOwn) {
    ui::Text& regular = Label("Lato-Regular");
    // Mixed case and a trailing word on purpose: the bold face must be recognised inside the name,
    // and the exact spelling must come back.
    ui::Text& bold = Label("Lato-BOLD Italic");
    EXPECT_EQ(regular.font(), "Lato-Regular") << "off: the label's own";
    SettingsController::SetDyslexiaMode(true);
    for (ui::Text* label : {&regular, &bold}) {
        label->GetComponent<FontSwitcher>()->UpdateFont();
    }
    EXPECT_EQ(regular.font(), "OpenDyslexic-Regular");
    EXPECT_EQ(bold.font(), "OpenDyslexic-Bold") << "a bold label, in any case, gets the bold face";
    SettingsController::SetDyslexiaMode(false);
    for (ui::Text* label : {&regular, &bold}) {
        label->GetComponent<FontSwitcher>()->UpdateFont();
    }
    EXPECT_EQ(regular.font(), "Lato-Regular");
    EXPECT_EQ(bold.font(), "Lato-BOLD Italic");
}

TEST_F(FontSwitcherTest, ASwitcherWithoutALabelDoesNothing) {
    engine::GameObject* object = engine::GameObject::Create("Nothing");
    auto* switcher = object->AddComponent<FontSwitcher>();
    SettingsController::SetDyslexiaMode(true);
    // Without a Text there is no font to remember or replace, so the call has to return without
    // touching anything.
    switcher->UpdateFont();
    EXPECT_EQ(switcher->OriginalFont(), "");
}

}  // namespace
