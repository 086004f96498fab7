// The settings screen's account and data actions of SettingsController.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Data/Player/UserData.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "Platform/Localization/Localization.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"

namespace {

// What one of the two data actions says and does.
struct DataAction {
    // Title of both questions; the result messages pass an empty header instead.
    const char* header;
    const char* description;
    const char* confirmation;
    const char* done;
    const char* error;
    // Starts the backend call with its two answers.
    std::function<void(PlayFabManager::CallCallback, PlayFabManager::CallCallback)> call;
    // After a success, before the message.
    std::function<void()> succeeded;
    // The message's OK, and its label when it is not "OK".
    std::function<void()> finish;
    // Null leaves the message's own label in place.
    const char* finishLabel = nullptr;
};

void ShowDone(const DataAction& action) {
    UIController* hub = UIController::Instance();
    YesNoTab* done = hub != nullptr ? hub->ShowMessageTab("", action.done, action.finish) : nullptr;
    if (done != nullptr && action.finishLabel != nullptr) {
        done->SetYesLabelTerm(action.finishLabel);
    }
}

// The second question stays open: a failure says so and lets the player answer again.
void Confirm(engine::Transform* parent, const std::shared_ptr<DataAction>& action) {
    // Yes starts the backend call and one of its two answers decides what happens to the tab; No
    // just closes it.
    YesNoTab* confirm = UIController::CreateYesNoTab(parent);
    if (confirm == nullptr) {
        return;
    }
    // The tab has to outlast the click because the backend answers later, so the success and No
    // handlers below close it themselves.
    confirm->CloseOnButtonClick = false;
    // The answer may come after the tab was destroyed, so each handler tests this Ref before using
    // it. The action is captured as a shared pointer, which keeps its texts and callbacks alive
    // until then.
    const engine::Ref<YesNoTab> tab(confirm);
    confirm->Show(action->header, action->confirmation,
                  [tab, action] {
                      action->call(
                          [tab, action](const LVCallResult&) {
                              // Follow-up work comes first, while the message is still to be
                              // shown, because the message's OK may end or restart the game.
                              if (action->succeeded) {
                                  action->succeeded();
                              }
                              if (tab) {
                                  tab.Get()->Close();
                              }
                              ShowDone(*action);
                          },
                          [tab, action](const LVCallResult&) {
                              if (UIController* hub = UIController::Instance()) {
                                  hub->ShowMessageTab("", action->error);
                              }
                              // Makes the same tab answerable again, so another Yes repeats the
                              // call with the same action.
                              if (tab) {
                                  tab.Get()->ReenableButtons();
                              }
                          });
                  },
                  [tab] {
                      if (tab) {
                          tab.Get()->Close();
                      }
                  },
                  {});
}

// Asks the first question; only a Yes leads on to `Confirm`, and nothing reaches the backend
// before the second Yes.
void AskTwice(engine::Transform* parent, std::shared_ptr<DataAction> action) {
    YesNoTab* ask = UIController::CreateYesNoTab(parent);
    if (ask == nullptr) {
        return;
    }
    // The parent can be destroyed while the question is open; the second question is then not
    // asked.
    const engine::Ref<engine::Transform> under(parent);
    ask->Show(action->header, action->description, [under, action] {
        if (under) {
            Confirm(under.Get(), action);
        }
    }, {}, {});
}

// Without a backend there is nothing to reset or delete: the call fails at once.
std::function<void(PlayFabManager::CallCallback, PlayFabManager::CallCallback)> BackendCall(
    void (PlayFabManager::*call)(PlayFabManager::CallCallback, PlayFabManager::CallCallback)) {
    // Only the member pointer is captured. The manager is looked up when the player confirms, not
    // when the action is built.
    return [call](PlayFabManager::CallCallback onResult, PlayFabManager::CallCallback onError) {
        PlayFabManager* manager = PlayFabManager::GetInstance();
        if (manager == nullptr) {
            // This answer arrives before the call returns, so callers must be ready for `onError`
            // to run inside their own call.
            onError(LVCallResult::NoCall());
            return;
        }
        (manager->*call)(std::move(onResult), std::move(onError));
    };
}

// The failure message in the term's placeholder; the bare message when the term has no translation.
std::string RestoreFailureText(const std::string& message) {
    const std::optional<std::string> translated = loc::Localization::GetTranslation("UI/error_PurchaseRestore_message");
    if (!translated) {
        return message;
    }
    std::string text = *translated;
    // With the translation "Failed: {0}" and the message "timeout" the result is "Failed:
    // timeout". Only the first placeholder is filled, and a translation without one is returned as
    // it is, without the message.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, message);
    }
    return text;
}

}  // namespace

// Retries by calling itself from the failure answer, counting in `m_RestoreCounter`. With
// `kRestoreRetries` at 2, failures move the counter from 0 to 1 to 2, and the third failure shows
// the error: three attempts in all. The callback captures nothing, so it relies on the counter and
// this method being static.
void SettingsController::RestorePurchases() {
    UIController* hub = UIController::Instance();
    if (hub != nullptr) {
        hub->ShowLoadingInputBlocker(true, "UI/restoring_purchases");
    }
    PurchaseManager::Instance().RestorePurchases([](bool success, const std::string& message) {
        // Lifted on every answer; a retry raises the blocker again at the top of the next call.
        if (UIController* hub = UIController::Instance()) {
            hub->ShowLoadingInputBlocker(false);
        }
        if (success) {
            // Gives the next restore its full number of retries; the final failure below resets
            // the counter for the same reason.
            m_RestoreCounter = 0;
            return;
        }
        if (m_RestoreCounter < kRestoreRetries) {
            ++m_RestoreCounter;
            RestorePurchases();
            return;
        }
        m_RestoreCounter = 0;
        if (UIController* hub = UIController::Instance()) {
            if (YesNoTab* error = hub->ShowMessageTab("UI/error_PurchaseRestore", "UI/error_PurchaseRestore_message")) {
                // The tab was opened with the plain term, so its text is replaced here by the one
                // with the message filled in.
                error->SetText(RestoreFailureText(message));
            }
        }
    });
}

// `succeeded` is empty, so a success goes straight to closing the question and showing the
// message, whose OK restarts the game.
void SettingsController::ResetProgress() {
    AskTwice(transform(), std::make_shared<DataAction>(DataAction{
                              .header = "settings_reset_progress_button",
                              .description = "settings_reset_progress_desc",
                              .confirmation = "settings_reset_progress_confirm_desc",
                              .done = "settings_reset_progress_done",
                              .error = "settings_reset_progress_error",
                              .call = BackendCall(&PlayFabManager::ResetProgressCall),
                              .succeeded = {},
                              .finish = [] { ResetManager::UI__RestartGame(); },
                          }));
}

// The id is the one of the account deleted, whatever the sign-in holds by the time the backend answers.
void SettingsController::DeleteData() {
    const std::string playerId = UserData::Instance().PlayFabId;
    AskTwice(transform(), std::make_shared<DataAction>(DataAction{
                              .header = "settings_delete_data_button",
                              .description = "settings_delete_data_desc",
                              .confirmation = "settings_delete_data_confirm_desc",
                              .done = "settings_delete_data_done",
                              .error = "settings_delete_data_error",
                              .call = BackendCall(&PlayFabManager::DeleteDataCall),
                              .succeeded =
                                  [playerId] {
                                      // Reached only once the backend has confirmed the deletion,
                                      // so a failed call leaves the services' data for this id
                                      // alone.
                                      if (ServicesHandler* services = ServicesHandler::Instance()) {
                                          services->DeleteGDPRDataFor(playerId);
                                      }
                                  },
                              .finish = [] { engine::Application::Quit(); },
                              .finishLabel = "UI/button_close_game",
                          }));
}
