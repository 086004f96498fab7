#include "GameSetup/RestartGameTab.h"

#include "GameSetup/ResetManager.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/LVCallResult.h"

void RestartGameTab::ShowRestartGame(const LVCallResult& callResult) {
    form_ = Form::RestartGame;
    header_ = callResult.GetLocalizedHeader();
    message_ = callResult.GetLocalizedDisplayMessage();
    gameObject()->SetActive(true);
}

void RestartGameTab::ShowTooManyRequests() {
    form_ = Form::TooManyRequests;
    header_ = loc::Localization::GetTranslation("UI/too_many_requests_header").value_or("");
    message_ = loc::Localization::GetTranslation("UI/too_many_requests_message").value_or("");
    gameObject()->SetActive(true);
}

void RestartGameTab::UI__Restart() { ResetManager::UI__RestartGame(); }
