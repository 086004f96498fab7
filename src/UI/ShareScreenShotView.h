#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Utilities/AnalyticsEvents.h"

// The card that shows a screenshot and offers it to the platform's share sheet with a link. It keeps every
// share it was asked to offer; the share is done when the sheet closes (`FinishShare`).
class ShareScreenShotView {
public:
    struct Share {
        // The frame the screenshot was taken at.
        int screenshotFrame = 0;
        std::string headerId;
        std::string referralText;
        std::string referralSubjectId;
        std::string initialLink;
        AFData analyticsData;
        std::function<void(bool)> onShareDone;
    };

    // Shows the card for the share, making the view on first use.
    static void Show(Share share);
    // The view once made; nullptr before.
    static ShareScreenShotView* Instance();

    const std::vector<Share>& Shares() const { return m_Shares; }
    // The share sheet of the newest share closed, shared or not.
    void FinishShare(bool shared);

private:
    std::vector<Share> m_Shares;
};
