/*
 * Builds the node table from which the level-complete screen is made, giving each node its parts,
 * starting place, look and visibility. The two helpers return recipes that are run later, when a
 * node is created, and Bind ties the resulting parts to fields of LevelWonScreen. Only the resting
 * state is set: nothing here shows, moves or copies a node afterwards.
 */
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/LevelWonScreenNodes.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using assets::Add;
using assets::Bind;

// All six are opaque. kLight colours every text of the screen and kOrange both the orange ribbon
// and the perfect banner, so a change to either shows in several places.
constexpr engine::Color kLight{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kBlue{0.20F, 0.45F, 0.75F, 1.0F};
constexpr engine::Color kOrange{0.95F, 0.55F, 0.15F, 1.0F};
constexpr engine::Color kGem{0.35F, 0.80F, 0.55F, 1.0F};
constexpr engine::Color kSkip{0.30F, 0.62F, 0.28F, 1.0F};
constexpr engine::Color kSpark{1.0F, 0.92F, 0.45F, 1.0F};

// A text for a localization term, at x 0 and `y` from the middle of its parent. The lambda copies
// its arguments, the string included, because it is kept in the static table and outlives this
// call; references would dangle.
auto Label(std::string term, engine::Vector2 size, float y, float fontSize) {
    return Add<ui::RectTransform, ui::Text>([term, size, y, fontSize](ui::RectTransform& rect, ui::Text& text) {
        layout::Pin(rect, {0.5F, 0.5F}, size, {0.0F, y});
        layout::WriteTerm(text, term, fontSize, kLight);
    });
}

// A flat coloured rectangle, used beyond the ribbons for the perfect banner, its spark and the
// coin. Its x is fixed at 0, so a node beside the centre, such as the reward icon, needs its own
// lambda.
auto Ribbon(engine::Vector2 size, float y, engine::Color color) {
    return Add<ui::RectTransform, ui::Image>([size, y, color](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.5F, 0.5F}, size, {0.0F, y});
        layout::Paint(image, color);
    });
}

}  // namespace

const assets::TemplateTable& LevelWonScreenTemplate() {
    using N = LevelWonScreenNode;
    // Filled on the first call and kept for the life of the program. Parents stand before their
    // children. The two nodes named "Label" have no binds and are told apart by id and parent. The
    // spark is inactive below an inactive banner, so both must be turned on before it can be seen.
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root,
         .make = Add<ui::RectTransform, LevelWonScreen>([](ui::RectTransform& rect, LevelWonScreen&) { layout::Stretch(rect); }),
         .active = false},
        {.id = N::Cheer,
         .name = "Cheer",
         .parent = N::Root,
         .make = Label("levelwon_cheer", {900.0F, 120.0F}, 600.0F, 84.0F),
         .binds = {Bind<&LevelWonScreen::m_Cheer>()}},
        {.id = N::TravelHolder,
         .name = "TravelHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::Stretch(rect); }),
         .active = false,
         .binds = {Bind<&LevelWonScreen::m_TravelHolder>()}},
        {.id = N::RibbonOrange,
         .name = "RibbonOrange",
         .parent = N::TravelHolder,
         .make = Ribbon({1000.0F, 160.0F}, 200.0F, kOrange),
         .binds = {Bind<&LevelWonScreen::m_RibbonOrangeTravel>()}},
        {.id = N::RibbonBlue,
         .name = "RibbonBlue",
         .parent = N::TravelHolder,
         .make = Ribbon({1000.0F, 260.0F}, LevelWonScreen::RibbonParkedY, kBlue),
         .binds = {Bind<&LevelWonScreen::m_RibbonBlueTravel>()}},
        {.id = N::CheerTravel,
         .name = "CheerTravel",
         .parent = N::RibbonBlue,
         .make = Label("levelwon_travel_cheer", {900.0F, 100.0F}, 50.0F, 64.0F),
         .binds = {Bind<&LevelWonScreen::m_CheerTravel>()}},
        {.id = N::ScoreHeader,
         .name = "ScoreHeader",
         .parent = N::RibbonBlue,
         .make = Label("levelwon_score_header", {900.0F, 70.0F}, -60.0F, 40.0F),
         .binds = {Bind<&LevelWonScreen::m_ScoreHeader>()}},
        {.id = N::ScorePanel,
         .name = "ScorePanel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::CanvasGroup>([](ui::RectTransform& rect, ui::CanvasGroup&) {
             // This one node fills two fields. The canvas group sits on the panel so that one
             // alpha fades the icon and the number together.
             layout::Pin(rect, {0.5F, 0.5F}, {500.0F, 160.0F}, {0.0F, 300.0F});
         }),
         .binds = {Bind<&LevelWonScreen::m_LevelRewardIconParent>(), Bind<&LevelWonScreen::m_LevelRewardCanvasGroup>()}},
        {.id = N::RewardIcon,
         .name = "RewardIcon",
         .parent = N::ScorePanel,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // With centred pivots the icon spans x -210 to -90 and the number, 300 wide around
             // 80, spans -70 to 230: 20 apart, and both inside the panel's -250 to 250.
             layout::Pin(rect, {0.5F, 0.5F}, {120.0F, 120.0F}, {-150.0F, 0.0F});
             layout::Paint(image, kGem);
         }),
         .binds = {Bind<&LevelWonScreen::m_LevelRewardIcon>()}},
        {.id = N::Amount,
         .name = "Amount",
         .parent = N::ScorePanel,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
             layout::Pin(rect, {0.5F, 0.5F}, {300.0F, 120.0F}, {80.0F, 0.0F});
             // Written as plain text, since a number has no term to look up.
             layout::Write(text, "0", 80.0F, kLight);
         }),
         .binds = {Bind<&LevelWonScreen::m_LevelRewardAmountLabel>()}},
        {.id = N::PerfectBanner,
         .name = "PerfectBanner",
         .parent = N::Root,
         .make = Ribbon({800.0F, 180.0F}, -600.0F, kOrange),
         .active = false,
         .binds = {Bind<&LevelWonScreen::m_PerfectBanner>()}},
        {.id = N::PerfectLabel,
         .name = "Label",
         .parent = N::PerfectBanner,
         .make = Label("levelwon_perfect", {760.0F, 140.0F}, 0.0F, 90.0F)},
        {.id = N::PerfectSpark,
         .name = "Spark",
         .parent = N::PerfectBanner,
         .make = Ribbon({24.0F, 24.0F}, 0.0F, kSpark),
         .active = false,
         .binds = {Bind<&LevelWonScreen::m_PerfectSpark>()}},
        {.id = N::SkipTravel,
         .name = "SkipTravel",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Anchored to the bottom middle, so SkipHiddenY counts from the lower edge and not
             // from the centre as for the ribbons.
             layout::Pin(rect, {0.5F, 0.0F}, {360.0F, 120.0F}, {0.0F, LevelWonScreen::SkipHiddenY});
             // A button needs a picture that takes taps, hence Block where the plain pictures use
             // Paint.
             layout::Block(image, kSkip);
         }),
         .binds = {Bind<&LevelWonScreen::m_SkipTravelButton>()}},
        {.id = N::SkipTravelLabel,
         .name = "Label",
         .parent = N::SkipTravel,
         .make = Label("levelwon_skip_travel", {340.0F, 100.0F}, 0.0F, 48.0F)},
        {.id = N::TopEdgeHolder,
         .name = "TopEdgeHolder",
         .parent = N::Root,
         .make = Add<ui::RectTransform>([](ui::RectTransform& rect) { layout::HangFromTop(rect, {1000.0F, 10.0F}, 0.0F); }),
         .binds = {Bind<&LevelWonScreen::m_TopEdgeHolder>()}},
        {.id = N::Coin,
         .name = "Coin",
         .parent = N::TopEdgeHolder,
         .make = Ribbon({80.0F, 80.0F}, 0.0F, layout::kCoinColour),
         .active = false,
         .binds = {Bind<&LevelWonScreen::m_CoinPrefab>()}},
    };
    // The address comes from the descriptor, whose `table` points back to this function, so the
    // two cannot drift apart.
    static const assets::TemplateTable table{.address = kLevelWonScreen.address, .nodes = nodes};
    return table;
}
