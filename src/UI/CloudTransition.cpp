/*
 * Steps the curtain through its animator states: the current state's name picks the next step and
 * m_StateTime tells when it is due. OnEnable starts the cycle and Update drives it; closing takes
 * 0.25 s + 0.25 s, so the trigger is first looked at after about half a second.
 */
#include "UI/CloudTransition.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"

void CloudTransition::OnEnable() {
    m_Animator = gameObject()->GetComponent<engine::Animator>();
    if (m_Animator) {
        // Clears a trigger left from an earlier run, which would open the curtain as soon as it
        // had closed.
        m_Animator->ResetTrigger("SceneReady");
    }
    Enter("trans_cloud_start");
}

void CloudTransition::Enter(const char* state) {
    if (m_Animator) {
        m_Animator->Play(state);
    }
    m_StateTime = 0.0f;
}

void CloudTransition::Update() {
    if (!m_Animator) {
        return;
    }
    m_StateTime += engine::Time::deltaTime();
    const std::string state = m_Animator->CurrentStateName();
    if (state == "trans_cloud_start" && m_StateTime >= kStartSeconds) {
        Enter("trans_cloud");
    } else if (state == "trans_cloud" && m_StateTime >= kCloseSeconds) {
        Enter("cloud_idle");
    } else if (state == "cloud_idle" && m_Animator->IsTriggerSet("SceneReady")) {
        m_Animator->ResetTrigger("SceneReady");
        Enter("trans_cloud_open");
    } else if (state == "trans_cloud_open" && m_StateTime >= kOpenSeconds) {
        gameObject()->SetActive(false);
    }
}
