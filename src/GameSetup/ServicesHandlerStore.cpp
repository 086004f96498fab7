#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/OpenURL.h"

// A release sets its own with -DRINGWORD_STORE_LINK=<link>: one short link that sends each platform's players
// to the game's page in their store.
#ifndef RINGWORD_STORE_LINK
#define RINGWORD_STORE_LINK "https://ringword.onelink.me/rw01/store"
#endif

void ServicesHandler::OpenStore() { engine::OpenURL(RINGWORD_STORE_LINK); }
