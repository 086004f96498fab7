// When the explore map's first-visit tutorial is due, and how its end counts it as seen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionFixture.h"
#include "PlayFab/ServerSettings.h"
#include "UI/UIController.h"
#include "World/Map2DRegion.h"

namespace {

// A player at lm1 of a fresh region, with one task there, holding the map and lm2, the map not yet seen.
class Map2DRegionTest : public RegionTest {
public:
    // Runs from SetUp and again before each table case, so it has to put back what a case may have
    // changed: the task, the progress, the seen flags, the two held items, the running tutorial
    // and the skip setting.
    void Arrange() {
        here_ = Def("here", "pickup", {"lm1"});
        SetCompletedAndHeldBack(*here_, false, false);
        progress_ = Progress({here_});
        progress_->currentLandmark = "lm1";
        Unlocked(*progress_, here_);
        User().Features->m_SeenFlags.clear();
        Regive(map_, "default_explore");
        Regive(lm2_, "landmark_lm2");
        UIController::SetOnboardingActive(false, "");
        ServerSettings::Set(false, "skipTutorials");
    }

    using RegionTest::Break;
    using RegionTest::Def;
    using RegionTest::User;

    // Public because the table's lambdas reach these through a Map2DRegionTest reference. A TEST_F
    // body belongs to a derived class, and C++ refuses it protected members through a reference to
    // the base.
    std::shared_ptr<TaskData> here_;
    std::shared_ptr<RegionPlayerData> progress_;
    ItemInstancePtr map_;
    ItemInstancePtr lm2_;

protected:
    // Swaps the held item for a newly given one, so repeated calls don't stack up copies. The
    // pointer is null only on the first call. After a case such as "no map" it still points to the
    // item that case removed, so RemoveItem is then called for it a second time.
    void Regive(ItemInstancePtr& held, const std::string& id) {
        if (held != nullptr) {
            User().Inventory->RemoveItem(held);
        }
        held = Give(id);
    }

    void SetUp() override {
        RegionTest::SetUp();
        // Both ids go into the catalog before Arrange gives the items that use them.
        AddToCatalog(Item("default_explore", "Feature"));
        AddToCatalog(Item("landmark_lm2", "Feature"));
        Arrange();
    }
};

// One change to the arranged player, and whether the tutorial is still due after it.
struct DueCase {
    const char* name;
    std::function<void(Map2DRegionTest&)> arrange;
    bool due;
};

TEST_F(Map2DRegionTest, TheFirstVisitsTutorialIsDueOnlyAtTheStartWithTheWayToLm2Open) {
    // Most rows break a single condition and expect false. The rows expecting true mark the
    // limits: the map's own tutorial may be running while another may not, and finished tasks at
    // lm1 and lm2 are allowed while one at lm3 is not.
    const std::vector<DueCase> cases = {
        {"a player at lm1 holding the map and lm2", [](Map2DRegionTest&) {}, true},
        {"tutorials skipped", [](Map2DRegionTest&) { ServerSettings::Set(true, "skipTutorials"); }, false},
        {"no map", [](Map2DRegionTest& t) { t.User().Inventory->RemoveItem(t.map_); }, false},
        {"the map already seen", [](Map2DRegionTest& t) { t.User().Features->SetSeen("default_explore"); }, false},
        {"lm2 not held", [](Map2DRegionTest& t) { t.User().Inventory->RemoveItem(t.lm2_); }, false},
        {"another tutorial running", [](Map2DRegionTest&) { UIController::SetOnboardingActive(true, "other"); }, false},
        {"its own tutorial running",
         [](Map2DRegionTest&) { UIController::SetOnboardingActive(true, Map2DRegion::MapOnboarding); }, true},
        {"the train at lm2", [](Map2DRegionTest& t) { t.progress_->currentLandmark = "lm2"; }, false},
        {"a task at lm1 that keeps the train there", [](Map2DRegionTest& t) { t.here_->EditRare().cantTravel = true; },
         false},
        {"a task finished at lm3",
         [](Map2DRegionTest& t) { t.progress_->CompletedTasksData = {t.Def("far", "pickup", {"lm3"})}; }, false},
        {"a task finished at lm1 and lm2",
         [](Map2DRegionTest& t) { t.progress_->CompletedTasksData = {t.Def("near", "pickup", {"lm1", "lm2"})}; },
         true},
        {"lm2 broken", [](Map2DRegionTest& t) { t.Break("lm2"); }, false},
        {"lm1 broken", [](Map2DRegionTest& t) { t.Break("lm1"); }, false},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the case's own change, or the removed map of one row would also decide
        // the rows after it.
        Arrange();
        c.arrange(*this);
        EXPECT_EQ(Map2DRegion::CheckMapExploreTutorial(), c.due);
    }
}

TEST_F(Map2DRegionTest, ItsEndEndsTheHubsTutorialAndCountsTheMapAsSeen) {
    UIController::SetOnboardingActive(true, Map2DRegion::MapOnboarding);
    // Stops the test here if the tutorial isn't due to begin with, since the last check would then
    // pass without proving anything about the end call.
    ASSERT_TRUE(Map2DRegion::CheckMapExploreTutorial());
    Map2DRegion::EndExploreMapOnboarding();
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_TRUE(User().Features->IsSeen("default_explore"));
    // No tutorial is running by now, so the false answer can't come from that condition.
    EXPECT_FALSE(Map2DRegion::CheckMapExploreTutorial()) << "never again once seen";
}

}  // namespace
