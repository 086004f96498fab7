#include "World/ExploreMap.h"

#include "Platform/Engine/GameObject.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"

void ExploreMap::Load(const std::function<void(ExploreMap&)>& callback) {
    UIController* hub = UIController::Instance();
    ::SafeArea* area = hub != nullptr ? hub->SafeArea() : nullptr;
    ExploreMap* map = CreateInstance(area != nullptr ? area->rectTransform : nullptr);
    if (map != nullptr && callback) {
        callback(*map);
    }
}

void ExploreMap::Open(const std::string& landmarkId) {
    gameObject()->SetActive(true);
    m_IsOpen = true;
    m_OpenedAt.push_back(landmarkId);
}

void ExploreMap::CloseMap() {
    m_IsOpen = false;
    gameObject()->SetActive(false);
}
