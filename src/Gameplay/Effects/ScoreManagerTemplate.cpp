/*
 * Describes the object tree from which the effects prefab is built: a root carrying ScoreManager
 * and an inactive child coin bound to m_CoinPrefab. The coin only serves as a source for copies,
 * so it stays hidden itself.
 */
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Screens/ScreenLayout.h"

using assets::Add;
using assets::Bind;

const assets::TemplateTable& ScoreManagerTemplate() {
    using N = ScoreManagerNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, ScoreManager>([](ui::RectTransform&, ScoreManager& manager) {
             for (const char* spark : {"ui/spark_small", "ui/spark_medium", "ui/spark_large"}) {
                 // Order matters, since GetComboSparkImage picks by index. A sprite that does not
                 // load is skipped, not stored as an empty entry, so later ones move down: without
                 // the small one, the medium one becomes index 0.
                 if (engine::Ref<ui::Sprite> sprite = LVAddressables::LoadAssetSprite(spark, false)) {
                     manager.m_ComboSparks.push_back(sprite);
                 }
             }
         })},
        {.id = N::Coin,
         .name = "Coin",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, engine::Animator>([](ui::RectTransform& rect, ui::Image& image,
                                                                          engine::Animator&) {
             rect.SetSizeDelta({64, 64});
             layout::Paint(image, layout::kCoinColour);
             image.SetSprite(LVAddressables::LoadAssetSprite("ui/coin", false));
         }),
         .active = false,
         .binds = {Bind<&ScoreManager::m_CoinPrefab>()}},
    };
    // The table refers to the nodes, so both are static and remain valid for the callers that keep
    // the returned reference.
    static const assets::TemplateTable table{.address = kScoreManager.address, .nodes = nodes};
    return table;
}
