/*
 * Sets up one avatar's button in a picker and orders a list of such buttons. ConfigureForAvatar
 * stores the id, then uses Has and IsNew to choose between a clickable picture and a locked one
 * under a mystery overlay. SortList reads ownership back from the button's interactable state, so
 * it has to run after the buttons are configured.
 */
#include "UI/AvatarSelectButton.h"

#include <algorithm>

#include "Data/Economy/UserInventory.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"

namespace {

ui::Image* ImageOf(const engine::Ref<ui::Button>& button) {
    return button ? button->gameObject()->GetComponent<ui::Image>() : nullptr;
}

// Letters before case: "anna" and "Anna" sit together, then the exact text decides.
int CompareIds(const std::string& a, const std::string& b) {
    // "Anna" and "anna" are equal in lowercase, so the exact text puts "Anna" first, as capitals
    // have lower character codes. Without that second step, ids differing only in case would
    // compare as equal.
    const std::string la = Strings::ToLowercase(a);
    const std::string lb = Strings::ToLowercase(b);
    if (la != lb) {
        return la < lb ? -1 : 1;
    }
    return a == b ? 0 : (a < b ? -1 : 1);
}

}  // namespace

ui::RectTransform* AvatarSelectButton::rectTransform() const {
    const ui::Image* image = ImageOf(Button);
    return image != nullptr ? image->rectTransform() : nullptr;
}

bool AvatarSelectButton::Has() const {
    // An overlay entry counts as owned without asking the inventory, even when there is no user.
    if (IsOverlay) {
        return true;
    }
    const UserData* user = UserData::GetInstance();
    return user != nullptr && user->Inventory != nullptr && user->Inventory->IsItemGranted(AvatarID);
}

bool AvatarSelectButton::IsNew() const {
    const UserData* user = UserData::GetInstance();
    // The user is tested again because Has can be true without one, for an overlay.
    return Has() && user != nullptr && user->StateFlags != nullptr &&
           user->StateFlags->HasFlag(kNewAvatarFlag, AvatarID, false);
}

void AvatarSelectButton::ConfigureForAvatar(std::string avatarID,
                                            std::function<void(AvatarSelectButton&)> setHighlighted,
                                            int initialOrder) {
    // Has to come first: IsNew, the sprite lookup and Has all read AvatarID.
    AvatarID = std::move(avatarID);
    InitialOrder = initialOrder;
    if (m_Shine) {
        m_Shine->gameObject()->SetActive(IsNew());
    }
    ui::Image* image = ImageOf(Button);
    // An avatar without a sprite keeps the picture the button already has.
    if (ui::Sprite* sprite = MiniPlayerStats::FindAvatarSprite(AvatarID); sprite != nullptr && image != nullptr) {
        image->SetSprite(sprite);
    }
    if (!Button) {
        return;
    }
    if (Has()) {
        // Configuring the same button again replaces its handler, so one tap does not highlight
        // twice.
        Button->onClick().RemoveAllListeners();
        // The listener captures this object, which must stay at the same address for as long as
        // the button can be clicked.
        Button->onClick().AddListener([this, setHighlighted = std::move(setHighlighted)] {
            if (setHighlighted) {
                setHighlighted(*this);
            }
        });
        return;
    }
    // Blocks taps and is also what SortList later takes as not owned.
    Button->SetInteractable(false);
    if (image == nullptr) {
        return;
    }
    // Hides only the picture; the object stays active, so the overlay can take its place at the
    // same size.
    image->SetEnabled(false);
    ui::Image* mystery =
        GameObjects::NewImage(*image, "mystery_overlay", SpriteProvider::FindInAtlas("mystery", "friends", false));
    mystery->SetPreserveAspect(true);
    mystery->rectTransform()->SetSizeDelta(image->rectTransform()->rect().size());
}

void AvatarSelectButton::SortList(std::vector<AvatarSelectButton*>& buttons) {
    std::ranges::sort(buttons, [](const AvatarSelectButton* a, const AvatarSelectButton* b) {
        // Owned buttons come first whatever their ids: an owned "zed" precedes a locked "anna". An
        // entry without a Button counts as not owned.
        const bool ownedA = a->Button && a->Button->interactable();
        const bool ownedB = b->Button && b->Button->interactable();
        if (ownedA != ownedB) {
            return ownedA;
        }
        if (const int byId = CompareIds(a->AvatarID, b->AvatarID); byId != 0) {
            return byId < 0;
        }
        // The sort is not stable, so buttons with the same id need this to keep their given order.
        return a->InitialOrder < b->InitialOrder;
    });
}
