#include "Gameplay/Batch/ProgressCacheTriggers.h"

#include <cstddef>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/StaticState.h"
#include "PlayFab/PlayFabRequestQueue.h"

namespace {

// The application keeps its quit handlers for the whole run, so one handler asks whichever triggers are live.
struct QuitGuard {
    ProgressCacheTriggers* live = nullptr;
    bool handlerAdded = false;
};

QuitGuard& Guard() { return engine::StaticState::Fresh<QuitGuard>(); }

std::size_t QueuedCalls() {
    const PlayFabRequestQueue* queue = PlayFabRequestQueue::GetInstance();
    return queue == nullptr ? 0 : queue->NumRequests();
}

}  // namespace

ProgressCacheTriggers::ProgressCacheTriggers(std::function<void()> cacheProgress)
    : cacheProgress_(std::move(cacheProgress)) {
    pauseToken_ = engine::Application::pauseChanged().Subscribe([this](bool paused) {
        if (paused) {
            cacheProgress_();
        }
    });
    focusToken_ = engine::Application::focusChanged().Subscribe([this](bool focused) {
        if (!focused) {
            cacheProgress_();
        }
    });
    QuitGuard& guard = Guard();
    guard.live = this;
    if (!guard.handlerAdded) {
        guard.handlerAdded = true;
        // The queue adds its own quit handler when it is made; made inside a quit request, it would be added
        // to the list being walked.
        PlayFabRequestQueue::Instance();
        engine::Application::AddWantsToQuit([] {
            ProgressCacheTriggers* live = Guard().live;
            return live == nullptr || live->AllowQuit();
        });
    }
}

ProgressCacheTriggers::~ProgressCacheTriggers() {
    engine::Application::pauseChanged().Unsubscribe(pauseToken_);
    engine::Application::focusChanged().Unsubscribe(focusToken_);
    if (Guard().live == this) {
        Guard().live = nullptr;
    }
}

// A quit is asked again every frame until it is taken. The first ask caches even while calls are waiting: a
// backend that does not answer must not keep the words made out of the outbox. Later asks leave a waiting
// queue alone: while calls are on their way the sections they carry still count as dirty, so caching again
// would only send them once more.
bool ProgressCacheTriggers::AllowQuit() {
    const std::size_t before = QueuedCalls();
    if (cachedForQuit_ && before != 0) {
        return true;
    }
    cachedForQuit_ = true;
    cacheProgress_();
    return QueuedCalls() <= before;
}
