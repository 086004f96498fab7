#pragma once

#include <cstdint>
#include <string>

#include "Utilities/PersistentSingleton.h"

// The developers' screenshot key: each press of F12 asks the front end for a screenshot of that frame, named
// `m_FileName` + "_" + the frame count + ".png" in the persistent data folder, `m_SizeMultiplier` times the
// screen size. A developer build's own: the released game has no such key.
class MakeScreenshot : public PersistentSingleton<MakeScreenshot> {
public:
    std::string m_FileName = "Lexitrain";
    std::int32_t m_SizeMultiplier = 1;

    // The name of the screenshot taken in frame `frame`.
    std::string FileNameAt(int frame) const;

protected:
    void Update() override;
};
