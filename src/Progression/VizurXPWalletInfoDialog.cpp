/*
 * Explains the XP-ration wallet and keeps its displayed balance in step while the dialog runs.
 * InitOnShow picks the offer, sizes the window and takes the balance as a baseline; Update then
 * compares against that baseline at intervals. A gain goes through DropToken, which holds back the
 * new status text until the token lands, while a loss is written at once. OnCloseStart records the
 * first visit, which lets a later InitOnShow bring in the offer.
 */
#include "Progression/VizurXPWalletInfoDialog.h"

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Shop/NewShop.h"
#include "Shop/NewShopData.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Keys.h"

namespace {

constexpr std::string_view kRation = Resource::XP_RATION;

SoftCurrencyManager* Wallet() {
    UserData* user = UserData::GetInstance();
    return user != nullptr ? user->SoftCurrency.get() : nullptr;
}

// Without a user or a wallet the balance and the cap both read as 0.
std::int32_t RationBalance() { return Wallet() != nullptr ? Wallet()->GetAmount(kRation) : 0; }

std::int32_t RationCap() { return Wallet() != nullptr ? Wallet()->GetCap(kRation) : 0; }

std::string Translated(const char* term) { return loc::Localization::GetTranslation(term).value_or(term); }

}  // namespace

const NewShopWidgetData* VizurXPWalletInfoDialog::FindCurrentWalletUpgradeOffer() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& shop = titleData != nullptr ? titleData->Shop() : nullptr;
    if (shop == nullptr) {
        return nullptr;
    }
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    // Without a manager the shop's time rules are evaluated at time 0.
    const std::int64_t now = manager != nullptr ? manager->GetCurrentServerTimeMiliseconds() : 0;
    for (const ShopWidgetPtr& widget : shop->widgets) {
        // The first match that shows wins. WidgetShows may return no answer, which counts as not
        // showing. The returned pointer still belongs to the shop's list, so callers must not
        // delete it.
        if (widget != nullptr && widget->Matches(Keys::UpgradeVizurXPOffer) && NewShop::WidgetShows(*widget, now).value_or(false)) {
            return widget.get();
        }
    }
    return nullptr;
}

bool VizurXPWalletInfoDialog::HasOpenedWalletBefore() {
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->StateFlags != nullptr &&
           user->StateFlags->HasFlag(StateFlagManager::Tutorial, OpenedBeforeFlag, false);
}

bool VizurXPWalletInfoDialog::IsOnboardingOffer() { return UIController::IsOnboardingActive("zizazir_free_item"); }

engine::GameObject* VizurXPWalletInfoDialog::View() const { return gameObject(); }

bool VizurXPWalletInfoDialog::IsShowing() const { return gameObject()->activeSelf(); }

void VizurXPWalletInfoDialog::InitOnAwake() {
    m_CurrentRation = RationBalance();
    UpdateTimers();
}

void VizurXPWalletInfoDialog::UpdateTimers() {
    if (StatusText) {
        // Prints the stored balance but reads the cap afresh: 5 of 10 appears as the XP sprite,
        // then 5/10 with the slash and cap tinted.
        StatusText->SetText("<sprite name=XP>" + std::to_string(m_CurrentRation) + "<color=#ffc4ec>/" +
                            std::to_string(RationCap()) + "</color>");
    }
}

bool VizurXPWalletInfoDialog::UpdateCurrentRation() {
    const std::int32_t before = m_CurrentRation;
    m_CurrentRation = RationBalance();
    // Going from 7 to 4 rewrites the status here and returns false. Going from 5 to 7 returns true
    // and leaves the old text for DropToken to update; that is one token, not two.
    if (m_CurrentRation < before) {
        UpdateTimers();
    }
    return m_CurrentRation > before;
}

// The first opening explains the wallet only: the offer comes once the player has seen it (or is being
// guided to the free upgrade).
void VizurXPWalletInfoDialog::InitOnShow(bool /*animated*/) {
    const NewShopWidgetData* offer = FindCurrentWalletUpgradeOffer();
    // The visit flag is written on closing, so it still reads false throughout the first opening.
    m_Offer = offer != nullptr && (HasOpenedWalletBefore() || IsOnboardingOffer()) ? offer : nullptr;
    std::string description = Translated("UI/xp_info_description1");
    if (m_Offer != nullptr) {
        description += "\n\n" + Translated("UI/xp_info_description2");
    }
    if (DescriptionText) {
        DescriptionText->SetText(std::move(description));
    }
    if (m_Window) {
        // Only the height depends on the offer; the width is passed back unchanged.
        m_Window->SetSizeDelta({m_Window->sizeDelta().x, m_Offer != nullptr ? HeightWithOffer : HeightWithoutOffer});
    }
    // A fresh baseline at opening, so a gain made before it does not drop a token.
    m_CurrentRation = RationBalance();
    UpdateTimers();
}

void VizurXPWalletInfoDialog::OnCloseStart() {
    UserData* user = UserData::GetInstance();
    // The flag is added once; later closings find it set and skip the write.
    if (user != nullptr && user->StateFlags != nullptr && !HasOpenedWalletBefore()) {
        user->StateFlags->AddFlag(StateFlagManager::Tutorial, OpenedBeforeFlag);
    }
}

void VizurXPWalletInfoDialog::Update() {
    const float now = engine::Time::time();
    // Limits the balance check to once per CheckSeconds rather than every frame.
    if (now - m_PrevUpdateTime < CheckSeconds) {
        return;
    }
    m_PrevUpdateTime = now;
    if (UpdateCurrentRation()) {
        DropToken();
    }
}

// A see-through copy of the first token falls into the wallet from above, and the status follows it.
void VizurXPWalletInfoDialog::DropToken() {
    const ui::Image* look = !Tokens.empty() ? Tokens.front().Get() : nullptr;
    engine::Transform* parent = look != nullptr ? look->transform()->parent() : nullptr;
    // With no token to copy or no parent to hang it on there is no animation, so the status is
    // brought up to date straight away. Such a gain is not counted in m_TokensDropped.
    if (parent == nullptr) {
        UpdateTimers();
        return;
    }
    ++m_TokensDropped;
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*parent, "TokenDrop");
    auto* token = rect->gameObject()->AddComponent<ui::Image>();
    engine::Color color = look->color();
    color.a = 0.0F;
    token->SetColor(color);
    // The falling token must not catch taps meant for what lies beneath it.
    token->SetRaycastTarget(false);
    if (const auto* size = look->gameObject()->GetComponent<ui::RectTransform>()) {
        rect->SetSizeDelta(size->sizeDelta());
    }
    rect->SetAnchoredPosition({0.0F, 1000.0F});
    auto gain = DoTween::Sequence(this, GainSequence);
    gain->Append(tween::DOFade(*token, 1.0F, 0.4F));
    auto drop = tween::DOAnchorPos(*rect, {0.0F, 80.0F}, 0.9F);
    drop->SetEase(tween::Ease::InCubic);
    // Fade and fall start together: the token is fully visible after 0.4 seconds and lands after
    // 0.9, which is when the callback runs.
    gain->Join(drop);
    const engine::Ref<VizurXPWalletInfoDialog> self(this);
    gain->AppendCallback(this, [self, dropped = engine::Ref<ui::RectTransform>(rect)] {
        // The copy is removed first, whether or not the dialog still exists. UpdateTimers then
        // prints the balance as it stands at landing, including any change made during the fall.
        GameObjects::Destroy(dropped);
        if (self) {
            self->UpdateTimers();
        }
    });
}
