// The settings screen's redeem code: SettingsController's side.
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Economy/Resource.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/CouponAnswer.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"

namespace {

// Narrows a window [begin, end) from both sides and copies it once. "  AB 12 " has size 8: begin
// stops at 2 and end at 7, so five characters come back and the inner space stays. In a text of
// nothing but blanks begin meets end, the second loop does not run and the result is empty.
std::string Trimmed(const std::string& text) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
    // char can hold for non-ASCII input.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && space(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && space(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

void ShowBlocker(bool shown) {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowLoadingInputBlocker(shown, "screen_processing");
    }
}

}  // namespace

void SettingsController::UI__OnCouponUsed() {
    if (!m_view || !m_view->m_RedeemInputfield) {
        return;
    }
    // The field holds the code to its limit; what goes out is what it then shows.
    ui::InputField& field = *m_view->m_RedeemInputfield.Get();
    field.SetTextWithoutNotify(Trimmed(field.text()));
    const std::string code = field.text();
    PlayFabManager* manager = PlayFabManager::GetInstance();
    // Both cases end with the same error and before the blocker goes up, so there is nothing to
    // undo here.
    if (code.empty() || manager == nullptr) {
        m_view->OnErrorResult("coupon_code_unknown_error");
        return;
    }
    // Blocker and button change before the call, so that an answer arriving while it still runs is
    // the last to touch them. OnCouponAnswer reverses both.
    ShowBlocker(true);
    m_view->EnableRedeemButton(false);
    const engine::Ref<SettingsController> self(this);
    manager->RedeemCouponCall(
        code,
        [self, code](const LVCallResult& result) {
            if (self) {
                // An answered call can still refuse the code; CouponAnswer::Read decides that from
                // the result. This path reports the outcome, the failure callback below passes
                // false and does not.
                self->OnCouponAnswer(code, CouponAnswer::Read(result.ResultCode, result.Data), true);
            }
        },
        [self, code](const LVCallResult&) {
            if (self) {
                self->OnCouponAnswer(code, CouponAnswer::Failed(), false);
            }
        });
}

// One marker for every answer; the rewards of a message wait for its OK, which a dialog takes once.
void SettingsController::OnCouponAnswer(const std::string& code, const CouponAnswer& answer, bool report) {
    if (answer.succeeded()) {
        UIController* hub = UIController::Instance();
        // With no message to confirm, or no hub to show it, there is no OK to wait for and the
        // rewards are granted at once.
        if (answer.message.empty() || hub == nullptr) {
            ShowRedeemRewards(answer.rewards);
        } else {
            const engine::Ref<SettingsController> self(this);
            // The callback keeps its own copy of the rewards, since `answer` refers to a temporary
            // of the caller that is gone by the time OK is pressed.
            hub->ShowMessageTab("UI/coupon_code_ok", answer.message, [self, rewards = answer.rewards] {
                if (self) {
                    self->ShowRedeemRewards(rewards);
                }
            });
        }
        m_view->OnValidResult();
    } else {
        m_view->OnErrorResult(answer.errorTerm);
    }
    if (report) {
        ServicesHandler::SendAppsFlyerEvent(
            "coupon_code", AppsFlyerContent::All,
            AFData{{"code", code}, {"success", answer.succeeded()}, {"result", answer.resultName}});
    }
    ShowBlocker(false);
    if (m_view->m_RedeemUseButton) {
        m_view->m_RedeemUseButton->SetInteractable(true);
    }
}

// What fails to be granted is left off the reward screen.
void SettingsController::ShowRedeemRewards(const std::vector<std::shared_ptr<Resource>>& rewards) {
    if (rewards.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Resource>> granted;
    for (const auto& reward : rewards) {
        if (reward != nullptr) {
            if (auto given = reward->Grant("settings", "coupon", false)) {
                granted.push_back(std::move(given));
            }
        }
    }
    // Called once for the whole batch, after the grants and ahead of the hub check, so a missing
    // hub skips just the reward screen.
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->SoftCurrencyChangedCall({});
    }
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    const engine::Ref<SettingsController> self(this);
    // The first callback switches the settings object off and the second switches it on again;
    // both test `self`, as the controller may be gone by then.
    hub->TryReceiveRewards(
        granted, false, true, true, nullptr,
        [self] {
            if (self) {
                self->gameObject()->SetActive(false);
            }
        },
        [self] {
            if (self) {
                self->gameObject()->SetActive(true);
            }
        },
        {});
}
