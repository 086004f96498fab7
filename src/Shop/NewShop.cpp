/*
 * Answers the shop's callers from one shared state: openings are added to a list, and closing
 * tells the listeners. No opening sets `showing`; only SetShowing can turn it on.
 */
#include "Shop/NewShop.h"

#include "Data/Economy/Resource.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/LVDebug.h"

namespace {

struct ShopState {
    bool showing = false;
    bool askEmptyWalletQuestion = true;
    std::vector<NewShop::Request> requests;
    engine::Event<> closed;
    NewShop::WidgetShowCheck showCheck;
};

ShopState& State() { return engine::StaticState::Fresh<ShopState>(); }

}  // namespace

bool NewShop::IsShowing() { return State().showing; }

void NewShop::OpenShopForResource(const std::string& tabOrSectionID, const Resource* scrollToOfferThatGives) {
    // The request keeps its own copy of the resource, so the caller's pointer is needed only
    // during the call.
    State().requests.push_back(
        {.tabOrSectionID = tabOrSectionID,
         .scrollToOfferThatGives = scrollToOfferThatGives != nullptr ? scrollToOfferThatGives->Copy() : nullptr});
    LVDebug::Log(LogTag::Shop, "the shop has no screen yet: nothing to show for \"" + tabOrSectionID + "\"");
}

void NewShop::OpenShop(const std::string& tabOrSectionID, bool /*animated*/, bool /*scrollToSection*/) {
    // Recorded before the close is announced, so a listener that reads Requests already finds this
    // opening.
    OpenShopForResource(tabOrSectionID, nullptr);
    CloseShop();
}

void NewShop::CloseShop() {
    // Cleared before the event, so that a listener asking IsShowing gets false.
    State().showing = false;
    State().closed.Invoke();
}

engine::Event<>& NewShop::OnShopClose() { return State().closed; }

bool NewShop::ShowVizurXPEmptyQuestion() { return State().askEmptyWalletQuestion; }

void NewShop::SetShowVizurXPEmptyQuestion(bool ask) { State().askEmptyWalletQuestion = ask; }

void NewShop::SetWidgetShowCheck(WidgetShowCheck check) { State().showCheck = std::move(check); }

// Callers must tell an empty result (no rule to ask) from false (the rule says hidden).
std::optional<bool> NewShop::WidgetShows(const NewShopWidgetData& widget, std::int64_t serverTime) {
    const WidgetShowCheck& check = State().showCheck;
    return check ? check(widget, serverTime) : std::nullopt;
}

void NewShop::SetShowing(bool showing) { State().showing = showing; }

const std::vector<NewShop::Request>& NewShop::Requests() { return State().requests; }
