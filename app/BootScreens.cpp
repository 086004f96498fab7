/*
 * Keeps the popup's texts for its getters, and records the update reason before the screen's
 * object is made active.
 */
#include "BootScreens.h"

#include "GameSetup/ServicesHandler.h"

void NoInternetPopup::SetDetails(std::string header, std::string message, std::string details) {
    header_ = std::move(header);
    message_ = std::move(message);
    details_ = std::move(details);
}

void ForcedUpdateScreen::Show(Reason reason) {
    reason_ = reason;
    gameObject()->SetActive(true);
}

void ForcedUpdateScreen::UI__Update() { ServicesHandler::OpenStore(); }
