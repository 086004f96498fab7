#include "UI/TextVertexJitter.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

class TextVertexJitterTest : public ::testing::Test, protected engine::TestHost {
protected:
    TextVertexJitter& Jitter(const std::string& words) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 100});
        label_ = object->AddComponent<ui::Text>();
        label_->SetText(words);
        auto* jitter = object->AddComponent<TextVertexJitter>();
        jitter->AmplitudeX = 8.0F;
        jitter->AmplitudeY = 4.0F;
        jitter->AngleAmplitude = 2.0F;
        return *jitter;
    }

    ui::Text* label_ = nullptr;
};

// Ten steps a second, each character's quad moved within a quarter of the amplitudes of where it was laid out.
TEST_F(TextVertexJitterTest, EachCharacterShakesAroundWhereTheLabelLaidItOut) {
    TextVertexJitter& jitter = Jitter("Hi");
    Frames(1);
    const std::vector<engine::Vector3> rest = label_->ForceMeshUpdate().vertices;
    ASSERT_EQ(rest.size(), 8u);
    Advance(1.0F);
    EXPECT_GE(jitter.Steps(), 9);
    EXPECT_LE(jitter.Steps(), 12);
    EXPECT_GE(label_->VertexUpdates(), jitter.Steps());
    const std::vector<engine::Vector3>& moved = *label_->MeshVertices();
    bool anyMoved = false;
    for (std::size_t corner = 0; corner < moved.size(); ++corner) {
        anyMoved = anyMoved || moved[corner] != rest[corner];
        // A corner sits at most the shift plus what a 10 degree turn moves it away from its rest.
        EXPECT_LT(std::fabs(moved[corner].x - rest[corner].x), 2.0F + 3.0F) << corner;
        EXPECT_LT(std::fabs(moved[corner].y - rest[corner].y), 1.0F + 4.0F) << corner;
    }
    EXPECT_TRUE(anyMoved);
}

TEST_F(TextVertexJitterTest, AnEmptyLabelAndADisabledJitterOnlyWait) {
    TextVertexJitter& empty = Jitter("");
    Advance(1.0F);
    EXPECT_EQ(empty.Steps(), 0);
    TextVertexJitter& idle = Jitter("Hi");
    Frames(1);
    idle.SetEnabled(false);
    const int before = idle.Steps();
    Advance(1.0F);
    EXPECT_EQ(idle.Steps(), before);
}

// Text that grows after the rest copy shakes only the characters the copy holds, never past it.
TEST_F(TextVertexJitterTest, NewTextIsTakenAsTheNewRest) {
    TextVertexJitter& jitter = Jitter("Hi");
    Advance(0.35F);
    label_->SetText("Hello there");
    Advance(0.35F);
    EXPECT_EQ(label_->MeshVertices()->size(), 44u);
    EXPECT_GT(jitter.Steps(), 3);
}

}  // namespace
