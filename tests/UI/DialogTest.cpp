/*
 * Creates message dialogs on the hub and checks their texts, their layout and what a press leads
 * to. Terms come from the localization table through a common stem, and the background's height
 * follows from the body text. A press can end in three ways: the click action given at creation
 * followed by the dialog's removal, a report of the button's index, or an action set for that
 * button alone, which replaces the other two.
 */
#include "UI/Dialog.h"

#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/DialogNodes.h"
#include "UI/HubFixture.h"

namespace {

class DialogTest : public uitest::HubTest {
protected:
    static ui::Text* LabelOf(const ui::Button& button) { return button.gameObject()->GetComponentInChildren<ui::Text>(); }
    // The anchored position is in the same units as the background's width, so the tests can
    // compare it with fractions of that width.
    static float X(const ui::Button& button) {
        return button.gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x;
    }
};

TEST_F(DialogTest, ADialogStandsInTheTutorialLayerWithItsTermsAndGrowsWithItsBody) {
    // The dialog is given just the stem "UI/quiz" and looks up its header and its body by adding
    // "_header" and "_description".
    loc::Localization::AddTerms("en-US", {{"UI/quiz_header", "Quiz"}, {"UI/quiz_description", "Which one?"}});
    int clicks = 0;
    Dialog* dialog = Dialog::Create(kMessageDialog, "UI/quiz", [&clicks] { ++clicks; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), hub_->OnboardingParent());
    EXPECT_EQ(dialog->m_HeaderText->text(), "Quiz");
    EXPECT_EQ(dialog->m_BodyText->text(), "Which one?");
    EXPECT_FLOAT_EQ(dialog->m_Background->rectTransform()->rect().height,
                    dialog->m_BodyText->preferredHeight() + Dialog::kBackgroundMargin);
    EXPECT_EQ(LabelOf(*dialog->m_Buttons[0])->text(), "OK");
    // No term is defined for this stem, so the body is empty and adds no height. What remains of
    // the background is the margin alone.
    dialog->SetTextAndHeader("UI/nothing_at_all");
    EXPECT_FLOAT_EQ(dialog->m_Background->rectTransform()->rect().height, Dialog::kBackgroundMargin) << "an empty body";
    const engine::Ref<Dialog> alive(dialog);
    dialog->m_Buttons[0]->Press();
    EXPECT_EQ(clicks, 1);
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(DialogTest, AnAddedButtonReportsItsIndexAndTheButtonsSpreadOverTheBackground) {
    Dialog* dialog = Dialog::Create(kMessageDialog);
    ASSERT_NE(dialog, nullptr);
    // Without this the first press would close the dialog, and the other button could not be tried
    // on it.
    dialog->CloseOnClick = false;
    std::vector<int> clicked;
    dialog->OnButtonClick = [&clicked](int idx) { clicked.push_back(idx); };
    ui::Button* second = dialog->AddButton("UI/button_no");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LabelOf(*second)->text(), "No");
    const float width = dialog->m_Background->rectTransform()->rect().width;
    // Two buttons divide the width into three equal parts: on a background 300 wide they would
    // stand at 100 and 200.
    EXPECT_FLOAT_EQ(X(*dialog->m_Buttons[0]), width / 3);
    EXPECT_FLOAT_EQ(X(*second), 2 * width / 3);
    second->Press();
    // The first press switched the button's input off, so this one is not reported and 1 appears
    // once in the list.
    second->Press();
    dialog->m_Buttons[0]->Press();
    EXPECT_EQ(clicked, (std::vector<int>{1, 0})) << "each button answers once; the dialog stays";
    EXPECT_FALSE(second->interactable());
}

TEST_F(DialogTest, AButtonGivenItsOwnActionNoLongerReportsOrCloses) {
    Dialog* dialog = Dialog::Create(kMessageDialog);
    int own = 0;
    int reported = 0;
    dialog->OnButtonClick = [&reported](int) { ++reported; };
    dialog->SetButtonClick([&own] { ++own; }, 0);
    dialog->SetButtonText("UI/button_close", 0);
    // The dialog has a single button here, so index 5 names none. The call must change nothing,
    // and the button at index 0 keeps the action set above.
    dialog->SetButtonClick([] {}, 5);
    dialog->m_Buttons[0]->Press();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(LabelOf(*dialog->m_Buttons[0])->text(), "Close");
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
}

}  // namespace
