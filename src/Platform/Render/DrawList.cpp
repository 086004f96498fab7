/*
 * Flattens the UI tree into a list of items in painting order. CollectDrawList picks the canvases
 * that sort on their own, orders them and passes each to one Collector, which appends to the
 * caller's vector. Visit walks a canvas's objects, handing down a clip rectangle that masks
 * narrow, and Add turns a graphic into an item or drops it. The items point at live texts and
 * objects without owning them, so a list must not be used after those are destroyed.
 */
#include "Platform/Render/DrawList.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace render {
namespace {

// The upright box around the four corners: a rotated rectangle yields a larger one, so a square of
// side 10 turned by 45 degrees gives a box about 14.1 wide.
engine::Rect WorldRectOf(const ui::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const engine::Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// An image drawn through a material with a "_LerpColor" goes from its sepia tone (lerp 0) to its own colour
// (lerp 1), as the sepia shader draws locked and waiting items.
engine::Color ThroughMaterial(const ui::Image& image, engine::Color colour) {
    const engine::Material* material = image.material().Get();
    if (material == nullptr || !material->HasProperty("_LerpColor")) {
        return colour;
    }
    // Only the alpha of "_LerpColor" is read, as the lerp. White has grey 1, so its sepia is (1,
    // 0.90, 0.62), and a lerp of 0.5 gives (1, 0.95, 0.81). Red needs the cap because it would
    // reach 1.15.
    const float lerp = std::clamp(material->GetColor("_LerpColor").a, 0.0f, 1.0f);
    const float grey = 0.30f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    const engine::Color sepia{std::min(1.0f, grey * 1.07f + 0.08f), grey * 0.86f + 0.04f, grey * 0.62f, colour.a};
    return {sepia.r + (colour.r - sepia.r) * lerp, sepia.g + (colour.g - sepia.g) * lerp,
            sepia.b + (colour.b - sepia.b) * lerp, colour.a};
}

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give a zero size instead of a negative one: spans 0..10 and
    // 20..30 become 20..20, which IsEmpty reports and further intersections keep empty.
    return engine::Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

bool IsEmpty(const engine::Rect& rect) { return rect.width <= 0.0f || rect.height <= 0.0f; }

// The part of a filled image its fill amount shows, from its origin edge (left or bottom for origin 0, right
// or top for 1); radial fills show the whole rectangle.
engine::Rect FilledPart(const ui::Image& image, const engine::Rect& rect) {
    if (image.type() != ui::Image::Type::Filled) {
        return rect;
    }
    const float fill = image.fillAmount();
    const bool fromFar = image.fillOrigin() == 1;
    switch (image.fillMethod()) {
        case ui::Image::FillMethod::Horizontal: {
            // With x 100, width 200 and fill 0.25, origin 0 shows 100..150 and origin 1 shows
            // 250..300.
            const float width = rect.width * fill;
            return {fromFar ? rect.xMax() - width : rect.x, rect.y, width, rect.height};
        }
        case ui::Image::FillMethod::Vertical: {
            const float height = rect.height * fill;
            return {rect.x, fromFar ? rect.yMax() - height : rect.y, rect.width, height};
        }
        default:
            return rect;
    }
}

float ScaleOf(const ui::RectTransform& transform, const engine::Rect& world) {
    const float localWidth = transform.rect().width;
    // A world width of 300 over a local width of 150 gives 2; a rectangle without width falls back
    // to 1 rather than dividing by zero.
    return localWidth > 0.0f ? world.width / localWidth : 1.0f;
}

class Collector {
public:
    explicit Collector(std::vector<DrawItem>& items) : items_(items) {}

    void Layer(const ui::Canvas& canvas) {
        const engine::Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        Visit(*canvas.gameObject(), screen, true);
    }

private:
    void Visit(const engine::GameObject& object, engine::Rect clip, bool layerRoot) {
        if (!object.activeInHierarchy()) {
            return;
        }
        // The root canvas sorts on its own too, so without this exception its layer would end
        // here. A nested one is skipped because CollectDrawList gives it its own layer; a disabled
        // nested canvas does not stop the walk, and its children draw with the parent's layer.
        if (!layerRoot) {
            if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas != nullptr && canvas->enabled() &&
                                                                        canvas->SortsOnItsOwn()) {
                return;
            }
        }
        const auto* transform = dynamic_cast<const ui::RectTransform*>(object.transform());
        const auto* mask = object.GetComponent<ui::Mask>();
        const bool masking = mask != nullptr && mask->enabled() && transform != nullptr;
        if (transform != nullptr) {
            const bool hiddenByMask = masking && !mask->showMaskGraphic();
            // Added before the children are visited, so that a parent lies behind them.
            if (const auto* graphic = object.GetComponent<ui::Graphic>(); graphic != nullptr && !hiddenByMask) {
                Add(*graphic, *transform, clip);
            }
            if (masking) {
                // `clip` is a by-value copy, so the narrowing reaches this object's descendants
                // but not its siblings.
                clip = Intersection(clip, WorldRectOf(*transform));
            }
        }
        // An object without a RectTransform draws nothing itself, yet its children are still
        // visited.
        const engine::Transform& node = *object.transform();
        for (std::size_t index = 0; index < node.childCount(); ++index) {
            Visit(*node.GetChild(index)->gameObject(), clip, false);
        }
    }

    void Add(const ui::Graphic& graphic, const ui::RectTransform& transform, const engine::Rect& clip) {
        if (!graphic.enabled() || !graphic.HasMesh()) {
            return;
        }
        DrawItem item;
        item.color = graphic.color() * graphic.tint();
        item.color.a *= ui::CanvasGroup::InheritedAlpha(*graphic.gameObject());
        item.rect = WorldRectOf(transform);
        item.clip = Intersection(clip, item.rect);
        if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
            // Only the clip shrinks with the fill amount; `rect` stays whole, so a sprite name
            // centred in it does not move as the fill changes.
            item.clip = Intersection(item.clip, FilledPart(*image, item.rect));
            item.color = ThroughMaterial(*image, item.color);
        }
        // Tested after the group alpha, the masks and the fill have been applied, since each of
        // them can leave nothing to show; a fill of 0 ends here.
        if (item.color.a <= 0.0f || IsEmpty(item.clip)) {
            return;
        }
        item.scale = ScaleOf(transform, item.rect);
        item.object = graphic.gameObject();
        if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
            if (text->text().empty()) {
                return;
            }
            item.kind = DrawItem::Kind::Text;
            item.text = text;
        } else if (const auto* image = dynamic_cast<const ui::Image*>(&graphic); image != nullptr && image->sprite()) {
            item.spriteName = image->sprite()->name();
        }
        items_.push_back(std::move(item));
    }

    std::vector<DrawItem>& items_;
};

}  // namespace

void CollectDrawList(std::vector<DrawItem>& items) {
    items.clear();
    std::vector<ui::Canvas*> layers;
    for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) {
        // The other canvases are reached while walking their parents; listing them here would draw
        // them twice.
        if (canvas->SortsOnItsOwn()) {
            layers.push_back(canvas);
        }
    }
    // Stable, so equal orders keep their sequence: A (5), B (0), C (5) becomes B, A, C.
    std::stable_sort(layers.begin(), layers.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    Collector collector(items);
    for (const ui::Canvas* canvas : layers) {
        collector.Layer(*canvas);
    }
}

}  // namespace render
