/*
 * Polls the key once a frame; `GetKeyDown` holds just for the frame in which the key goes down, so
 * keeping it pressed takes one shot.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

#include "Developer/MakeScreenshot.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/ScreenCapture.h"
#include "Platform/Engine/Time.h"

std::string MakeScreenshot::FileNameAt(int frame) const { return m_FileName + "_" + std::to_string(frame) + ".png"; }

void MakeScreenshot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) {
        engine::ScreenCapture::CaptureScreenshot(FileNameAt(engine::Time::frameCount()), m_SizeMultiplier);
    }
}
