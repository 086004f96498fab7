#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Effects/ScoreManagerNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

using assets::Add;
using assets::Bind;

const assets::TemplateTable& ScoreManagerTemplate() {
    using N = ScoreManagerNode;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, ScoreManager>()},
        {.id = N::Coin,
         .name = "Coin",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, engine::Animator>([](ui::RectTransform& rect, ui::Image& image,
                                                                          engine::Animator&) {
             rect.SetSizeDelta({64, 64});
             image.SetRaycastTarget(false);
         }),
         .active = false,
         .binds = {Bind<&ScoreManager::m_CoinPrefab>()}},
    };
    static const assets::TemplateTable table{.address = kScoreManager.address, .nodes = nodes};
    return table;
}
