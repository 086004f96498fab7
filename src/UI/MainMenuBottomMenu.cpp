/*
 * Builds the row of bottom tabs, decides which of them are open and carries out a press on one.
 * CreateButtons clones the prefab once per configured name and Init ties the clone to its id;
 * UpdateUI and UpdateLayout then set state and position. A press ends in OnClick, which goes by
 * the Accessible flag that SetEnabledActive wrote last, so UpdateUI or UpdateState must run again
 * after a feature unlocks before its tab will open. Badge counts are pulled from the player's data
 * through a ValueSource callback.
 */
#include "UI/MainMenuBottomMenu.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowers/LetterPowersLetterData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ClickFeedback.h"
#include "UI/NotificationCircle.h"
#include "UI/SafeArea.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "World/ExploreMap.h"
#include "Utilities/AudioManager.h"
#include "Utilities/Enums.h"
#include "Utilities/GameObjects.h"
#include "Utilities/HelpButtonSubjects.h"
#include "Utilities/LVShaderControl.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"

namespace {

// The floater of a locked tab: where it rises from the safe area's centre line, how far and for how long.
constexpr float kFloaterY = 200.0F;
constexpr float kFloaterScale = 0.4F;
constexpr float kFloaterRise = 100.0F;
constexpr float kFloaterSeconds = 3.0F;
constexpr float kFloaterFadeSeconds = 1.0F;
constexpr float kFloaterPunch = 0.1F;
constexpr float kFloaterLineSpacing = -30.0F;

// Sprite names, text terms and the names MakeCopy passes on are all built from this form:
// LetterPowers gives "letter_powers", and so "tab_letter_powers" and "bottom_letter_powers".
std::string UnderscoreName(MainMenuButtonID id) { return Enums::ToLowercaseUnderscores(id); }

// The feature item a locked tab waits for, as the XP table gives it.
std::string_view UnlockItemOf(MainMenuButtonID id) {
    // These names must match the ones UpdateState checks for the same ids. The empty result for
    // other ids makes UnlockLevelText return an empty text.
    switch (id) {
        case MainMenuButtonID::LetterPowers: return "default_letterPowers";
        case MainMenuButtonID::Shop: return "default_shopButton";
        default: return {};
    }
}

// Counts letters, not upgrades: a letter with three upgrades to do adds one. The count stays 0
// until both the title data and the player's letters are there, although only the latter are read
// here.
std::int32_t LettersWithUpgradesToDo() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const UserData* user = UserData::GetInstance();
    if (titleData == nullptr || titleData->LetterPowers() == nullptr || user == nullptr || user->LetterPowers == nullptr) {
        return 0;
    }
    const auto& letters = user->LetterPowers->letters;
    return static_cast<std::int32_t>(std::count_if(letters.begin(), letters.end(), [](const auto& entry) {
        return entry.second != nullptr && entry.second->GetLetterLevelUpgradesToDo() > 0;
    }));
}

// Counts the entries of one state-flag category by walking it. What an entry holds is not looked
// at; being listed is enough.
std::int32_t NewLandmarkFlags() {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->StateFlags == nullptr) {
        return 0;
    }
    std::int32_t count = 0;
    for (const auto& flag : user->StateFlags->GetCategoryItems("newlandmarkf")) {
        (void)flag;
        ++count;
    }
    return count;
}

}  // namespace

// Clears the button's listeners first, so a press runs just the two added here. The sound's
// listener does not look at Accessible, so a locked tab sounds as well.
void MainMenuTabButton::Awake() {
    if (ui::Button* button = Button.Get()) {
        button->onClick().RemoveAllListeners();
        // The listener holds a Ref and tests it before use, rather than keeping a bare pointer to
        // the tab.
        button->onClick().AddListener([self = engine::Ref<MainMenuTabButton>(this)] {
            if (self) {
                self->OnClick();
            }
        });
        button->onClick().AddListener([] { AudioManager::PlaySound(SFXType::swipe_page, 1.0F); });
    }
}

// Must run before the first UpdateState: ID selects the feature to check there and the badge's
// source below, and the face colour has to be read while it is still the prefab's own.
void MainMenuTabButton::Init(MainMenuBottomMenu& menu, MainMenuButtonID id) {
    Menu = engine::Ref<MainMenuBottomMenu>(&menu);
    ID = id;
    const std::string name = UnderscoreName(id);
    if (Icon) {
        SpriteProvider* sprites = SpriteProvider::Instance();
        ui::Sprite* sprite = sprites != nullptr ? sprites->GetFromAtlas("tab_" + name, SpriteProvider::main_menu, true) : nullptr;
        Icon->SetSprite(sprite);
        // Without its picture the icon would draw as a blank square over the label.
        Icon->gameObject()->SetActive(sprite != nullptr);
    }
    // SetEnabledActive paints LockedTint over the face. Reading the colour after that would store
    // the tint as the tab's own, and the tab would stay grey once opened.
    ui::Image* face = Button ? Button->gameObject()->GetComponent<ui::Image>() : nullptr;
    m_FaceColor = face != nullptr ? face->color() : engine::Color::white();
    if (Label) {
        TMP_Texts::SetTermCallback(*Label, "bottom_" + name);
    }
    InitNotificationValueSource(0);
}

// Chooses the badge's count by ID, so ID must be set already. The offset is captured by value and
// added to each later count: with 2 letters to upgrade and an offset of 1, the badge's source
// gives 3. A further call replaces the source.
void MainMenuTabButton::InitNotificationValueSource(int offset) {
    if (!m_Notification) {
        return;
    }
    switch (ID) {
        // The journals' and collections' markers are not kept by the game yet: the badge counts none.
        case MainMenuButtonID::Journals: m_Notification->ValueSource = [offset] { return offset; }; break;
        case MainMenuButtonID::LetterPowers:
            m_Notification->ValueSource = [offset] { return LettersWithUpgradesToDo() + offset; };
            break;
        case MainMenuButtonID::Explore:
            m_Notification->ValueSource = [offset] { return NewLandmarkFlags() + offset; };
            break;
        default: m_Notification->ValueSource = nullptr; break;
    }
}

// Asks whether the tab's feature is unlocked and passes the answer on. An id without a case keeps
// Accessible as it was, which is false from the start, so such a tab stays refusing.
void MainMenuTabButton::UpdateState() {
    switch (ID) {
        case MainMenuButtonID::Shop: SetEnabledActive(UnlockedFeatures::IsUnlocked("default_shopButton")); break;
        // Stickers are not kept by the game yet: the journals open with the journal feature.
        case MainMenuButtonID::Journals: SetEnabledActive(UnlockedFeatures::IsUnlocked("default_journal")); break;
        case MainMenuButtonID::LetterPowers: SetEnabledActive(UnlockedFeatures::IsUnlocked("default_letterPowers")); break;
        case MainMenuButtonID::Explore: SetEnabledActive(UnlockedFeatures::IsUnlocked("default_explore")); break;
        case MainMenuButtonID::Customization:
            SetEnabledActive(UnlockedFeatures::IsUnlocked("default_customization"));
            break;
        default: break;
    }
}

// Switches the look and the Accessible flag together. The button itself is left enabled while
// locked, because the press has to reach OnClick for the floater to appear.
void MainMenuTabButton::SetEnabledActive(bool active) {
    Accessible = active;
    if (ui::Button* button = Button.Get()) {
        ui::ColorBlock colors = button->colors();
        colors.pressedColor = active ? PressedColor : engine::Color::white();
        button->SetColors(colors);
        // A locked tab answers a press with its floater only: it neither clicks nor gives way.
        if (ClickFeedback* feedback = button->gameObject()->GetComponent<ClickFeedback>()) {
            feedback->SetEnabled(active);
        }
    }
    // The grey material is fetched the first time the tab is locked and then kept, so its lerp
    // colour is set once. If none was found, the next locking tries again and LockedTint alone
    // marks the tab.
    if (!active && m_BluepiaMaterial == nullptr) {
        if (const SpriteProvider* sprites = SpriteProvider::Instance()) {
            m_BluepiaMaterial = sprites->GetMaterial(SpriteProvider::bluepia, true);
        }
        if (m_BluepiaMaterial != nullptr) {
            LVShaderControl::SetLerpColor(*m_BluepiaMaterial, engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
        }
    }
    // An open tab gets an empty Ref, which takes the grey material off the face and the icon
    // again.
    const engine::Ref<engine::Material> material(active ? nullptr : m_BluepiaMaterial.get());
    if (ui::Image* face = Button ? Button->gameObject()->GetComponent<ui::Image>() : nullptr) {
        face->SetMaterial(material);
        face->SetColor(active ? m_FaceColor : LockedTint);
    }
    if (Icon) {
        Icon->SetMaterial(material);
        // Only the face has its colour remembered; the icon goes back to plain white, whatever
        // tint the prefab gave it.
        Icon->SetColor(active ? engine::Color::white() : LockedTint);
    }
    if (m_Notification) {
        m_Notification->gameObject()->SetActive(active);
    }
    if (m_LockedMark) {
        m_LockedMark->SetActive(!active);
    }
}

// Refreshes the badge before reading it: the glow follows CurrentValue, which would still be the
// old count if UpdateValue came later.
void MainMenuTabButton::UpdateNotification() {
    if (!m_Notification) {
        return;
    }
    m_Notification->UpdateValue(true);
    if (m_NotificationGlow) {
        m_NotificationGlow->SetActive(m_Notification->CurrentValue() > 0);
    }
}

// Looks for the XP level whose rewards include the tab's feature item and gives that level's
// number as text. If the level found for the shop's item has ForReachingLevel 5, the result is
// "5".
std::string MainMenuTabButton::UnlockLevelText() const {
    const std::string_view item = UnlockItemOf(ID);
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (item.empty() || titleData == nullptr || titleData->VizurXPConfig() == nullptr) {
        return {};
    }
    const XPLevelPtr level = titleData->VizurXPConfig()->LevelWithRewardID(item);
    return level != nullptr ? std::to_string(level->ForReachingLevel) : std::string();
}

void MainMenuTabButton::OnClick() {
    if (Accessible) {
        OpenFeature();
    } else {
        ShowNotAccessibleFloater();
    }
}

void MainMenuTabButton::OpenFeature() {
    UIController* hub = UIController::Instance();
    switch (ID) {
        case MainMenuButtonID::Shop: UnbuiltScreens::Ask("shop: OpenShop(default tab, animated, scroll to section)"); break;
        case MainMenuButtonID::Journals: UnbuiltScreens::Ask("collections and journals: Open()"); break;
        case MainMenuButtonID::LetterPowers:
            if (hub != nullptr) {
                hub->HandleHelpButton(HelpButtonSubjects::LetterPowers);
            }
            UnbuiltScreens::Ask("letter powers: Open()");
            break;
        // The map is opened inside the callback because Load hands it over there and not as a
        // return value.
        case MainMenuButtonID::Explore: ExploreMap::Load([](ExploreMap& map) { map.Open(""); }); break;
        case MainMenuButtonID::Customization:
            if (hub != nullptr) {
                hub->HandleHelpButton(HelpButtonSubjects::Collection);
            }
            UnbuiltScreens::Ask("customisation: Load(), then Open()");
            break;
        default: break;
    }
}

// Floats the "not accessible" text above the tabs, with the unlock level filled in. It does
// nothing without the hub or its floater prefab.
void MainMenuTabButton::ShowNotAccessibleFloater() const {
    UIController* hub = UIController::Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    ::SafeArea* area = hub->SafeArea();
    const engine::Vector2 at{hub->SafeAreaCentreX(), kFloaterY};
    // For the LetterPowers tab this gives "UI/button_letter_powers_not_accessible".
    const std::string term = "UI/button_" + UnderscoreName(ID) + "_not_accessible";
    // The floater goes under the safe area when the hub has one, and otherwise under the hub's
    // general parent for floaters.
    TextFloater* floater = TextFloater::CreateFloater(
        hub->m_FloaterPrefab.Get(), area != nullptr ? area->transform() : hub->FloatersParent(), at, term,
        kFloaterScale, engine::Color::white(), true, kFloaterRise, "FloatUp", kFloaterSeconds, kFloaterFadeSeconds,
        kFloaterPunch);
    if (floater == nullptr || floater->Label() == nullptr) {
        return;
    }
    // The floater was created with the term alone, so the term is set on its label a second time,
    // now with the level as its argument.
    auto args = std::make_shared<TMP_Texts::Args>(TMP_Texts::Args{engine::text::FormatArg(UnlockLevelText())});
    TMP_Texts::FormatTermCallback(*floater->Label(), term, std::move(args));
    floater->Label()->SetLineSpacing(kFloaterLineSpacing);
    // Hands the floater the label's text as it stands after formatting, in place of the term it
    // was created with.
    floater->SetText(floater->Label()->text());
}

void MainMenuBottomMenu::CreateButtons(const std::vector<std::string>& bottom) {
    // Once a tab exists, a repeated call stops here, before it could subscribe to the safe area
    // again or double the row.
    if (!m_Buttons.empty()) {
        return;
    }
    if (UIController* hub = UIController::Instance()) {
        if (::SafeArea* area = hub->SafeArea()) {
            // The token is kept so that OnDestroy can take the subscription back; the handler's
            // Ref covers a call that comes when the row is already gone.
            m_SafeAreaToken = static_cast<std::int32_t>(area->SizeChanged().Subscribe(
                [self = engine::Ref<MainMenuBottomMenu>(this)] {
                    if (self) {
                        self->UpdateLayout();
                    }
                }));
        }
    }
    for (const std::string& name : bottom) {
        // Without the prefab or the parent no tab can be made. The row then stays empty, and
        // UpdateUI hides it because nothing is accessible.
        if (!MainMenuTabButtonPrefab || !ButtonsParent) {
            break;
        }
        engine::GameObject* copy = CopyListRow(*MainMenuTabButtonPrefab->gameObject(), ButtonsParent->transform());
        auto* tab = copy != nullptr ? copy->GetComponent<MainMenuTabButton>() : nullptr;
        if (tab == nullptr) {
            continue;
        }
        // A name that matches no button becomes None. Its tab is still built and takes up a share
        // of the width, but it stays locked.
        tab->Init(*this, MainMenuConfig::IdOf(name));
        m_Buttons.emplace_back(tab);
    }
    UpdateUI();
    UpdateLayout();
}

// Puts a new row together piece by piece instead of cloning this object, then lets the new row
// build its own tabs through CreateButtons. The copy therefore has its own state, badges and
// safe-area subscription.
MainMenuBottomMenu* MainMenuBottomMenu::MakeCopy(engine::Transform& parent) const {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(parent, gameObject()->name() + " copy");
    if (const auto* own = gameObject()->GetComponent<ui::RectTransform>()) {
        rect->SetAnchorMin(own->anchorMin());
        rect->SetAnchorMax(own->anchorMax());
        rect->SetPivot(own->pivot());
        rect->SetSizeDelta(own->sizeDelta());
        rect->SetAnchoredPosition(own->anchoredPosition());
    }
    engine::GameObject& object = *rect->gameObject();
    auto* image = object.AddComponent<ui::Image>();
    if (const auto* own = gameObject()->GetComponent<ui::Image>()) {
        image->SetColor(own->color());
    }
    // The copy's background takes no raycasts, so it does not catch presses meant for what lies
    // behind it.
    image->SetRaycastTarget(false);
    auto* copy = object.AddComponent<MainMenuBottomMenu>();
    copy->Group = engine::Ref<ui::CanvasGroup>(object.AddComponent<ui::CanvasGroup>());
    auto* buttons = GameObjects::NewChild<ui::RectTransform>(*rect, "Buttons");
    // Anchors from 0 to 1 with no size delta stretch the container over the whole copy, and
    // UpdateLayout divides that width.
    buttons->SetAnchorMin({0.0F, 0.0F});
    buttons->SetAnchorMax({1.0F, 1.0F});
    buttons->SetSizeDelta({0.0F, 0.0F});
    copy->ButtonsParent = engine::Ref<ui::RectTransform>(buttons);
    copy->MainMenuTabButtonPrefab = MainMenuTabButtonPrefab;
    // The ids go back to names because CreateButtons takes names: LetterPowers becomes
    // "letter_powers", which IdOf turns into LetterPowers again.
    std::vector<std::string> names;
    for (const auto& tab : m_Buttons) {
        if (tab) {
            names.push_back(UnderscoreName(tab->ID));
        }
    }
    // The parent and the prefab must be set on the copy before this call, or its loop ends without
    // making a tab.
    copy->CreateButtons(names);
    return copy;
}

// A token of 0 means that no subscription was made. The hub or its safe area may already be gone
// when the row is destroyed, hence the checks.
void MainMenuBottomMenu::OnDestroy() {
    UIController* hub = UIController::Instance();
    if (m_SafeAreaToken != 0 && hub != nullptr && hub->m_SafeArea) {
        hub->m_SafeArea->SizeChanged().Unsubscribe(static_cast<engine::Event<>::Token>(m_SafeAreaToken));
    }
}

// Returns the first match, so if the configuration lists a button twice the later tab is not
// reached through here.
MainMenuTabButton* MainMenuBottomMenu::Get(MainMenuButtonID id) const {
    for (const auto& tab : m_Buttons) {
        if (tab && tab->ID == id) {
            return tab.Get();
        }
    }
    return nullptr;
}

bool MainMenuBottomMenu::AnyAccessible() const {
    return std::any_of(m_Buttons.begin(), m_Buttons.end(), [](const auto& tab) { return tab && tab->Accessible; });
}

// Each tab's state comes first, since AnyAccessible reads the flags that UpdateState writes. With
// every tab locked the whole row is switched off, not just greyed.
void MainMenuBottomMenu::UpdateUI() {
    for (const auto& tab : m_Buttons) {
        if (tab) {
            tab->UpdateState();
        }
    }
    gameObject()->SetActive(AnyAccessible());
    UpdateNotificationsOnButtons();
}

void MainMenuBottomMenu::UpdateLayout() {
    if (m_Buttons.empty() || !ButtonsParent) {
        return;
    }
    // With a width of 1000 and 4 tabs, each gets 250 and the centres lie at 125 + 250 * i - 500,
    // which is -375, -125, 125 and 375. Heights and y positions are kept.
    const float width = ButtonsParent->rect().width;
    const float each = width / static_cast<float>(m_Buttons.size());
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        // A tab that is gone still counts in the division and in i, so its slot stays empty and
        // the others keep their places.
        ui::RectTransform* rect = m_Buttons[i] ? m_Buttons[i]->rectTransform.Get() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        rect->SetSizeDelta({each, rect->sizeDelta().y});
        rect->SetAnchoredPosition({each / 2.0F + each * static_cast<float>(i) - width / 2.0F, rect->anchoredPosition().y});
    }
}

void MainMenuBottomMenu::UpdateNotificationsOnButtons() {
    for (const auto& tab : m_Buttons) {
        if (tab) {
            tab->UpdateNotification();
        }
    }
}
