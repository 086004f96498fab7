#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Tween/Tweener.h"

namespace tween {

using Vector3Getter = std::function<engine::Vector3()>;
using Vector3Setter = std::function<void(engine::Vector3)>;

enum class PathType { Linear, CatmullRom };

// Tweens whose value follows a shape around or away from the start value (read at the first step). Each runs a
// ratio from 0 to 1 through the tween's ease (linear unless set otherwise) and writes start + shape(ratio).

// A blow in `punch`'s direction that swings back and forth `vibrato` times, fading out to the start.
// `elasticity` (0..1) is how far the swings go past the start, relative to the blow.
TweenerPtr<float> Punch(Vector3Getter getter, Vector3Setter setter, engine::Vector3 punch, float duration,
                        int vibrato = 10, float elasticity = 1.0F);

// Random offsets within `strength` on each axis, `vibrato` of them, fading out to the start. The offsets
// are drawn from the engine's shared random generator when the tween is made.
TweenerPtr<float> Shake(Vector3Getter getter, Vector3Setter setter, float duration, engine::Vector3 strength,
                        int vibrato = 10);

// From the start to `end` in `jumps` hops of `power` height along the y axis.
TweenerPtr<float> Jump(Vector3Getter getter, Vector3Setter setter, engine::Vector3 end, float power, int jumps,
                       float duration);

// Through the waypoints, from the start, at an even speed over the path's length (Catmull-Rom passes
// through every waypoint on a smooth curve).
TweenerPtr<float> Path(Vector3Getter getter, Vector3Setter setter, std::vector<engine::Vector3> waypoints,
                       float duration, PathType type = PathType::Linear);

}  // namespace tween
