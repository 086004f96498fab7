/*
 * Opens and closes the popup's details panel from its two buttons and gives the details label the
 * callback that supplies its text.
 */
#include "UI/NoInternetPopup.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Utilities/TMP_Texts.h"

void NoInternetPopup::Awake() {
    if (DetailsButton) {
        DetailsButton->onClick().AddListener([this] {
            if (Details) {
                Details->SetActive(true);
            }
        });
    }
    if (CloseDetailsButton) {
        CloseDetailsButton->onClick().AddListener([this] {
            if (Details) {
                Details->SetActive(false);
            }
        });
    }
}

void NoInternetPopup::SetDetails(std::function<std::string()> details) {
    if (DetailsText) {
        TMP_Texts::SetTextCallback(*DetailsText, std::move(details));
    }
    // The template makes this button inactive, so without this step the details could not be
    // opened.
    if (DetailsButton) {
        DetailsButton->gameObject()->SetActive(true);
    }
}
