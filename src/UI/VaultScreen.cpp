/*
 * Keeps the pending vault animation as one resettable flag shared by its getter and setter, and
 * asks UnlockedFeatures whether the vault is unlocked.
 */
#include "UI/VaultScreen.h"

#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Platform/Engine/StaticState.h"

namespace {

bool& Pending() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

}  // namespace

bool VaultScreen::NeedsAnimation() { return Pending(); }

void VaultScreen::SetNeedsAnimation(bool needs) { Pending() = needs; }

bool VaultScreen::IsFeatureUnlocked() { return UnlockedFeatures::IsUnlocked(FeatureID::Vault); }
