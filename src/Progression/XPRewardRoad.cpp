#include "Progression/XPRewardRoad.h"

#include "Platform/Engine/GameObject.h"

void XPRewardRoad::Open() {
    gameObject()->SetActive(true);
    ++openCount_;
}
