#include "World/ExploreMap.h"

#include "Platform/Engine/GameObject.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "World/Map2DRegion.h"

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
    // The first visit's tutorial would frame lm2 and open its detail; the map has no landmarks to open, so
    // the tutorial ends there and counts as seen, as it does on a map whose lm2 cannot be opened.
    if (Map2DRegion::CheckMapExploreTutorial()) {
        Map2DRegion::EndExploreMapOnboarding();
    }
}

void ExploreMap::CloseMap() {
    m_IsOpen = false;
    gameObject()->SetActive(false);
}
