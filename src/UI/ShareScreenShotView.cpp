/*
 * Keeps the shares in one lazily made view, newest last, and hands the sheet's result to the
 * newest.
 */
#include "UI/ShareScreenShotView.h"

#include <memory>

#include "Platform/Engine/StaticState.h"

namespace {

std::unique_ptr<ShareScreenShotView>& Slot() {
    struct Tag;
    return engine::StaticState::Fresh<std::unique_ptr<ShareScreenShotView>, Tag>();
}

}  // namespace

void ShareScreenShotView::Show(Share share) {
    if (Slot() == nullptr) {
        Slot() = std::make_unique<ShareScreenShotView>();
    }
    Slot()->m_Shares.push_back(std::move(share));
}

ShareScreenShotView* ShareScreenShotView::Instance() { return Slot().get(); }

void ShareScreenShotView::FinishShare(bool shared) {
    if (m_Shares.empty() || !m_Shares.back().onShareDone) {
        return;
    }
    // The action may show another share.
    const auto done = std::move(m_Shares.back().onShareDone);
    // Cleared before the call, so closing the sheet twice reports once; the local copy stays valid
    // if the action's own Show makes m_Shares reallocate.
    m_Shares.back().onShareDone = nullptr;
    done(shared);
}
