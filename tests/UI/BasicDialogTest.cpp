/*
 * Takes a recording subclass of BasicDialog, and then the hub's vault screen, through opening and
 * closing. The subclass adds a word to the fixture's list in each hook it overrides, so a test can
 * compare the order and number of hooks with the state the dialog reports. Time moves through
 * Frames and Advance alone, so an animated show or hide reaches its end once the test has stepped
 * past the fade. The last two tests use a screen of the hub for the close button and for the
 * dialog's place among its siblings.
 */
#include "UI/BasicDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "UI/HubFixture.h"
#include "UI/SafeArea.h"
#include "UI/VaultScreen.h"
#include "UI/VaultScreenNodes.h"

namespace {

// A dialog that writes down every hook it hears.
class RecordingDialog : public BasicDialog {
public:
    // The list belongs to the fixture, so it can still be read after the dialog is destroyed.
    // While this is null the hooks write nothing.
    std::vector<std::string>* heard = nullptr;

protected:
    void InitOnAwake() override { Note("awake"); }
    void InitOnShow(bool /*animated*/) override { Note("show"); }
    void OnShowComplete() override { Note("shown"); }
    void OnCloseStart() override { Note("closing"); }
    void OnClosed() override { Note("closed"); }

private:
    void Note(const char* what) {
        if (heard != nullptr) {
            heard->emplace_back(what);
        }
    }
};

class BasicDialogTest : public uitest::HubTest {
protected:
    // The object is switched off before the component is added, so the set-up waits for the first
    // Show. That leaves time to set heard, without which "awake" would go unrecorded.
    RecordingDialog& Dialog() {
        engine::GameObject* object = engine::GameObject::Create("Dialog");
        object->SetActive(false);
        auto* dialog = object->AddComponent<RecordingDialog>();
        dialog->heard = &heard_;
        return *dialog;
    }

    std::vector<std::string> heard_;
};

// Right after Show the state is Opening and the fader takes no input; it takes input again once
// alpha has reached 1.
TEST_F(BasicDialogTest, AFirstShowSetsTheDialogUpBeforeShowingItAndTheFadeStartsAFrameLater) {
    RecordingDialog& dialog = Dialog();
    dialog.Show(true);
    EXPECT_EQ(heard_, (std::vector<std::string>{"awake", "show"}));
    EXPECT_TRUE(dialog.gameObject()->activeSelf());
    EXPECT_EQ(dialog.GetOpenCloseState(), OpenCloseState::Opening);
    EXPECT_FALSE(dialog.Fader->interactable());
    Frames(1);
    EXPECT_EQ(dialog.Fader->alpha(), 0.0F) << "the fade waits a frame";
    Advance(0.4F);
    EXPECT_EQ(dialog.Fader->alpha(), 1.0F);
    EXPECT_TRUE(dialog.Fader->interactable());
    EXPECT_EQ(dialog.GetOpenCloseState(), OpenCloseState::Open);
}

// The second Show comes 0.15 seconds into the first, before its fade is over. Were both left to
// run to their end, "shown" would be recorded twice.
TEST_F(BasicDialogTest, ASecondShowCutsTheFirstAndTheShowCompletesOnce) {
    RecordingDialog& dialog = Dialog();
    dialog.Show(true);
    Advance(0.15F);
    dialog.Show(true);
    Advance(0.5F);
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), "shown"), 1);
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), "awake"), 1);
}

TEST_F(BasicDialogTest, AnUnanimatedHideDestroysTheDialogAfterItsHooks) {
    RecordingDialog& dialog = Dialog();
    const engine::Ref<RecordingDialog> alive(&dialog);
    bool onClose = false;
    // The Ref is copied into the lambda but looked up when OnClose runs, so it tells whether the
    // dialog still existed at that moment.
    dialog.OnClose = [&onClose, alive] { onClose = alive.Get() != nullptr; };
    dialog.Show(false);
    dialog.Hide(false);
    EXPECT_TRUE(onClose) << "OnClose runs before the dialog goes";
    EXPECT_EQ(heard_.back(), "closed");
    Frames(1);
    EXPECT_FALSE(alive) << "destroyed, though RemoveOnClose is off";
}

TEST_F(BasicDialogTest, AnAnimatedHideKeepsTheDialogForItsNextShowUnlessItIsRemovedOnClose) {
    RecordingDialog& dialog = Dialog();
    dialog.Show(false);
    dialog.Hide(true);
    Advance(0.5F);
    EXPECT_EQ(dialog.GetOpenCloseState(), OpenCloseState::Closed);
    EXPECT_FALSE(dialog.gameObject()->activeSelf());
    dialog.Show(false);
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), "awake"), 1) << "no second set-up";
    // Set between two otherwise equal hides: the first left the object switched off but alive,
    // this one ends in its destruction.
    dialog.RemoveOnClose = true;
    const engine::Ref<RecordingDialog> alive(&dialog);
    dialog.Hide(true);
    Advance(0.5F);
    EXPECT_FALSE(alive);
}

// A hide cut short by a show never closes: no OnClosed, no OnClose.
TEST_F(BasicDialogTest, AShowDuringTheFadeOutKeepsTheDialogOpen) {
    RecordingDialog& dialog = Dialog();
    int closes = 0;
    dialog.OnClose = [&closes] { ++closes; };
    dialog.Show(false);
    dialog.Hide(true);
    // A tenth of a second is still inside the fade out, so the hide has not closed the dialog when
    // Show takes over.
    Advance(0.1F);
    dialog.Show(true);
    Advance(0.5F);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dialog.GetOpenCloseState(), OpenCloseState::Open);
}

TEST_F(BasicDialogTest, TheCloseButtonClosesWithTheFade) {
    hub_->ShowVaultScreen();
    VaultScreen* vault = hub_->Kept<VaultScreen>(kVaultScreen);
    ASSERT_NE(vault, nullptr);
    Advance(0.5F);
    ASSERT_EQ(vault->GetOpenCloseState(), OpenCloseState::Open);
    EXPECT_EQ(vault->transform()->GetSiblingIndex() + 1, hub_->TopBar->transform()->GetSiblingIndex());
    vault->CloseButton->Press();
    EXPECT_EQ(vault->GetOpenCloseState(), OpenCloseState::Closing);
    Advance(0.5F);
    EXPECT_FALSE(vault->gameObject()->activeSelf());
}

// The callback has run by the time OpenDialog returns, and the dialog it gets is switched off and
// Uninitialized. An opener can therefore fill in its fields before the first Show.
TEST_F(BasicDialogTest, OpenDialogMakesANewClosedDialogBehindTheTopBar) {
    VaultScreen* opened = nullptr;
    BasicDialog::OpenDialog<VaultScreen>(kVaultScreen, [&opened](VaultScreen& made) { opened = &made; });
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->gameObject()->activeSelf());
    EXPECT_EQ(opened->GetOpenCloseState(), OpenCloseState::Uninitialized);
    EXPECT_EQ(opened->transform()->parent(), hub_->SafeArea()->transform());
    EXPECT_EQ(opened->transform()->GetSiblingIndex() + 1, hub_->TopBar->transform()->GetSiblingIndex());
    EXPECT_NE(hub_->Kept<VaultScreen>(kVaultScreen), opened) << "its opener keeps it, not the hub";
}

}  // namespace
