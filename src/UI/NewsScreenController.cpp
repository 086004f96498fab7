/*
 * Runs the chain of news popups from the first due item to the end callback. For each item
 * ShowNews makes the popup, grants the rewards and marks the news, then waits for the popup's
 * button; ReadTitleNews puts the rewards on the reward screen, and NextNewsCycle starts the next
 * item or ends the chain. The remaining list, the granted rewards and the end callback are the
 * chain's state: they are moved from step to step through parameters and lambda captures, and none
 * of it is kept on the controller object.
 */
#include "UI/NewsScreenController.h"

#include <utility>

#include "Data/Config/LTNewsItem.h"
#include "Data/Economy/Resource.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/RewardSequence.h"
#include "UI/NewsScreenView.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr const char* kRewardsSequenceId = "NewsScreenController.ReadTitleNews";

std::string TemplateAddress(const LTNewsItem& news) { return "prefabs/NewsPopup_" + news.prefab + ".prefab"; }

// The news's rewards, granted now; those whose grant failed are neither sent nor shown.
NewsScreenController::Rewards GrantRewards(const LTNewsItem& news) {
    NewsScreenController::Rewards granted;
    for (const auto& reward : news.rewards) {
        if (reward == nullptr) {
            continue;
        }
        // The list keeps what Grant returned rather than the configured reward, since that is what
        // the server call and the reward screen work from.
        if (ResourcePtr given = reward->Grant(NewsScreenController::RewardLocation, NewsScreenController::RewardSource,
                                              false)) {
            granted.push_back(std::move(given));
        }
    }
    return granted;
}

// The server is told only when the local mark was accepted: without a user, without marks or when
// TimestampRead returns false, no call goes out.
void MarkRead(const LTNewsItem& news, const NewsScreenController::Rewards& rewards) {
    UserData* user = UserData::GetInstance();
    ReadNewsData* marks = user != nullptr ? user->ReadTitleNews.get() : nullptr;
    if (marks != nullptr && marks->TimestampRead(news.id, PlayFabManager::ServerTime(), false)) {
        if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
            backend->ReadTitleNewsCall(news.id, rewards);
        }
    }
}

}  // namespace

NewsScreenController* NewsScreenController::FindOrCreate() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return nullptr;
    }
    engine::Transform* area = hub->SafeArea()->transform();
    NewsScreenController* controller = nullptr;
    // Only the direct children of the safe area are searched, and the search stops at the first
    // holder found.
    for (std::size_t i = 0; i < area->gameObject()->ChildObjectCount() && controller == nullptr; ++i) {
        controller = area->gameObject()->ChildObject(i)->GetComponent<NewsScreenController>();
    }
    if (controller == nullptr) {
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*area, "NewsScreenController");
        // Anchors from corner to corner tie the holder to the whole safe area, whatever its size.
        rect->SetAnchorMin({0.0F, 0.0F});
        rect->SetAnchorMax({1.0F, 1.0F});
        controller = rect->gameObject()->AddComponent<NewsScreenController>();
    }
    // Needed on each call and not just after creation: closing a popup moves the holder back among
    // its siblings, so the next popup has to bring it forward again.
    controller->transform()->SetAsLastSibling();
    return controller;
}

NewsScreenView* NewsScreenController::CurrentView() const {
    // A closed popup stays a child until its delayed destruction, so more than one view can be
    // found; the last one in the list counts.
    NewsScreenView* current = nullptr;
    for (NewsScreenView* view : GetComponentsInChildren<NewsScreenView>()) {
        current = view;
    }
    return current;
}

void NewsScreenController::ShowNews(NewsScreenLocation location, NewsList dueList, std::function<void()> endCallback) {
    NewsScreenController* controller = FindOrCreate();
    if (dueList.empty() || controller == nullptr) {
        // The empty list ends the chain. Passing on a filled `dueList` when there is no holder
        // would lead straight back here through NextNewsCycle, without end.
        NextNewsCycle(location, {}, std::move(endCallback));
        return;
    }
    // The pointer is copied before the erase, so the item outlives its place in the list.
    const std::shared_ptr<LTNewsItem> news = dueList.front();
    dueList.erase(dueList.begin());
    auto* view = LVAddressables::InstantiateGameObject<NewsScreenView>(TemplateAddress(*news), controller, false);
    // Granting and marking happen before the player sees or closes the popup, so neither depends
    // on the button being pressed. A missing template changes nothing here: the rewards are still
    // shown and the chain goes on.
    Rewards rewards = GrantRewards(*news);
    MarkRead(*news, rewards);
    if (view == nullptr) {
        LVDebug::LogWarning(LogTag::News, "No popup template " + TemplateAddress(*news) + " for the news " + news->id);
        ReadTitleNews(location, nullptr, 0.0F, std::move(dueList), std::move(rewards), std::move(endCallback));
        return;
    }
    view->Initialize(*news);
    view->Show([location, dueList = std::move(dueList), rewards = std::move(rewards),
                endCallback = std::move(endCallback)](NewsScreenView& closed) mutable {
        // The popup is destroyed on its own timer, because its image is still handed to the reward
        // screen after the close.
        tween::SequencePtr later = tween::NewSequence();
        later->SetId(NewsScreenView::DelayedCloseSequenceId);
        later->AppendInterval(NewsScreenView::DestroyAfterCloseSeconds);
        later->AppendCallback(closed.gameObject(), [object = engine::Ref<engine::GameObject>(closed.gameObject())] {
            engine::Object::Destroy(object);
        });
        const float closeDuration = closed.Close(nullptr)->Duration();
        ReadTitleNews(location, closed.NewsImage(), closeDuration, std::move(dueList), std::move(rewards),
                      std::move(endCallback));
    });
}

void NewsScreenController::ReadTitleNews(NewsScreenLocation location, ui::RectTransform* newsImage,
                                         float closeDuration, NewsList dueList, Rewards rewards,
                                         std::function<void()> endCallback) {
    UIController* hub = UIController::Instance();
    // With nothing to present the chain moves on in the same call, without waiting for the close.
    if (RewardSequence::RewardsToShow(rewards).empty() || hub == nullptr) {
        NextNewsCycle(location, std::move(dueList), std::move(endCallback));
        return;
    }
    tween::SequencePtr present = tween::NewSequence();
    present->SetId(kRewardsSequenceId);
    // A close of 0.4 s would bring the rewards in after 0.2 s; a duration of 0 adds no wait.
    present->AppendInterval(closeDuration / 2.0F);
    present->AppendCallback([location, image = engine::Ref<ui::RectTransform>(newsImage), dueList = std::move(dueList),
                             rewards = std::move(rewards), endCallback = std::move(endCallback)]() mutable {
        // The hub is looked up again because time has passed since the sequence was made; if it is
        // gone, the chain still goes on to its end.
        UIController* shown = UIController::Instance();
        if (shown == nullptr) {
            NextNewsCycle(location, std::move(dueList), std::move(endCallback));
            return;
        }
        // Must be read before `dueList` is moved into `onDone` below, after which the list here
        // says nothing about what remains.
        const bool isLast = dueList.empty();
        auto disableWidgets = [] {
            if (UIController* now = UIController::Instance(); now != nullptr && now->TopBar) {
                now->TopBar->EnableWidgets(false);
            }
        };
        auto onDone = [location, isLast, disableWidgets, dueList = std::move(dueList),
                       endCallback = std::move(endCallback)]() mutable {
            disableWidgets();
            // The top widget comes back only after the last news, so it does not appear between
            // two popups.
            if (UIController* now = UIController::Instance(); now != nullptr && isLast) {
                now->ShowTopWidget(false, true);
            }
            NextNewsCycle(location, std::move(dueList), std::move(endCallback));
        };
        shown->TryReceiveRewards(rewards, false, true, true, image.Get(), disableWidgets, std::move(onDone), {});
    });
}

void NewsScreenController::NextNewsCycle(NewsScreenLocation location, NewsList dueList,
                                         std::function<void()> endCallback) {
    if (!dueList.empty()) {
        ShowNews(location, std::move(dueList), std::move(endCallback));
        return;
    }
    // Releases the tutorial that CheckNewsWithCallback set, and does so before `endCallback`, so
    // the caller goes on with it already released.
    UIController::SetOnboardingActive(false, NewsOnboardingName);
    if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
        backend->ReadTitleNewsCall("", {});
    }
    if (endCallback) {
        endCallback();
    }
}
