/*
 * Loads a banner for each message, queues it once loaded and plays the queue one banner at a time.
 * m_ActiveItem is the busy mark: while it is set, HandleMessage starts nothing, and whatever ends
 * a banner must clear it and call HandleMessage again. That happens either in the callback at the
 * end of the show sequence or in RemoveMessage after a cancel. Update watches the pointer only
 * while a banner is active.
 */
#include "UI/TopMessagesManager.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RectTransformUtility.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "UI/SafeArea.h"
#include "UI/TopMessageItem.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"
#include "Utilities/SpriteProvider.h"

namespace {

constexpr float kAdMessageSeconds = 1.0F;
constexpr float kAdMessageSlideSeconds = 0.1F;

ui::Sprite* FindIcon(const std::string& icon, const std::vector<std::string>& atlases) {
    if (icon.empty()) {
        return nullptr;
    }
    // The atlases are searched in the order given and the first match wins; the single sprite
    // under "Icons/" is tried only when none of them has the name.
    for (const std::string& atlas : atlases) {
        if (ui::Sprite* sprite = SpriteProvider::FindInAtlas(icon, atlas, false)) {
            return sprite;
        }
    }
    return LVAddressables::LoadAssetSprite("Icons/" + icon, false);
}

}  // namespace

TopMessagesManager* TopMessagesManager::FindOrCreate() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return nullptr;
    }
    engine::Transform* area = hub->SafeArea()->transform();
    // The manager is looked up among the safe area's direct children on each call instead of being
    // remembered, so one that was destroyed with its parent is simply made anew.
    for (std::size_t i = 0; i < area->gameObject()->ChildObjectCount(); ++i) {
        if (auto* found = area->gameObject()->ChildObject(i)->GetComponent<TopMessagesManager>()) {
            return found;
        }
    }
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*area, "TopMessagesManager");
    // Both anchors lie on the parent's top edge, from its left end to its right, so the banners'
    // heights are measured from that edge.
    rect->SetAnchorMin({0.0F, 1.0F});
    rect->SetAnchorMax({1.0F, 1.0F});
    return rect->gameObject()->AddComponent<TopMessagesManager>();
}

void TopMessagesManager::ShowAdMessage(const std::string& message) {
    const PlayFabManager* backend = PlayFabManager::GetInstance();
    if (backend == nullptr || !ServerSettings::Get(backend->CurrentServerSettings().visualAdEvents)) {
        return;
    }
    if (TopMessagesManager* manager = FindOrCreate()) {
        LVDebug::Log(LogTag::Ads, "ShowAdMessage: " + message);
        manager->AddMessageToShow(message, nullptr, kAdMessageSeconds, kAdMessageSlideSeconds, {}, DefaultTemplate);
    }
}

void TopMessagesManager::AddMessageToShow(const std::string& localizedText, ui::Sprite* iconSprite,
                                          float showDuration, float animateDuration, OnQueued callback,
                                          const std::string& prefab) {
    if (localizedText.empty()) {
        return;
    }
    // The load may finish after the manager is gone, so the callback holds references and tests
    // `self` before it queues. Banners join the queue as their loads finish, which need not be the
    // order of the calls. The caller's callback runs in every case, after the banner was queued or
    // with nullptr after a failed load.
    auto made = [self = engine::Ref<TopMessagesManager>(this), localizedText,
                 icon = engine::Ref<ui::Sprite>(iconSprite), showDuration, animateDuration,
                 callback = std::move(callback)](TopMessageItem* item) {
        if (item != nullptr && self) {
            self->Queue(*item, localizedText, icon.Get(), showDuration, animateDuration);
        } else if (item == nullptr) {
            LVDebug::LogWarning(LogTag::UI, "A top message was dropped: its banner did not load");
        }
        if (callback) {
            callback(item);
        }
    };
    CoroutineManager::StartRoutine(
        LVAddressables::InstantiateGameObjectAsync<TopMessageItem>(prefab, this, std::move(made), false));
}

void TopMessagesManager::AddMessageToShow(const std::string& localizedText, const std::string& icon,
                                          float showDuration, float animateDuration, OnQueued callback,
                                          const std::string& prefab, const std::vector<std::string>& atlases) {
    AddMessageToShow(localizedText, FindIcon(icon, atlases), showDuration, animateDuration, std::move(callback),
                     prefab);
}

void TopMessagesManager::Queue(TopMessageItem& item, const std::string& text, ui::Sprite* icon, float showDuration,
                               float animateDuration) {
    item.SetMessage(text, icon);
    item.ShowDuration = showDuration;
    item.AnimateDuration = animateDuration;
    // The banner stays inactive until its turn; HandleMessage switches it on again at once when
    // nothing else is showing.
    item.gameObject()->SetActive(false);
    m_ItemsToShow.emplace_back(&item);
    HandleMessage();
}

void TopMessagesManager::HandleMessage() {
    if (m_ActiveItem || m_ItemsToShow.empty()) {
        return;
    }
    m_ActiveItem = m_ItemsToShow.front();
    m_ItemsToShow.pop_front();
    // A queued banner may have been destroyed while it waited; its empty reference is dropped and
    // the next one is tried.
    if (!m_ActiveItem) {
        HandleMessage();
        return;
    }
    TopMessageItem& item = *m_ActiveItem;
    item.gameObject()->SetActive(true);
    tween::SequencePtr show = tween::NewSequence();
    // Hide gives its separate fade the same id, so one kill by this id stops both sequences.
    show->SetId(item.SequenceId("HandleMessage"));
    item.Show(*show);
    show->AppendInterval(item.ShowDuration);
    item.Hide(*show);
    show->AppendInterval(MessageInterval);
    show->AppendCallback(this, [this, shown = engine::Ref<TopMessageItem>(&item)] {
        if (shown) {
            engine::Object::Destroy(shown->gameObject());
        }
        // Cleared before HandleMessage, which would otherwise return at its first test and leave
        // the queue standing.
        m_ActiveItem = nullptr;
        HandleMessage();
    });
}

void TopMessagesManager::CancelMessage(TopMessageItem* item, bool instant) {
    if (item == nullptr) {
        return;
    }
    // The kill also drops the callback that would have ended the turn, so from here RemoveMessage
    // has to do it. Until then m_ActiveItem stays set and the next banner waits.
    tween::Library::Kill(item->SequenceId("HandleMessage"));
    if (instant) {
        RemoveMessage(item);
        return;
    }
    tween::SequencePtr cancel = tween::NewSequence();
    cancel->SetId(item->SequenceId("CancelMessage"));
    // On an empty sequence the rise starts at once: with a 0.3 s slide and the 0.2 s pause, the
    // banner is removed after 0.5 s.
    item->Hide(*cancel);
    cancel->AppendInterval(CancelPauseSeconds);
    cancel->AppendCallback(this, [this, cancelled = engine::Ref<TopMessageItem>(item)] {
        RemoveMessage(cancelled.Get());
    });
}

// Serves the active banner and a waiting one alike. With nullptr, from a banner that went during
// its slide out, nothing is destroyed and a live active banner keeps its turn; only empty
// references leave the queue.
void TopMessagesManager::RemoveMessage(TopMessageItem* item) {
    if (item != nullptr) {
        engine::Object::Destroy(item->gameObject());
    }
    if (m_ActiveItem.Get() == item) {
        m_ActiveItem = nullptr;
    }
    std::erase_if(m_ItemsToShow, [item](const engine::Ref<TopMessageItem>& queued) { return queued.Get() == item; });
    HandleMessage();
}

void TopMessagesManager::Update() {
    if (m_ActiveItem) {
        ReadTouch();
    }
}

// A press counts on the banner anywhere above its bottom edge (the banner sits at the screen's top); its release
// after a swipe up, or the second of a double tap, dismisses it.
void TopMessagesManager::ReadTouch() {
    // Dereferenced without a test, so this may run only while m_ActiveItem is set, as Update
    // ensures.
    ui::RectTransform& rect = m_ActiveItem->RectTransform();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 local{};
    if (engine::Input::GetMouseButtonDown(0)) {
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {mouse.x, mouse.y}, local);
        // Only the height is compared, in the banner's own coordinates. With the pivot at the top
        // of a 150 high banner the bottom edge is at -150, so a press at -100 counts and one at
        // -200 does not.
        m_InputDownOnMe = local.y > rect.rect().y;
        if (m_InputDownOnMe) {
            const float now = engine::Time::time();
            m_StartDownPos = local;
            // Compared before the click time is overwritten: presses at 10.0 and 10.3 s are 0.3 s
            // apart, under 0.4, and make a double tap.
            m_WasDoubleClick = now - m_PreviousClickTime < DoubleClickSeconds;
            m_PreviousClickTime = now;
        }
        return;
    }
    if (m_InputDownOnMe && engine::Input::GetMouseButtonUp(0)) {
        m_InputDownOnMe = false;
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {mouse.x, mouse.y}, local);
        if (local.y - m_StartDownPos.y > SwipeUpDistance || m_WasDoubleClick) {
            // Forgets the tap, so that the next press is not paired with the one that dismissed
            // this banner.
            m_PreviousClickTime = 0.0F;
            CancelMessage(m_ActiveItem.Get(), m_WasDoubleClick);
        }
    }
}
