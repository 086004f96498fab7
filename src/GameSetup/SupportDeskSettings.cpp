/*
 * Hands out the support desk's platform id and domain as views of string literals chosen at build
 * time, which stay valid for the whole run.
 */
#include "GameSetup/SupportDeskSettings.h"

// A release overrides these with -DRINGWORD_SUPPORT_PLATFORM_ID=<id> and -DRINGWORD_SUPPORT_DOMAIN=<domain>.
#ifndef RINGWORD_SUPPORT_PLATFORM_ID
#define RINGWORD_SUPPORT_PLATFORM_ID "lumvale_platform_20190614093512487-6f3c1d2e8a9b4c7"
#endif
#ifndef RINGWORD_SUPPORT_DOMAIN
#define RINGWORD_SUPPORT_DOMAIN "lumvale.helpshift.com"
#endif

std::string_view SupportDeskSettings::PlatformId() { return RINGWORD_SUPPORT_PLATFORM_ID; }

std::string_view SupportDeskSettings::Domain() { return RINGWORD_SUPPORT_DOMAIN; }
