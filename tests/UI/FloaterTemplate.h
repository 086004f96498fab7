#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UI/TextFloater.h"
#include "UI/TextFloaterNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/LVAddressables.h"

// The floater template as the project ships it, loaded like any template.
inline TextFloater* LoadFloaterTemplate() {
    RegisterUIScreens();
    return LVAddressables::LoadAssetGameObject<TextFloater>(std::string(kTextFloater.address));
}

// The UI hub with its floater template, at the world origin.
inline UIController& HubWithFloaterTemplate() {
    UIController& hub = *UIController::CreateInstance();
    hub.gameObject()->AddComponent<ui::RectTransform>();
    hub.m_FloaterPrefab = LoadFloaterTemplate();
    return hub;
}

// The floaters currently under the hub.
inline std::vector<TextFloater*> HubFloaters() {
    std::vector<TextFloater*> floaters;
    if (UIController* hub = UIController::Instance()) {
        for (std::size_t i = 0; i < hub->transform()->childCount(); ++i) {
            if (auto* floater = hub->transform()->GetChild(i)->gameObject()->GetComponent<TextFloater>()) {
                floaters.push_back(floater);
            }
        }
    }
    return floaters;
}
