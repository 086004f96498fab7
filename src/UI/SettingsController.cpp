#include "UI/SettingsController.h"

#include "GameSetup/HXCore/Rivoviro.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/Vibration.h"

namespace {

const bool g_registered = engine::StaticState::Register([] { SettingsController::m_IsInWorldMap = false; });

}  // namespace

int SettingsController::GFXQuality() { return engine::PlayerPrefs::GetInt("graphicsQuality", 2); }

bool SettingsController::HoldToDeployHint() { return engine::PlayerPrefs::GetInt("HoldToDeployHint", 0) == 1; }

bool SettingsController::DontShowHintHand() { return engine::PlayerPrefs::GetInt("DontShowHintHand", 0) == 1; }

bool SettingsController::Vibrations() { return engine::PlayerPrefs::GetInt("vibrations", 1) != 0; }

void SettingsController::SetVibrations(bool on) {
    engine::PlayerPrefs::SetInt("vibrations", on ? 1 : 0);
    engine::PlayerPrefs::Save();
    Vibration::m_DoVibration = on;
    Rivoviro::Haptics().SetEnabled(on);
}

void SettingsController::LoadSettings() { Rivoviro::Haptics().SetEnabled(Vibrations()); }

bool SettingsController::CalmMode() { return engine::PlayerPrefs::GetInt("CalmMode", 0) == 1; }
