/*
 * Opens, refreshes and closes the developer menu. The settings control enters through
 * `UI__OpenHiddenMenu`, which checks the player, gets the manager from `OfTheServicesHub` and
 * calls `Open`. `m_Visuals` holds the live menu between calls: while it is set, `Update` passes
 * each frame on to it, and the menu's own close action leads back to `Close`, which clears it.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

#include "Developer/HiddenMenuManager.h"

#include "Developer/HiddenMenu.h"
#include "Developer/HiddenMenuNodes.h"
#include "Developer/MakeScreenshot.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "UI/UIController.h"

HiddenMenuManager* HiddenMenuManager::OfTheServicesHub() {
    ServicesHandler* hub = ServicesHandler::Instance();
    if (hub == nullptr) {
        return nullptr;
    }
    auto* manager = hub->gameObject()->GetComponent<HiddenMenuManager>();
    if (manager != nullptr) {
        return manager;
    }
    // The screenshot key comes with the menu, for the rest of the run.
    MakeScreenshot::CreateInstance();
    return hub->gameObject()->AddComponent<HiddenMenuManager>();
}

void HiddenMenuManager::UI__OpenHiddenMenu() {
    if (PlayFabManager::GetInstance() == nullptr || !ServerSettings::IsInternal()) {
        return;
    }
    if (HiddenMenuManager* manager = OfTheServicesHub()) {
        manager->Open();
    }
}

void HiddenMenuManager::Open() {
    UIController* hub = UIController::Instance();
    // With a menu already open nothing new is made; the call only shows it and brings it to the
    // front.
    if (!m_Visuals && hub != nullptr) {
        hub->ShowLoadingInputBlocker(true);
        engine::GameObject* made = hub->Make(kHiddenMenu);
        m_Visuals = made != nullptr ? made->GetComponent<HiddenMenu>() : nullptr;
        if (m_Visuals) {
            // The menu lives under the UI hub, not on the manager's object, so its action holds a
            // Ref and tests it instead of keeping a bare `this`.
            m_Visuals->m_CloseAction = [manager = engine::Ref<HiddenMenuManager>(this)] {
                if (manager) {
                    manager->Close();
                }
            };
        }
    }
    if (m_Visuals) {
        m_Visuals->gameObject()->SetActive(true);
        m_Visuals->transform()->SetAsLastSibling();
    }
}

void HiddenMenuManager::Update() {
    if (m_Visuals) {
        m_Visuals->UpdateMenu();
    }
}

void HiddenMenuManager::Close() {
    if (m_Visuals) {
        engine::Object::Destroy(m_Visuals->gameObject());
    }
    // Cleared so that `Update` stops and the next `Open` makes a new menu.
    m_Visuals = nullptr;
    if (UIController* hub = UIController::Instance()) {
        hub->ShowLoadingInputBlocker(false);
    }
}
