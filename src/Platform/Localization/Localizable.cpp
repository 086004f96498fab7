/*
 * Ties a component's subscription to its enabled state, passing DoLocalize false on enabling and
 * true on language events.
 */
#include "Platform/Localization/Localizable.h"

#include "Platform/Localization/Localization.h"

namespace loc {

void Localizable::OnEnable() {
    subscription_ = Localization::OnLocalizeEvent().Subscribe([this] { DoLocalize(true); });
    DoLocalize(false);
}

void Localizable::OnDisable() {
    Localization::OnLocalizeEvent().Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace loc
