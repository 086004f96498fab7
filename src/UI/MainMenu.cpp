#include "UI/MainMenu.h"

#include "Platform/Engine/GameObject.h"

void MainMenu::Show(bool show, bool /*animated*/, float /*delay*/) {
    m_Shown = show;
    gameObject()->SetActive(show);
}
