/*
 * Drives one UpgradeLetter cell, wired by hand instead of loaded from a template, through its
 * life: Init fills the label from Letter, SetScore writes the score, and the enable calls change
 * alpha. Time passes only through the test host, so a fade can be looked at halfway and after its
 * end.
 */
#include "Gameplay/Words/UpgradeLetter.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Strings.h"

namespace {

class UpgradeLetterTest : public ::testing::Test {
protected:
    UpgradeLetterTest() {
        auto* rect = GameObjects::New<ui::RectTransform>("cell");
        cell_ = rect->gameObject()->AddComponent<UpgradeLetter>();
        cell_->m_Rect = rect;
        cell_->m_CanvasGroup = rect->gameObject()->AddComponent<ui::CanvasGroup>();
        cell_->m_UpgradeIcon = GameObjects::NewChild<ui::Image>(*rect->transform(), "icon");
        cell_->m_LetterLabel = GameObjects::NewChild<ui::Text>(*rect->transform(), "letter");
        cell_->m_ScoreLabel = GameObjects::NewChild<ui::Text>(*rect->transform(), "score");
        cell_->m_Shine = GameObjects::NewChild(*rect->transform(), "shine");
        rect->SetAnchoredPosition({12.0f, -4.0f});
    }

    engine::TestHost host_;
    UpgradeLetter* cell_ = nullptr;
};

TEST_F(UpgradeLetterTest, ACellShowsItsLetterAndScoreAndFadesInAndOut) {
    // Letter has to be set before Init, which puts its upper case in the label and in the object's
    // name. The accented letter shows that this works beyond ASCII.
    cell_->Letter = "é";
    cell_->Init();
    EXPECT_EQ(cell_->m_LetterLabel->text(), "É");
    EXPECT_EQ(cell_->m_Rect->gameObject()->name(), "É");
    EXPECT_EQ(cell_->m_UpgradeIcon->color().a, 0.0f);
    EXPECT_FALSE(cell_->m_Shine->activeSelf());
    cell_->SetScore(1250);
    EXPECT_EQ(cell_->m_ScoreLabel->text(), Strings::ToNumberString(1250));
    cell_->SetEnabled(false, false);
    host_.Advance(UpgradeLetter::FadeSeconds / 2);
    EXPECT_GT(cell_->m_CanvasGroup->alpha(), 0.0f);
    // One and a half fade times have now passed in all, so the fade must be over.
    host_.Advance(UpgradeLetter::FadeSeconds);
    EXPECT_EQ(cell_->m_CanvasGroup->alpha(), 0.0f);
    // No time is advanced before the next check: with true as second argument the icon must be
    // opaque at once.
    cell_->EnableUpgradeIcon(true, true);
    EXPECT_EQ(cell_->m_UpgradeIcon->color().a, 1.0f);
    EXPECT_EQ(cell_->GetLetterUIPosition(), (engine::Vector2{12.0f, -4.0f}));
}

}  // namespace
