#include "Shop/NewShop.h"

#include "Data/Economy/Resource.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/LVDebug.h"

namespace {

struct ShopState {
    bool showing = false;
    std::vector<NewShop::Request> requests;
};

ShopState& State() { return engine::StaticState::Fresh<ShopState>(); }

}  // namespace

bool NewShop::IsShowing() { return State().showing; }

void NewShop::OpenShopForResource(const std::string& tabOrSectionID, const Resource* scrollToOfferThatGives) {
    State().requests.push_back(
        {.tabOrSectionID = tabOrSectionID,
         .scrollToOfferThatGives = scrollToOfferThatGives != nullptr ? scrollToOfferThatGives->Copy() : nullptr});
    LVDebug::Log(LogTag::Shop, "the shop has no screen yet: nothing to show for \"" + tabOrSectionID + "\"");
}

void NewShop::CloseShop() { State().showing = false; }

void NewShop::SetShowing(bool showing) { State().showing = showing; }

const std::vector<NewShop::Request>& NewShop::Requests() { return State().requests; }
