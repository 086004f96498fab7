/*
 * Drives a FingerTrail with simulated mouse input and frames, and checks the line segments it
 * draws between orbs. The fixture builds the trail with a segment template, three sprites, a
 * material and three orbs in a row at height 400. Tests add and remove orbs directly, while the
 * pointer's position reaches the trail through Input and takes effect when a frame runs. The trail
 * only asks for a cancelled word; the fixture answers that request by resetting it, as the trail's
 * owner would have to.
 */
#include "Gameplay/WordFrame/FingerTrail.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gameplay/WordFrame/FingerLinePiece.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Vibrator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::Input;
using engine::Vector3;

class FingerTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        trail_ = GameObjects::New<FingerTrail>("Trail");
        auto* lines = GameObjects::New<ui::RectTransform>("Lines");
        trail_->m_LineParent = lines;
        trail_->m_LinePrefab = Template();
        trail_->m_LinePrefab->gameObject()->SetActive(false);
        auto* label = GameObjects::NewChild<ui::Text>(*trail_->transform(), "Cancel");
        label->gameObject()->AddComponent<ui::RectTransform>();
        trail_->m_CancelLabel = label;
        for (const auto& sprite : sprites_) {
            // The trail is handed raw pointers, so the fixture's shared pointers keep the sprites
            // and the material alive for the whole test.
            trail_->m_LineSprites.emplace_back(sprite.get());
        }
        trail_->m_AdditiveMaterial = additive_.get();
        for (const float x : {300.0f, 500.0f, 700.0f}) {
            auto* orb = GameObjects::New<ui::RectTransform>("Orb");
            orb->SetPosition(Vector3(x, 400, 0));
            orbs_.push_back(orb);
        }
        trail_->OrbsShaking.Subscribe([this](bool shaking) { shaking_ = shaking; });
        // The reset happens inside the trail's own event, so the trail must cope with losing its
        // segments while it is still raising the request. This reset is what empties the trail in
        // the cancel test.
        trail_->CancelWordRequested.Subscribe([this] {
            ++cancels_;
            trail_->ResetTrail(false);
        });
        host_.Frames(1);
    }

    // Input is set through static calls, so a button left down could carry over into the next
    // test.
    void TearDown() override { Input::ReleaseMouseButton(0); }

    // A segment whose line grows up from its foot; the overlay and the cancel label's point ride on the line.
    static FingerLinePiece* Template() {
        auto* root = GameObjects::New<ui::RectTransform>("Segment");
        auto* piece = root->gameObject()->AddComponent<FingerLinePiece>();
        piece->LineImage = GameObjects::NewImage(*root, "Line");
        // The pivot at the bottom centre keeps the foot in place while the trail changes the
        // height and the angle. With a centred pivot a longer line would also grow backwards past
        // its orb.
        piece->LineImage->rectTransform()->SetPivot({0.5f, 0});
        piece->LineImage->rectTransform()->SetSizeDelta({20, 10});
        piece->LineOverlay = GameObjects::NewImage(*piece->LineImage, "Overlay");
        auto* target = GameObjects::NewChild<ui::RectTransform>(*piece->LineImage->transform(), "LabelTarget");
        target->SetLocalPosition(Vector3(0, 60, 0));
        piece->LabelTarget = target;
        return piece;
    }

    // The position is set before the button goes down and one frame follows, so the trail sees the
    // touch at its right place from the start.
    void Press(float x, float y) {
        Input::SetMousePosition({x, y});
        Input::PressMouseButton(0);
        host_.Frames(1);
    }

    void MoveTo(float x, float y) {
        Input::SetMousePosition({x, y});
        host_.Frames(1);
    }

    ui::Image* Line(std::size_t i) const { return trail_->m_LinePieces.at(i)->LineImage.Get(); }
    float CancelAlpha() const { return trail_->m_CancelLabel->color().a; }

    engine::TestHost host_;
    FingerTrail* trail_ = nullptr;
    std::vector<ui::RectTransform*> orbs_;
    std::vector<std::shared_ptr<ui::Sprite>> sprites_ = {ui::Sprite::Create("line0", 4, 4), ui::Sprite::Create("line1", 4, 4),
                                                         ui::Sprite::Create("line2", 4, 4)};
    std::shared_ptr<engine::Material> additive_ = std::make_shared<engine::Material>("additive");
    bool shaking_ = false;
    int cancels_ = 0;
};

TEST_F(FingerTrailTest, EachOrbEndsTheOpenSegmentAndOpensTheNext) {
    // The cancel zone starts at 1344 and the warning zone 384 below it, at 960. The drag test
    // further down checks both edges.
    EXPECT_EQ(trail_->m_ScreenCutoff, 1344);
    EXPECT_EQ(trail_->m_ScreenCutoffThreshold, 384);
    Press(300, 400);
    EXPECT_TRUE(trail_->TakeMousePos);
    // The first orb has no earlier segment to finish, so the result is null; later calls return
    // the segment they closed.
    EXPECT_EQ(trail_->AddPosition(*orbs_[0]), nullptr);
    ASSERT_EQ(trail_->m_LinePieces.size(), 1u);
    EXPECT_EQ(trail_->m_LinePieces[0]->transform()->position(), Vector3(300, 400, 0));
    EXPECT_TRUE(trail_->m_LinePieces[0]->gameObject()->activeSelf());

    MoveTo(300, 500);
    EXPECT_NEAR(Line(0)->rectTransform()->sizeDelta().y, 100 * FingerTrail::LengthMultiplier, 0.01f);
    EXPECT_NEAR(Line(0)->transform()->localEulerAngles().z, 0, 0.01f) << "straight up";
    // The angle turns counter-clockwise from straight up, so pointing right is -90, read back as
    // 270.
    MoveTo(400, 400);
    EXPECT_NEAR(Line(0)->transform()->localEulerAngles().z, 270, 0.01f) << "to the right";
    EXPECT_EQ(trail_->m_CancelLabel->transform()->position(), trail_->m_LinePieces[0]->LabelTarget->position());

    // The finger is still at x 400, yet the closed segment runs from 300 to the orb at 500: its
    // length comes from the orb, 200 units, not from the pointer's 100.
    ui::RectTransform* finished = trail_->AddPosition(*orbs_[1]);
    EXPECT_EQ(finished, trail_->m_LinePieces[0]->gameObject()->GetComponent<ui::RectTransform>());
    EXPECT_NEAR(Line(0)->rectTransform()->sizeDelta().y, 200 * FingerTrail::LengthMultiplier, 0.01f) << "ends on the orb";
    ASSERT_EQ(trail_->m_LinePieces.size(), 2u);
    EXPECT_EQ(trail_->m_LinePieces[1]->transform()->position(), Vector3(500, 400, 0));
    host_.Advance(1.05f);
    EXPECT_EQ(trail_->m_LinePieces[0]->LineOverlay->color(), engine::Color::black()) << "the finished segment darkens";
    EXPECT_EQ(engine::Vibrator::Vibrations().size(), 2u);

    trail_->RemoveLastPosition();
    EXPECT_EQ(trail_->m_LinePieces.size(), 1u);
    EXPECT_EQ(trail_->m_ObjectsUsedInTrail.size(), 1u);
    trail_->RemoveLastPosition();
    // One removal more than there are segments: on an empty trail it must do nothing.
    trail_->RemoveLastPosition();
    EXPECT_TRUE(trail_->m_LinePieces.empty());
}

TEST_F(FingerTrailTest, DraggingUpTheScreenShakesTheOrbsThenCancels) {
    struct Case {
        float y;
        bool shaking;
        float cancelAlpha;
        int cancels;
    };
    // With the edges at 960 and 1344, 900 is below both, 960 and 1343 are the first and last
    // heights that shake, and 1344 cancels once and stops the shaking. Both edges therefore belong
    // to the zone above them.
    const Case cases[] = {{900, false, 0, 0}, {960, true, 1, 0}, {1343, true, 1, 0}, {1344, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        cancels_ = 0;
        Press(300, 400);
        trail_->AddPosition(*orbs_[0]);
        MoveTo(300, c.y);
        EXPECT_EQ(shaking_, c.shaking);
        EXPECT_EQ(cancels_, c.cancels);
        if (c.cancels == 0) {
            EXPECT_FLOAT_EQ(CancelAlpha(), c.cancelAlpha);
        } else {
            EXPECT_TRUE(trail_->m_LinePieces.empty()) << "the cancelled word leaves no trail";
            EXPECT_FLOAT_EQ(CancelAlpha(), 0);
        }
        // The trail is cleared and a frame runs with the button up, so the next round's Press
        // counts as a new touch instead of a continued drag.
        trail_->ResetTrail(false);
        Input::ReleaseMouseButton(0);
        host_.Frames(1);
    }
}

TEST_F(FingerTrailTest, TheHintHandsTrailIgnoresTheCancelZoneUntilThePlayerTouches) {
    trail_->ResetTrail(true);
    trail_->AddPosition(*orbs_[0]);
    trail_->AddPosition(*orbs_[1]);
    EXPECT_FALSE(trail_->m_LinePieces[1]->gameObject()->activeSelf()) << "the hand's open segment waits";
    trail_->RemoveLastPosition();
    trail_->AddPosition(*orbs_[1]);
    trail_->AddPosition(*orbs_[2]);
    // The count goes 1, 2, 1, 2, 3 and now back to 2. Segment 1 was closed by the third orb and is
    // open again, so it has to be hidden once more.
    trail_->RemoveLastPosition();
    EXPECT_FALSE(trail_->m_LinePieces[1]->gameObject()->activeSelf()) << "the new last segment waits too";
    // 1500 is above the 1344 edge, but no button is down and the hand is drawing, so neither
    // shaking nor a cancel may follow.
    Input::SetMousePosition({300, 1500});
    host_.Frames(1);
    EXPECT_FALSE(shaking_);
    EXPECT_EQ(cancels_, 0);
    EXPECT_EQ(trail_->m_LinePieces.size(), 2u);

    trail_->KillTutorial();
    EXPECT_TRUE(trail_->m_LinePieces.empty());
    EXPECT_FALSE(trail_->m_IsTutorial);
    trail_->ResetTrail(true);
    trail_->AddPosition(*orbs_[0]);
    Press(300, 400);
    EXPECT_TRUE(trail_->m_LinePieces.empty()) << "the player's touch wipes the hand's drawing";
    EXPECT_FALSE(trail_->m_IsTutorial);
}

TEST_F(FingerTrailTest, TheComboLevelStylesTheLine) {
    Press(300, 400);
    trail_->AddPosition(*orbs_[0]);
    trail_->AddPosition(*orbs_[1]);
    trail_->SetLineSpritesForComboLevel(2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Line(i)->sprite().Get(), sprites_[2].get());
        EXPECT_EQ(Line(i)->material().Get(), additive_.get());
    }
    // A segment opened after the level was set must take the combo style too, here seen in its
    // grey overlay.
    trail_->AddPosition(*orbs_[2]);
    EXPECT_EQ(trail_->m_LinePieces[2]->LineOverlay->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    trail_->SetLineSprite(0, 0);
    EXPECT_EQ(Line(0)->sprite().Get(), sprites_[0].get());
    EXPECT_EQ(Line(0)->material().Get(), nullptr);
    trail_->SetLineSprite(7, 1);
    // Three sprites give indices 0 to 2, so level 9 is held at 2.
    trail_->SetLineSpritesForComboLevel(9);
    EXPECT_EQ(Line(1)->sprite().Get(), sprites_[2].get()) << "a level past the sprites takes the last";
    trail_->MoveLineSpriteToTop(0);
    const engine::Transform* segment = trail_->m_LinePieces[0]->transform();
    // The last sibling is drawn over the others, so top means index childCount - 1.
    EXPECT_EQ(segment->GetSiblingIndex(), segment->parent()->childCount() - 1);
}

}  // namespace
