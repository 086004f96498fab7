#include "Progression/XPLevelUpScreen.h"

#include "Data/Journey/LevelUpInfo.h"
#include "Data/Journey/XPLevelsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadItem.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/Strings.h"

void XPLevelUpScreen::StartAnimation(XPRewardRoad& road, std::shared_ptr<LevelUpInfo> up) {
    road_ = engine::Ref<XPRewardRoad>(&road);
    up_ = std::move(up);
    if (m_Title) {
        const std::string term = up_->Source->SoftCurrencyName() + "_level_up";
        m_Title->SetText(loc::Localization::GetTranslation(term).value_or(term));
    }
    if (m_BigLevelNumber) {
        m_BigLevelNumber->SetText(Strings::ToNumberString(up_->FromLevel));
    }
    if (m_BigLevel) {
        m_BigLevel->SetLocalScale({0.6F, 0.6F, 0.6F});
    }
    road.CenterOnLevel(up_->Source->GetRewardRoadFocusLevel(up_->ToLevel), true, 0.0F);
    const engine::Ref<XPLevelUpScreen> self(this);
    CoroutineManager::RunAfterDelay(kCountSeconds, [self] {
        if (self) {
            self->ShowReachedLevel();
        }
    });
}

// Several levels at once still make one jump: from the level left straight to the level reached.
void XPLevelUpScreen::ShowReachedLevel() {
    if (m_BigLevelNumber) {
        m_BigLevelNumber->SetText(Strings::ToNumberString(up_->ToLevel));
    }
    if (m_BigLevel) {
        m_BigLevel->SetLocalScale({2.0F, 2.0F, 2.0F});
    }
    const engine::Ref<XPLevelUpScreen> self(this);
    CoroutineManager::RunAfterDelay(kHoldSeconds, [self] {
        if (self) {
            self->HandBack();
        }
    });
}

// The road swaps back (which destroys this screen); the VIP script shows the rewards at once and ends the
// level-up, the normal one leaves the rewards for the player's close.
void XPLevelUpScreen::HandBack() {
    XPRewardRoad* road = road_.Get();
    const std::shared_ptr<LevelUpInfo> up = up_;
    const bool vip = m_IsVIPChestScreen;
    if (road == nullptr) {
        return;
    }
    road->SwapLevelUpAnimation();
    if (vip) {
        road->StartRewardAnimation(up, {});
        road->EndLevelUpAnimation();
        road->FinalizeLevelUpAnimation();
        return;
    }
    road->EndLevelUpAnimation();
}
