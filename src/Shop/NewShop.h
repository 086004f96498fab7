#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Event.h"

class NewShopWidgetData;
class Resource;

// The shop screen. The shop's screens are not built yet: what stands here is the least the task list and the
// top bar need of it. It records every opening it was asked for and logs that there is no shop to show. It
// counts as showing only while a shop screen says it shows (`SetShowing`), so that screens which must not
// open over the shop stay closed then; an opening that shows nothing never shuts them out.
class NewShop {
public:
    // One opening asked of the shop: the tab or section, and the resource whose offer it should scroll to.
    struct Request {
        std::string tabOrSectionID;
        std::shared_ptr<Resource> scrollToOfferThatGives;
    };

    static bool IsShowing();
    // Opens the shop at the tab or section (the default tab for an empty id), at the offer that gives the
    // resource when one is given. No offer widget exists to hand back.
    static void OpenShopForResource(const std::string& tabOrSectionID, const Resource* scrollToOfferThatGives);
    // Opens the shop at the tab or section. With no screen to show, the shop closes again at once
    // (`OnShopClose`), so that whoever waits for its close goes on.
    static void OpenShop(const std::string& tabOrSectionID, bool animated, bool scrollToSection);
    static void CloseShop();
    static engine::Event<>& OnShopClose();
    // Asked once per run: true from the start until the player declines to refill an empty XP wallet.
    static bool ShowVizurXPEmptyQuestion();
    static void SetShowVizurXPEmptyQuestion(bool ask);
    // Whether a widget shows at a server time; none while the shop's appearance rules are not there to ask
    // (`SetWidgetShowCheck`), as now: then no widget counts as shown.
    using WidgetShowCheck = std::function<std::optional<bool>(const NewShopWidgetData&, std::int64_t serverTime)>;
    static void SetWidgetShowCheck(WidgetShowCheck check);
    static std::optional<bool> WidgetShows(const NewShopWidgetData& widget, std::int64_t serverTime);
    // The shop screen's own word on whether it is on screen.
    static void SetShowing(bool showing);
    // Every opening asked for since the start, in order.
    static const std::vector<Request>& Requests();
};
