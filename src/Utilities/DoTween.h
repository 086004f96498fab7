#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Target.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/FollowJumpTween.h"
#include "Platform/Tween/Tweener.h"

// What a new named sequence does with the tweens still running under its id.
enum class TweenComplete { LeaveAlone = 0, CompleteWithoutCallbacks = 1, Complete = 2, Kill = 3 };

constexpr auto EnumTable(TweenComplete) {
    using Entry = engine::EnumEntry<TweenComplete>;
    return std::to_array<Entry>({{TweenComplete::LeaveAlone, "LeaveAlone"},
                                 {TweenComplete::CompleteWithoutCallbacks, "CompleteWithoutCallbacks"},
                                 {TweenComplete::Complete, "Complete"},
                                 {TweenComplete::Kill, "Kill"}});
}

// The game's way into the tween library: one set-up, named sequences with a policy for their running
// namesakes, value tweens with the game's default eases, completion steps, and completing and killing.
class DoTween {
public:
    // A target (by identity) or an id (by text).
    using TargetOrId = std::variant<const void*, std::string>;

    static bool Initialized();
    // Sets the library up once; later calls do nothing.
    static void Init();

    static tween::SequencePtr Sequence(tween::Target target, const std::string& stringId,
                                       TweenComplete prevTweenAction = TweenComplete::LeaveAlone);
    static tween::SequencePtr Sequence(const std::string& stringId,
                                       TweenComplete prevTweenAction = TweenComplete::LeaveAlone);

    static int Complete(std::string_view id, bool withCallbacks);
    static int Complete(const void* target, bool withCallbacks);
    static int Complete(const char* id, bool withCallbacks) { return Complete(std::string_view(id), withCallbacks); }
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Kill(const void* target, std::string_view id, bool complete = false);
    static int Kill(const void* target, const char* id, bool complete = false) {
        return Kill(target, std::string_view(id), complete);
    }
    // Completes, with callbacks, everything under these targets and ids, again and again while completion
    // callbacks start new tweens under them (102 passes at most). True when the first pass completed any.
    static bool TryCompleteAll(const std::vector<TargetOrId>& targetOrIds);

    // Runs callback once after duration seconds; killing the target's tweens cancels it.
    static tween::TweenerPtr<float> DelayedCall(tween::Target target, float duration, tween::Callback callback);
    static tween::TweenerPtr<float> DOUpdate(tween::Target target, float duration, std::function<void()> update);
    static tween::TweenerPtr<float> DOUpdate(tween::Target target, float duration,
                                             std::function<void(float)> update);
    static tween::TweenerPtr<float> DOUpdate(tween::Target target, float start, float end, float duration,
                                             std::function<void(float)> update);
    // From a fixed start (each restart begins there again) to end through the setter.
    template <class T>
    static tween::TweenerPtr<T> DOUpdate(tween::Target target, T start, T end, std::function<void(T)> update,
                                         float duration) {
        auto t = tween::To<T>([start] { return start; }, std::move(update), end, duration);
        t->SetTarget(std::move(target));
        return t;
    }

    static tween::TweenerPtr<engine::Color> DoColor(tween::Target target, engine::Color start, engine::Color end,
                                                    std::function<void(engine::Color)> update, float duration);

    // The graphic's red, green and blue from start to end; it keeps its current alpha at every step.
    static tween::TweenerPtr<engine::Color> DoColor(ui::Graphic* target, engine::Color start, engine::Color end,
                                                    float duration);
    // From the graphic's current colour; an absent graphic raises engine::MissingReferenceException.
    static tween::TweenerPtr<engine::Color> DoColor(ui::Graphic* target, engine::Color end, float duration);
    // The alpha from start to end; red, green and blue stay as they are at every step.
    static tween::TweenerPtr<float> DoFade(ui::Graphic* target, float start, float end, float duration);
    // From the current alpha; an absent target raises engine::MissingReferenceException.
    static tween::TweenerPtr<float> DoFade(ui::Graphic* target, float end, float duration);
    static tween::TweenerPtr<float> DoFade(ui::SpriteRenderer* target, float end, float duration);
    static tween::TweenerPtr<float> DoFade(ui::CanvasGroup* target, float endValue, float duration);

    // To the angles (0, 0, endValue).
    static tween::TweenerPtr<engine::Vector3> DORotateZ(engine::Transform& target, float endValue, float duration,
                                                        tween::RotateMode mode = tween::RotateMode::Fast);
    // A constant spin, one turn every revolutionDuration seconds, without end.
    static tween::TweenerPtr<engine::Vector3> DORotateZ(engine::Transform& target, bool clockwise,
                                                        float revolutionDuration);

    // The eased value of a curve at normalized time t.
    static float Ease(float t, tween::Ease ease, float overshootOrAmplitude = 0.0F, float period = 0.0F);
    // A curve that blends from `start` into `end` over the tween.
    static tween::EaseFunction Ease(tween::Ease start, tween::Ease end);

    template <class T>
    static std::shared_ptr<T> SetEase(std::shared_ptr<T> t, tween::Ease start, tween::Ease end) {
        t->SetEase(Ease(start, end));
        return t;
    }
    template <class T>
    static std::shared_ptr<T> SetOvershoot(std::shared_ptr<T> t, float v) {
        t->SetOvershootOrAmplitude(v);
        return t;
    }
    template <class T>
    static std::shared_ptr<T> SetAmplitude(std::shared_ptr<T> t, float v) {
        return SetOvershoot(std::move(t), v);
    }
    template <class T>
    static std::shared_ptr<T> SetPeriod(std::shared_ptr<T> t, float v) {
        t->SetPeriod(v);
        return t;
    }
    template <class T>
    static std::shared_ptr<T> Loop(std::shared_ptr<T> t, bool incemental = false) {
        t->SetLoops(-1, incemental ? tween::LoopType::Incremental : tween::LoopType::Restart);
        return t;
    }
    template <class T>
    static std::shared_ptr<T> YoyoLoop(std::shared_ptr<T> t) {
        t->SetLoops(-1, tween::LoopType::Yoyo);
        return t;
    }

    // An arc move of obj from source (or a fixed point) to target, both followed while they move; the result
    // lets the caller bend the arc and set the tween's ease and callbacks.
    static std::shared_ptr<FollowJumpTween> DoFollow(engine::Object* obj, float duration, engine::Object* source,
                                                     engine::Vector3 sourceOffset, engine::Object* target,
                                                     engine::Vector3 targetOffset);
    static std::shared_ptr<FollowJumpTween> DoFollow(engine::Object* obj, float duration,
                                                     engine::Vector3 sourceOffset, engine::Object* target,
                                                     engine::Vector3 targetOffset = engine::Vector3::zero());
    static std::shared_ptr<FollowJumpTween> DoFollow(engine::Object* obj, float duration, engine::Object* source,
                                                     engine::Object* target,
                                                     engine::Vector3 targetOffset = engine::Vector3::zero());
    // From obj's current world position (the origin when it has no transform).
    static std::shared_ptr<FollowJumpTween> DoFollow(engine::Object* obj, float duration, engine::Object* target,
                                                     engine::Vector3 targetOffset = engine::Vector3::zero());

    // Completion steps: each replaces the tween's completion callback.
    // Destroys the tween's target, when that is an engine object.
    template <class T>
    static std::shared_ptr<T> DestroyOnComplete(std::shared_ptr<T> t) {
        t->OnComplete([target = t->GetTarget()] { DestroyObject(target.Object()); });
        return t;
    }
    template <class T>
    static std::shared_ptr<T> DestroyOnComplete(std::shared_ptr<T> t, engine::Object* o) {
        t->OnComplete([o = engine::Ref<engine::Object>(o)] { DestroyObject(o.Get()); });
        return t;
    }
    // Deactivates the scene object of the tween's target, when it has one.
    template <class T>
    static std::shared_ptr<T> DeactivateOnComplete(std::shared_ptr<T> t) {
        t->OnComplete([target = t->GetTarget()] { SetObjectActive(target.Object(), false); });
        return t;
    }
    template <class T>
    static std::shared_ptr<T> DeactivateOnComplete(std::shared_ptr<T> t, engine::Object* o) {
        t->OnComplete([o = engine::Ref<engine::Object>(o)] { SetObjectActive(o.Get(), false); });
        return t;
    }

    // Sequence steps owned by o: skipped once o is destroyed.
    static tween::SequencePtr AppendDestroy(tween::SequencePtr s, engine::Object* o);
    static tween::SequencePtr AppendActivate(tween::SequencePtr s, engine::Object* o, bool active = true);
    static tween::SequencePtr AppendDeactivate(tween::SequencePtr s, engine::Object* o);

    // Holds s for `frames` frames: pauses it, then plays it again (when still active) after that many ends of
    // frame.
    static tween::SequencePtr SkipFrames(tween::SequencePtr s, int frames = 1);
    static tween::SequencePtr SkipFrame(tween::SequencePtr s) { return SkipFrames(std::move(s), 1); }
    // The sequence holds at this point of its timeline for `frames` frames.
    static tween::SequencePtr AppendFrameSkip(tween::SequencePtr s, int frames = 1);

    // Appends callback (owned by o) when the sequence already has length; otherwise calls it at once.
    static tween::SequencePtr AppendOrCall(tween::SequencePtr s, tween::Target o, tween::Callback callback);

    // Spreads num items over at most max delayed callbacks (item index, share of num), all under one id.
    static void ForEachItem(const std::string& sequenceName, int num, int max, float initialDelay,
                            float delayPerItem, float maxItemsTime, const std::function<void(int, int)>& callback);

private:
    static void DestroyObject(engine::Object* o);
    // Sets the active flag of o's scene object; nothing when it has none.
    static void SetObjectActive(engine::Object* o, bool active);
};
