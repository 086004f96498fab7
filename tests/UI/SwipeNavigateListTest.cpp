/*
 * Drives a swipeable strip of pages with simulated mouse input and checks where it comes to rest.
 * Build makes a fresh list, Drag or direct input calls move the finger frame by frame, and
 * advancing the host's clock lets the automatic scroll finish. The tests then compare the active
 * index, the strip's offset, the start and end events and which page takes input. The placing of
 * the page indicators is a static calculation and is tested without a list.
 */
#include "UI/SwipeNavigateList.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"

namespace {

// Also given to the list as its item width, so page n rests at an offset of n * -600: page 2 at
// -1200.
constexpr float kPageWidth = 600.0f;

// A page that remembers the last value the list passed to EnableInput, so a test can tell whether
// the page takes taps at that moment.
class CountingPage : public SwipeMenuItem {
public:
    void EnableInput(bool enabled) override { inputOn = enabled; }
    bool inputOn = false;
};

class SwipeNavigateListTest : public ::testing::Test, protected engine::TestHost {
protected:
    SwipeNavigateList* list_ = nullptr;
    std::vector<CountingPage*> pages_;
    int starts_ = 0;
    std::vector<int> ends_;

    // The list is shown, put on its active page and laid out before the event handlers are added,
    // so events raised by that setup are not counted. Pages named in `disabled` are switched off
    // after the active page is chosen; their numbers are indices from 0 and must be below
    // pageCount.
    void Build(int pageCount, int active, const std::set<int>& disabled = {}) {
        engine::GameObject* root = engine::GameObject::Create("SwipeList");
        root->AddComponent<ui::RectTransform>()->SetSizeDelta({kPageWidth, 800.0f});
        list_ = root->AddComponent<SwipeNavigateList>();
        list_->m_ItemWidth = kPageWidth;
        for (int index = 0; index < pageCount; ++index) {
            engine::GameObject* page = engine::GameObject::Create("Page" + std::to_string(index));
            page->AddComponent<ui::RectTransform>();
            pages_.push_back(page->AddComponent<CountingPage>());
            list_->AddItem(*pages_.back());
        }
        list_->Show();
        list_->SetActiveItem(active);
        list_->UpdateLayout(false);
        for (int index : disabled) {
            pages_[static_cast<std::size_t>(index)]->SetEnabled(false);
        }
        list_->OnStartSwipe().Subscribe([this] { ++starts_; });
        list_->OnEndSwipe().Subscribe([this](int page) { ends_.push_back(page); });
        Frames(1);
    }

    // The finger goes down at the first point, a frame on each point after it, and lifts on the last point in
    // the frame it reaches it.
    void Drag(const std::vector<engine::Vector2>& points) {
        // The path needs at least two points: the first is only the press, and the button is
        // released inside the loop, so a single point would leave it held down.
        engine::Input::SetMousePosition(points.front());
        engine::Input::PressMouseButton(0);
        Frames(1);
        for (std::size_t index = 1; index < points.size(); ++index) {
            engine::Input::SetMousePosition(points[index]);
            if (index + 1 == points.size()) {
                // Released before the frame runs, so the list sees the last movement and the
                // release together and the finger still has its speed.
                engine::Input::ReleaseMouseButton(0);
            }
            Frames(1);
        }
    }
};

// A path from (x, 400) that moves the finger by each of `steps` sideways, a frame apiece, and lifts it where the
// last step ends (a step of 0 holds it still for a frame).
std::vector<engine::Vector2> Sideways(float x, const std::vector<float>& steps) {
    // Steps add up from the start: Sideways(1000, {-40, -60}) gives x 1000, 960 and 900.
    std::vector<engine::Vector2> points{{x, 400.0f}};
    for (float step : steps) {
        points.push_back({points.back().x + step, 400.0f});
    }
    return points;
}

// One drag and its outcome: `settledOn` is the index of the page the strip rests on, and `started`
// tells whether the drag counts as a swipe at all.
struct SwipeCase {
    std::string name;
    int pages;
    int active;
    std::set<int> disabled;
    std::vector<engine::Vector2> path;
    int settledOn;
    bool started;
};

TEST_F(SwipeNavigateListTest, ReleaseTurnsToTheNextOrPreviousEnabledPageOrBack) {
    // The slow drags lie on either side of 300, half a page: ten steps of 30 and one of 1 make 301
    // and turn the page, nine of 30 and one of 29 make 299 and do not. Their closing step of 0
    // brings the finger to rest, so distance decides. The flicks cover only 100 but lift while
    // moving 60 a frame, so speed decides.
    const std::vector<SwipeCase> cases = {
        {"34 sideways and 34 down decide nothing", 3, 0, {}, {{500, 500}, {534, 534}, {534, 534}}, 0, false},
        {"a slow drag of 301 to the left", 3, 0, {}, Sideways(1000, {-30, -30, -30, -30, -30, -30, -30, -30, -30,
                                                                    -30, -1, 0}), 1, true},
        {"a slow drag of 299 to the left springs back", 3, 0, {}, Sideways(1000, {-30, -30, -30, -30, -30, -30,
                                                                                 -30, -30, -30, -29, 0}), 0, true},
        {"a short flick to the left", 3, 0, {}, Sideways(1000, {-40, -60}), 1, true},
        {"a short flick to the right", 3, 2, {}, Sideways(200, {40, 60}), 1, true},
        {"a slow drag of 301 to the right", 3, 1, {}, Sideways(100, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 1, 0}),
         0, true},
        {"past the last page springs back to it", 3, 2, {}, Sideways(1000, {-40, -60}), 2, true},
        {"past the first page springs back to it", 3, 0, {}, Sideways(100, {40, 60}), 0, true},
        {"disabled pages 2 and 3 are skipped", 5, 1, {2, 3}, Sideways(1000, {-40, -60}), 4, true},
        {"no enabled page after the active one", 4, 1, {2, 3}, Sideways(1000, {-40, -60}), 1, true},
        {"no enabled page before the active one", 3, 2, {0, 1}, Sideways(100, {40, 60}), 2, true},
        {"a drag found to be up and down is no swipe", 3, 0, {}, {{500, 500}, {500, 540}, {300, 540}}, 0, false},
    };
    for (const SwipeCase& c : cases) {
        Build(c.pages, c.active, c.disabled);
        Drag(c.path);
        // Longer than the automatic scroll, so the strip is at rest when it is checked.
        Advance(SwipeNavigateList::kAutoScrollDuration + 0.1f);
        EXPECT_EQ(list_->ActiveIndex(), c.settledOn) << c.name;
        EXPECT_FLOAT_EQ(list_->Contents(), static_cast<float>(c.settledOn) * -kPageWidth) << c.name;
        EXPECT_EQ(starts_ > 0, c.started) << c.name;
        // An end event naming the resting page is expected exactly when a swipe started, even if
        // the strip springs back to the page it came from.
        EXPECT_EQ(!ends_.empty() && ends_.back() == c.settledOn, c.started) << c.name;
        EXPECT_TRUE(pages_[static_cast<std::size_t>(c.settledOn)]->inputOn) << c.name;
        // The cases share one fixture, so the old list must be gone and the records emptied before
        // the next Build; pages_ would otherwise still point at destroyed pages.
        engine::Object::Destroy(list_->gameObject());
        Frames(1);
        starts_ = 0;
        ends_.clear();
        pages_.clear();
    }
}

TEST_F(SwipeNavigateListTest, TheStripFollowsTheFingerAtHalfSpeedBeyondEitherEnd) {
    Build(3, 2);
    engine::Input::SetMousePosition({1000, 400});
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::SetMousePosition({800, 400});
    Frames(1);
    // The finger is 200 left of the press on the last page, which moves the strip by half of that:
    // -1200 - 100 = -1300.
    EXPECT_FLOAT_EQ(list_->Contents(), -2.0f * kPageWidth - 100.0f);
    EXPECT_FALSE(pages_[2]->inputOn) << "a page takes no taps while it is dragged";
    engine::Input::SetMousePosition({1300, 400});
    Frames(1);
    // Now 300 right of the press: -1200 + 300 = -900. The halved stretch beyond the end leaves no
    // offset behind once the finger comes back.
    EXPECT_FLOAT_EQ(list_->Contents(), -2.0f * kPageWidth + 300.0f) << "between the pages the strip keeps pace";
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    Advance(0.1f);
    EXPECT_TRUE(list_->IsAutoScrolling());

    // A press during the scroll stops the strip where it is.
    engine::Input::PressMouseButton(0);
    Frames(1);
    EXPECT_FALSE(list_->IsAutoScrolling());
    const float stoppedAt = list_->Contents();
    EXPECT_GT(stoppedAt, -2.0f * kPageWidth);
    // The button stays down and the finger still, so nothing but a scroll that was not stopped
    // could move the strip here.
    Frames(2);
    EXPECT_FLOAT_EQ(list_->Contents(), stoppedAt);
}

TEST_F(SwipeNavigateListTest, MoveToIndexScrollsThereOrRefusesAPageThatIsNotThere) {
    Build(3, 0);
    // With three pages the last index is 2, so 3 is the first one refused; a refusal neither
    // scrolls nor raises the end event.
    EXPECT_FALSE(list_->MoveToIndex(3, true, true));
    EXPECT_FALSE(list_->IsAutoScrolling());
    EXPECT_TRUE(ends_.empty());
    ASSERT_TRUE(list_->MoveToIndex(2, true, true));
    Advance(SwipeNavigateList::kAutoScrollDuration / 2.0f);
    // The way goes from 0 to -1200, so its middle is -600, exactly one page width.
    EXPECT_NEAR(list_->Contents(), -kPageWidth, 80.0f) << "half way, linearly, give or take a frame";
    Advance(SwipeNavigateList::kAutoScrollDuration);
    EXPECT_EQ(list_->ActiveIndex(), 2);
    EXPECT_EQ(ends_, std::vector<int>{2});
}

struct IndicatorCase {
    int count;
    int active;
    std::vector<SwipeNavigateList::IndicatorPlace> places;
};

TEST(SwipeNavigateListIndicators, ARowOfSevenIsCentredALongerOneFollowsTheActivePage) {
    const std::vector<IndicatorCase> cases = {
        {5, 0, {{true, -150, 1}, {true, -75, 1}, {true, 0, 1}, {true, 75, 1}, {false, 150, 1}}},
        {10, 5, {{false, -375, 1}, {false, -300, 0.5f}, {true, -225, 0.5f}, {true, -150, 1}, {true, -75, 1},
                 {true, 0, 1}, {true, 75, 1}, {true, 150, 1}, {true, 225, 0.5f}, {false, 300, 1}}},
    };
    for (const IndicatorCase& c : cases) {
        for (int index = 0; index < c.count; ++index) {
            // Neighbouring indicators are 75 apart. With 10 pages and page 5 active, x is (index -
            // 5) * 75, so index 2 stands at -225, where the visible row ends and the scale drops
            // to a half.
            const auto place = SwipeNavigateList::PlaceIndicator(index, c.count, c.active);
            const auto& want = c.places[static_cast<std::size_t>(index)];
            EXPECT_EQ(place.shown, want.shown) << c.count << " pages, indicator " << index;
            EXPECT_FLOAT_EQ(place.x, want.x) << c.count << " pages, indicator " << index;
            EXPECT_FLOAT_EQ(place.scale, want.scale) << c.count << " pages, indicator " << index;
        }
    }
}

}  // namespace
