#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Button;
class Image;
class Text;
}
class MiniPlayerStats;
enum class LoginService : std::int32_t;

// One side of the compare screen: an account's level, coins, distance, diamonds and creation date.
class CompareDeviceView : public engine::Script {
public:
    // The anchored Y of the date while the played line is hidden.
    static constexpr float kDateYWithoutPlayed = 382.0f;

    void Configure(const MiniPlayerStats& info, bool showPlayed);

    // The side's name in the title term ("comparedevice_" + side + "_device").
    std::string m_Side;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Text> m_Date;
    engine::Ref<ui::Text> m_Played;
    engine::Ref<ui::Text> m_Coins;
    engine::Ref<ui::Text> m_Gems;
    engine::Ref<ui::Text> m_Diamonds;
    engine::Ref<ui::Text> m_VizurLevel;
    engine::Ref<ui::Button> Button;
};

// Shown when the identity just linked belongs to another account: this device's account and the other side by
// side, a choice button under each and cancel. Once a choice is made no button answers while the move runs;
// the move ends in the restart-to-continue screen or an error screen, and this screen closes.
class CompareDevicesController : public engine::Script {
public:
    void OpenScreen(LoginService service, const MiniPlayerStats& otherInfo);
    void Open(LoginService service);
    void Close();
    void MakeButtonsActive(bool active);

    void CancelComparingButtonPressed();
    void SelectThisDevice();
    void SelectOtherDevice();

    LoginService Service() const { return m_Service; }

    engine::Ref<ui::Image> m_UsedServiceIcon;
    engine::Ref<ui::Button> m_CancelButton;
    // 0: this device's account, 1: the other.
    std::vector<engine::Ref<CompareDeviceView>> m_Devices;

protected:
    void Start() override;

private:
    LoginService m_Service{};
};
