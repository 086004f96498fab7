#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Routine.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "UI/XPRewardRoad.h"
#include "Utilities/PersistentSingleton.h"

// The UI hub. Holds the cloud transition that covers scene changes and the top bar.
class UIController : public PersistentSingleton<UIController> {
protected:
    // The screens of the request queue's feedback live on the hub.
    void OnAwake() override;

public:
    // Made on first use from "prefabs/CloudTransition" under the hub; its object stays active while the clouds
    // are shown and deactivates itself once "SceneReady" has played out.
    engine::Ref<engine::Animator> CloudTransition;
    engine::Ref<::TopBar> TopBar;
    // The template of floating texts; set by the hub's own template.
    engine::Ref<TextFloater> m_FloaterPrefab;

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
};
