#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Script.h"

// The cloud curtain's own animation: on every activation it closes ("trans_cloud_start", then
// "trans_cloud"), stays closed ("cloud_idle") until the trigger "SceneReady", opens ("trans_cloud_open") and
// then deactivates its object.
class CloudTransition : public engine::Script {
public:
    static constexpr float kStartSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr float kOpenSeconds = 0.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const char* state);

    engine::Ref<engine::Animator> m_Animator;
    float m_StateTime = 0.0f;
};
