#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class TopMessageItem;
namespace ui {
class Sprite;
}

// Short banners from the top edge: queued by any part of the game, shown one at a time in the order queued,
// each for its time, with a short gap between two. A swipe up on the showing banner slides it out, a double
// tap removes it at once. Its own object, in the hub's safe area, is the banners' parent.
class TopMessagesManager : public engine::Script {
public:
    static constexpr const char* DefaultTemplate = "prefabs/TopMessageItem.prefab";
    static constexpr float MessageInterval = 0.05F;
    static constexpr float DoubleClickSeconds = 0.4F;
    static constexpr float SwipeUpDistance = 50.0F;
    static constexpr float CancelPauseSeconds = 0.2F;

    using OnQueued = std::function<void(TopMessageItem*)>;

    // The manager in the hub's safe area, made there on first use; nullptr without a hub.
    static TopMessagesManager* FindOrCreate();
    // An ads diagnostic for testers: shown only when the server switch "visualAdEvents" is on.
    static void ShowAdMessage(const std::string& message);

    // Loads the banner template without blocking and queues a banner of the text: nothing for an empty
    // text. `callback` then gets the banner, or nullptr when the template did not load.
    void AddMessageToShow(const std::string& localizedText, ui::Sprite* iconSprite, float showDuration,
                          float animateDuration, OnQueued callback, const std::string& prefab);
    // The same with the icon found by name: in the first of `atlases` that has it, else at "Icons/" + name.
    void AddMessageToShow(const std::string& localizedText, const std::string& icon, float showDuration,
                          float animateDuration, OnQueued callback, const std::string& prefab,
                          const std::vector<std::string>& atlases);
    // Slides the banner out and then removes it, or removes it at once.
    void CancelMessage(TopMessageItem* item, bool instant);
    // Destroys the banner, takes it off the queue and shows the next.
    void RemoveMessage(TopMessageItem* item);

    TopMessageItem* ActiveItem() const { return m_ActiveItem.Get(); }
    std::size_t QueuedCount() const { return m_ItemsToShow.size(); }

    void Update() override;

private:
    void Queue(TopMessageItem& item, const std::string& text, ui::Sprite* icon, float showDuration,
               float animateDuration);
    void HandleMessage();
    void ReadTouch();

    std::deque<engine::Ref<TopMessageItem>> m_ItemsToShow;
    engine::Ref<TopMessageItem> m_ActiveItem;
    bool m_InputDownOnMe = false;
    engine::Vector2 m_StartDownPos{};
    bool m_WasDoubleClick = false;
    float m_PreviousClickTime = 0.0F;
};
