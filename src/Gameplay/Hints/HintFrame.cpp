/*
 * Forgets the hint word and deactivates the frame's game object.
 */
#include "Gameplay/Hints/HintFrame.h"

#include "Platform/Engine/GameObject.h"

void HintFrame::Hide() {
    HintWord.clear();
    gameObject()->SetActive(false);
}
