#include "Utilities/DoTween.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/UITweens.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/GameObjects.h"

namespace {

bool& InitializedFlag() {
    struct Tag;
    return engine::StaticState::Fresh<bool, Tag>();
}

// Tweens that only mark time read and write nothing; plain functions keep them free of captured state.
float ReadNothing() { return 0.0F; }
void WriteNothing(float /*value*/) {}

constexpr int kMaxExtraCompletionPasses = 101;
// The UI colour and fade tweens ease in and out.
constexpr tween::Ease kUIEase = tween::Ease::InOutCubic;

template <class T>
T& Present(T* target) {
    if (target == nullptr) {
        throw engine::MissingReferenceException("The tween's target is not set");
    }
    return *target;
}

template <class T>
std::function<void(float)> AlphaWriter(T* target) {
    return [ref = engine::Ref<T>(target)](float alpha) {
        if (T* element = ref.Get()) {
            engine::Color color = element->color();
            color.a = alpha;
            element->SetColor(color);
        }
    };
}

}  // namespace

bool DoTween::Initialized() { return InitializedFlag(); }

void DoTween::Init() {
    if (InitializedFlag()) {
        return;
    }
    InitializedFlag() = true;
    tween::Settings& settings = tween::Library::GetSettings();
    settings.timeScale = 1.0F;
    settings.maxSmoothUnscaledTime = 0.15F;
    settings.useSmoothDeltaTime = false;
    settings.defaultAutoPlay = tween::AutoPlay::All;
    settings.defaultRecyclable = false;
    settings.defaultTimeScaleIndependent = true;
    settings.defaultEaseType = tween::Ease::OutQuad;
    settings.defaultEaseOvershootOrAmplitude = 1.7F;
    settings.defaultEasePeriod = 0.0F;
    settings.defaultAutoKill = true;
    settings.defaultLoopType = tween::LoopType::Restart;
    settings.useSafeMode = true;
    settings.safeModeLog = tween::SafeModeLog::None;
    settings.nestedFailure = tween::NestedFailure::KeepSequence;
    settings.logBehaviour = tween::LogBehaviour::ErrorsOnly;
    tween::Library::SetTweensCapacity(2500, 500);
}

tween::SequencePtr DoTween::Sequence(tween::Target target, const std::string& stringId,
                                     TweenComplete prevTweenAction) {
    Init();
    switch (prevTweenAction) {
        case TweenComplete::Kill: tween::Library::Kill(stringId, false); break;
        case TweenComplete::Complete: tween::Library::Complete(stringId, true); break;
        case TweenComplete::CompleteWithoutCallbacks: tween::Library::Complete(stringId, false); break;
        case TweenComplete::LeaveAlone: break;
    }
    auto sequence = tween::NewSequence();
    sequence->SetTarget(std::move(target)).SetId(stringId);
    return sequence;
}

tween::SequencePtr DoTween::Sequence(const std::string& stringId, TweenComplete prevTweenAction) {
    return Sequence(tween::Target(), stringId, prevTweenAction);
}

int DoTween::Complete(std::string_view id, bool withCallbacks) { return tween::Library::Complete(id, withCallbacks); }

int DoTween::Complete(const void* target, bool withCallbacks) {
    return tween::Library::Complete(target, withCallbacks);
}

int DoTween::Kill(std::string_view id, bool complete) { return tween::Library::Kill(id, complete); }

int DoTween::Kill(const void* target, bool complete) { return tween::Library::Kill(target, complete); }

int DoTween::Kill(const void* target, std::string_view id, bool complete) {
    return tween::Library::Kill(target, id, complete);
}

bool DoTween::TryCompleteAll(const std::vector<TargetOrId>& targetOrIds) {
    auto pass = [&] {
        int completed = 0;
        for (const auto& targetOrId : targetOrIds) {
            completed += std::visit([](const auto& key) { return Complete(key, true); }, targetOrId);
        }
        return completed;
    };
    if (pass() == 0) {
        return false;
    }
    bool completedMore = true;
    for (int extra = 0; extra < kMaxExtraCompletionPasses && completedMore; ++extra) {
        completedMore = pass() > 0;
    }
    return true;
}

tween::TweenerPtr<float> DoTween::DelayedCall(tween::Target target, float duration, tween::Callback callback) {
    auto t = tween::To<float>(ReadNothing, WriteNothing, 1.0F, duration);
    t->SetTarget(std::move(target)).OnComplete(std::move(callback));
    return t;
}

tween::TweenerPtr<float> DoTween::DOUpdate(tween::Target target, float duration, std::function<void()> update) {
    auto t = tween::To<float>(ReadNothing, WriteNothing, 1.0F, duration);
    t->SetTarget(std::move(target)).OnUpdate(std::move(update));
    return t;
}

tween::TweenerPtr<float> DoTween::DOUpdate(tween::Target target, float duration,
                                           std::function<void(float)> update) {
    return DOUpdate(std::move(target), 0.0F, 1.0F, duration, std::move(update));
}

tween::TweenerPtr<float> DoTween::DOUpdate(tween::Target target, float start, float end, float duration,
                                           std::function<void(float)> update) {
    return DOUpdate<float>(std::move(target), start, end, std::move(update), duration);
}

tween::TweenerPtr<engine::Color> DoTween::DoColor(tween::Target target, engine::Color start, engine::Color end,
                                                  std::function<void(engine::Color)> update, float duration) {
    return DOUpdate<engine::Color>(std::move(target), start, end, std::move(update), duration);
}

tween::TweenerPtr<engine::Color> DoTween::DoColor(ui::Graphic* target, engine::Color start, engine::Color end,
                                                  float duration) {
    auto keepAlpha = [ref = engine::Ref<ui::Graphic>(target)](engine::Color color) {
        if (ui::Graphic* graphic = ref.Get()) {
            color.a = graphic->color().a;
            graphic->SetColor(color);
        }
    };
    auto t = DOUpdate<engine::Color>(target, start, end, keepAlpha, duration);
    t->SetEase(kUIEase);
    return t;
}

tween::TweenerPtr<engine::Color> DoTween::DoColor(ui::Graphic* target, engine::Color end, float duration) {
    return DoColor(target, Present(target).color(), end, duration);
}

tween::TweenerPtr<float> DoTween::DoFade(ui::Graphic* target, float start, float end, float duration) {
    auto t = DOUpdate<float>(target, start, end, AlphaWriter(target), duration);
    t->SetEase(kUIEase);
    return t;
}

tween::TweenerPtr<float> DoTween::DoFade(ui::Graphic* target, float end, float duration) {
    return DoFade(target, Present(target).color().a, end, duration);
}

tween::TweenerPtr<float> DoTween::DoFade(ui::SpriteRenderer* target, float end, float duration) {
    auto t = DOUpdate<float>(target, Present(target).color().a, end, AlphaWriter(target), duration);
    t->SetEase(kUIEase);
    return t;
}

tween::TweenerPtr<float> DoTween::DoFade(ui::CanvasGroup* target, float endValue, float duration) {
    auto t = tween::DOFade(Present(target), endValue, duration);
    t->SetEase(kUIEase);
    return t;
}

tween::TweenerPtr<engine::Vector3> DoTween::DORotateZ(engine::Transform& target, float endValue, float duration,
                                                      tween::RotateMode mode) {
    return tween::DORotate(target, {0.0F, 0.0F, endValue}, duration, mode);
}

tween::TweenerPtr<engine::Vector3> DoTween::DORotateZ(engine::Transform& target, bool clockwise,
                                                      float revolutionDuration) {
    auto spin = tween::DORotate(target, {0.0F, 0.0F, clockwise ? -360.0F : 360.0F}, revolutionDuration,
                                tween::RotateMode::LocalAxisAdd);
    spin->SetLoops(-1, tween::LoopType::Incremental).SetEase(tween::Ease::Linear);
    return spin;
}

float DoTween::Ease(float t, tween::Ease ease, float overshootOrAmplitude, float period) {
    return tween::EasedValue(ease, t, overshootOrAmplitude, period);
}

tween::EaseFunction DoTween::Ease(tween::Ease start, tween::Ease end) {
    return [start, end](float time, float duration, float overshootOrAmplitude, float period) {
        const float u = duration > 0.0F ? time / duration : 1.0F;
        return (1.0F - u) * Ease(u, start, overshootOrAmplitude, period) +
               u * Ease(u, end, overshootOrAmplitude, period);
    };
}

namespace {

engine::Transform* TransformOf(engine::Object* o) {
    engine::GameObject* object = GameObjects::ToGameObject(o);
    return object != nullptr ? object->transform() : nullptr;
}

}  // namespace

std::shared_ptr<FollowJumpTween> DoTween::DoFollow(engine::Object* obj, float duration, engine::Object* source,
                                                   engine::Vector3 sourceOffset, engine::Object* target,
                                                   engine::Vector3 targetOffset) {
    auto follow = std::make_shared<FollowJumpTween>();
    follow->StartTarget = TransformOf(source);
    follow->StartOffset = sourceOffset;
    follow->EndTarget = TransformOf(target);
    follow->EndOffset = targetOffset;
    follow->Transform = TransformOf(obj);
    // The tween keeps the follow object alive for as long as it runs; the library lets go of it after.
    follow->Tween = DOUpdate(obj, duration, [follow] { follow->Update(); });
    return follow;
}

std::shared_ptr<FollowJumpTween> DoTween::DoFollow(engine::Object* obj, float duration,
                                                   engine::Vector3 sourceOffset, engine::Object* target,
                                                   engine::Vector3 targetOffset) {
    return DoFollow(obj, duration, nullptr, sourceOffset, target, targetOffset);
}

std::shared_ptr<FollowJumpTween> DoTween::DoFollow(engine::Object* obj, float duration, engine::Object* source,
                                                   engine::Object* target, engine::Vector3 targetOffset) {
    return DoFollow(obj, duration, source, engine::Vector3::zero(), target, targetOffset);
}

std::shared_ptr<FollowJumpTween> DoTween::DoFollow(engine::Object* obj, float duration, engine::Object* target,
                                                   engine::Vector3 targetOffset) {
    const engine::Transform* moved = TransformOf(obj);
    const engine::Vector3 start = moved != nullptr ? moved->position() : engine::Vector3::zero();
    return DoFollow(obj, duration, nullptr, start, target, targetOffset);
}

void DoTween::DestroyObject(engine::Object* o) { GameObjects::Destroy(o); }

void DoTween::SetObjectActive(engine::Object* o, bool active) {
    if (engine::GameObject* object = GameObjects::ToGameObject(o)) {
        object->SetActive(active);
    }
}

namespace {

engine::Routine PlayAfterFrames(tween::SequencePtr s, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_yield CoroutineManager::EndOfFrame;
    }
    if (s->IsActive()) {
        s->Play();
    }
}

}  // namespace

tween::SequencePtr DoTween::SkipFrames(tween::SequencePtr s, int frames) {
    s->Pause();
    CoroutineManager::StartRoutine(PlayAfterFrames(s, frames));
    return s;
}

tween::SequencePtr DoTween::AppendFrameSkip(tween::SequencePtr s, int frames) {
    // The callback must not own the sequence it sits in: it holds the sequence only weakly.
    s->AppendCallback([weak = std::weak_ptr<tween::Sequence>(s), frames] {
        if (auto held = weak.lock()) {
            SkipFrames(std::move(held), frames);
        }
    });
    return s;
}

tween::SequencePtr DoTween::AppendDestroy(tween::SequencePtr s, engine::Object* o) {
    s->AppendCallback(o, [o = engine::Ref<engine::Object>(o)] { DestroyObject(o.Get()); });
    return s;
}

tween::SequencePtr DoTween::AppendActivate(tween::SequencePtr s, engine::Object* o, bool active) {
    s->AppendCallback(o, [o = engine::Ref<engine::Object>(o), active] { SetObjectActive(o.Get(), active); });
    return s;
}

tween::SequencePtr DoTween::AppendDeactivate(tween::SequencePtr s, engine::Object* o) {
    return AppendActivate(std::move(s), o, false);
}

tween::SequencePtr DoTween::AppendOrCall(tween::SequencePtr s, tween::Target o, tween::Callback callback) {
    if (s->Duration() > 0.0F) {
        s->AppendCallback(std::move(o), std::move(callback));
    } else if (callback) {
        callback();
    }
    return s;
}

void DoTween::ForEachItem(const std::string& sequenceName, int num, int max, float initialDelay,
                          float delayPerItem, float maxItemsTime, const std::function<void(int, int)>& callback) {
    const int count = std::min(num, max);
    if (count <= 0) {
        return;
    }
    const float delay = count >= 2 ? std::min(delayPerItem, maxItemsTime / static_cast<float>(count - 1)) : 0.0F;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        const int end = count == 1 ? num : static_cast<int>((static_cast<long long>(num) * (i + 1)) / count);
        const int share = end - given;
        given += share;
        auto sequence = Sequence(sequenceName, TweenComplete::LeaveAlone);
        sequence->AppendInterval(initialDelay + delay * static_cast<float>(i));
        sequence->AppendCallback([callback, i, share] {
            if (callback) {
                callback(i, share);
            }
        });
    }
}
