#pragma once

#include <string>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Routine.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "UI/XPRewardRoad.h"
#include "Utilities/PersistentSingleton.h"

// The UI hub. Holds the cloud transition that covers scene changes and the top bar.
class UIController : public PersistentSingleton<UIController> {
public:
    // Made on first use from "prefabs/CloudTransition" under the hub; its object stays active while the clouds
    // are shown and deactivates itself once "SceneReady" has played out.
    engine::Ref<engine::Animator> CloudTransition;
    engine::Ref<::TopBar> TopBar;
    // The template of floating texts; set by the hub's own template.
    engine::Ref<TextFloater> m_FloaterPrefab;

    // Floats a message (a term) up from the centre of the hub on the floater template; nothing without the
    // hub or its template.
    static void FloatMessage(const std::string& term);

    // The one tutorial that may run at a time: a tutorial starts only while none is active or it is the
    // active one itself.
    bool IsOnboardingActive() const { return !m_ActiveOnboarding.empty(); }
    bool IsOnboardingActive(const std::string& id) const { return !id.empty() && m_ActiveOnboarding == id; }
    bool IsOnboardingSafe(const std::string& id) const { return !IsOnboardingActive() || IsOnboardingActive(id); }
    // Makes the tutorial the active one, or ends it when it is the active one.
    void SetOnboardingActive(bool active, const std::string& id);
    // The testers' automatic solver: the server settings' "autoSolve" switch; off without a backend manager.
    static bool AutoSolve();

    // Shows the clouds (with their sound); with preWait > 0 waits that long, then, unless preWait is
    // negative, until the clouds cover the screen.
    engine::Routine ShowTransitionClouds(float preWait = 0.2f);
    // Ends once the clouds have closed (or there are none).
    engine::Routine WaitForCloudTransitionAppear();
    // The road of the Vizur XP table, made on first use from "prefabs/VizurXPRewardRoad" under the hub with
    // the title data's table, and put in front of the hub's other screens; the same one afterwards. nullptr
    // when the template cannot be made.
    XPRewardRoad* LoadVizurXPRewardRoad();

private:
    engine::Ref<XPRewardRoad> m_VizurXPRewardRoad;
    std::string m_ActiveOnboarding;
};
