// The hub's questions and messages (YesNoTabNodes.h) and the On/Off toggle buttons they and the settings use.
#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Text/Format.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "UI/YesNoTabNodes.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/Strings.h"

namespace {

// A translation whose placeholders do not fit its argument still asks the question, unformatted.
std::string Question(const std::string& textId, const std::string& formatParam) {
    // An id without a translation is used as the text itself, so the player still sees something
    // and ready-made text can be passed as well.
    const std::string format = loc::Localization::GetTranslation(textId).value_or(textId);
    try {
        return Strings::Format(format, formatParam);
    } catch (const engine::text::FormatError& error) {
        LVDebug::LogWarning(LogTag::UI, "The question \"" + textId + "\" cannot be formatted: " + error.what());
        return format;
    }
}

// Visits every direct child with the name, duplicates included, but goes no deeper, so an object
// called "On" inside a nested button is not touched.
template <class Visit>
void ForEachDirectChild(const engine::Component& button, std::string_view name, Visit visit) {
    const engine::Transform& parent = *button.transform();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i)->gameObject();
        if (child->name() == name) {
            visit(*child);
        }
    }
}

}  // namespace

YesNoTab* UIController::CreateYesNoTab(engine::Transform* parent) { return ScreenLoader::Make<YesNoTab>(kYesNoTab, parent); }

YesNoTab* UIController::ShowYesNoTab(const std::string& headerId, const std::string& textId, std::function<void()> yes,
                                     std::function<void()> no, bool dontShowAgain,
                                     std::function<void()> dontShowAgainCallback) {
    // The player has opted out of this question, so it counts as answered yes: yes runs before
    // this returns and no is dropped. The null result is therefore not a failure here, though it
    // is also what comes back when the tab cannot be made, and then neither callback runs.
    if (dontShowAgain) {
        if (yes) {
            yes();
        }
        return nullptr;
    }
    // A tab under an inactive hub would not be visible, so the hub is activated first.
    gameObject()->SetActive(true);
    YesNoTab* tab = CreateYesNoTab(transform());
    if (tab != nullptr) {
        tab->Show(headerId, textId, std::move(yes), std::move(no), std::move(dontShowAgainCallback));
    }
    return tab;
}

YesNoTab* UIController::ShowMessageTab(const std::string& headerId, const std::string& textId, std::function<void()> ok) {
    gameObject()->SetActive(true);
    YesNoTab* tab = CreateYesNoTab(transform());
    if (tab != nullptr) {
        // Turned into a message before it is shown; with only one answer to give, the no callback
        // is left empty.
        tab->MakeMessageTab();
        tab->Show(headerId, textId, std::move(ok), {}, {});
    }
    return tab;
}

// A price that is not there is no consent: the spend is refused, and said so.
void UIController::ConfirmDiamondSpend(const Resource* price, const std::string& textId, const std::string& formatParam,
                                       std::function<void()> yesCallback,
                                       std::function<void(LVPurchaseFailureReason)> noCallback) {
    if (price == nullptr) {
        LVDebug::LogError(LogTag::UI, "A diamond spend was asked without a price (\"" + textId + "\"): refused");
        if (noCallback) {
            noCallback(LVPurchaseFailureReason::PurchaseProductEmpty);
        }
        return;
    }
    // Only a positive diamond price needs consent. A price of 50 diamonds goes on to the question,
    // while 0 diamonds or 50 of another resource runs yesCallback straight away.
    if (!price->IsDiamonds() || price->Amount <= 0) {
        if (yesCallback) {
            yesCallback();
        }
        return;
    }
    // Stays empty when there is no noCallback. Wrapping it regardless would give the tab a
    // function that looks callable but throws when called.
    std::function<void()> no;
    if (noCallback) {
        no = [noCallback = std::move(noCallback)] { noCallback(LVPurchaseFailureReason::UserCanceled); };
    }
    // The setting is passed inverted: when confirmation is switched off, dontShowAgain is true and
    // the spend proceeds unasked. The last callback is what switches it off.
    ShowYesNoTab("", Question(textId, formatParam), std::move(yesCallback), std::move(no),
                 !SettingsController::ConfirmDiamondSpend(), [] { SettingsController::SetConfirmDiamondSpend(false); });
}

// One active "On" child is enough; a button without such a child reads as off.
bool UIController::IsToggleButtonOn(const engine::Component& button) {
    bool on = false;
    ForEachDirectChild(button, "On", [&on](engine::GameObject& child) { on = on || child.activeSelf(); });
    return on;
}

// Sets the two groups to opposite states and returns the state asked for, so ToggleButton can hand
// its caller the new value: a button that reads on is switched off and false comes back.
bool UIController::SetToggleButton(engine::Component& button, bool on) {
    ForEachDirectChild(button, "On", [on](engine::GameObject& child) { child.SetActive(on); });
    ForEachDirectChild(button, "Off", [on](engine::GameObject& child) { child.SetActive(!on); });
    return on;
}

bool UIController::ToggleButton(engine::Component& button) { return SetToggleButton(button, !IsToggleButtonOn(button)); }
