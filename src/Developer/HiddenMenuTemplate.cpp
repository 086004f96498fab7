/*
 * Builds the template tables for the developer menu and for its file and language buttons. Each
 * row gives a node's id, its parent, a function that adds and sets up its components, and the
 * `HiddenMenu` fields it is bound to. `HiddenMenuTemplate` gathers the rows from `MainRows` and
 * the Add helpers into one static list. The small helpers return those make functions, which
 * capture sizes and texts by value because they run after the helper has returned. Ids are
 * computed from the enum's blocks, so the arrays here and the counts in `HiddenMenuNode` have to
 * change together.
 */
#include <array>
#include <string>
#include <vector>

#include "Developer/HiddenMenu.h"
#include "Developer/HiddenMenuNodes.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ImageToggle.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

using N = HiddenMenuNode;
using M = HiddenMenu;
using assets::Add;
using assets::Bind;
using assets::BindTemplate;

constexpr engine::Color kBackdrop{0.0F, 0.0F, 0.0F, 0.7F};
constexpr engine::Color kPanel{0.10F, 0.10F, 0.12F, 1.0F};
constexpr engine::Color kButton{0.35F, 0.20F, 0.45F, 1.0F};
constexpr engine::Color kInk{1.0F, 1.0F, 1.0F, 1.0F};
constexpr engine::Color kMark{0.55F, 0.95F, 0.45F, 1.0F};
constexpr engine::Color kWarning{1.0F, 0.55F, 0.35F, 1.0F};
// The widths of the lines, strips and file buttons are derived from this size. Offsets from the
// panel's top edge are negative and grow downwards.
constexpr engine::Vector2 kPanelSize{1000.0F, 1800.0F};
constexpr engine::Vector2 kCell{440.0F, 60.0F};
// A cell is 60 high, so this step leaves a gap of 8 between rows.
constexpr float kCellStep = 68.0F;
constexpr engine::Color kField{0.05F, 0.05F, 0.06F, 1.0F};
// The first grid row, below the language strip at -550.
constexpr float kFirstCell = -640.0F;
// The rows of the commands' and switches' grid, two cells a row.
constexpr int kGridRows = 15;
constexpr engine::Vector2 kLanguageButton{190.0F, 64.0F};

// The environment buttons' labels are the backend client's environments; the suffixes are the testers' own.
constexpr std::array<const char*, 5> kEnvironments{"DEV", "DEV1", "QA", "PRODS", "PROD"};
// The lengths of these two arrays are the 5 and the 3 in the enum's environment and endpoint
// blocks. An entry added here alone would push its ids into the node that follows the block.
constexpr std::array<const char*, 3> kEndPoints{"none", "-dev", "-test"};

// Steps through a block of the enum whose inner rows have no names of their own:
// `Row(N::FirstSwitch, 4)` is the second switch's button and offset 5 its label. Nothing checks
// the range, so the caller has to stay inside the block.
N Row(N first, int offset) { return static_cast<N>(static_cast<int>(first) + offset); }

// Used for both the main and the files panel, which therefore share size and place, so the files
// panel covers the main one exactly when it is shown.
auto PanelMake(bool blocks) {
    return Add<ui::RectTransform, ui::Image>([blocks](ui::RectTransform& rect, ui::Image& image) {
        layout::Pin(rect, {0.5F, 0.5F}, kPanelSize);
        if (blocks) {
            layout::Block(image, kPanel);
        } else {
            layout::Paint(image, kPanel);
        }
    });
}

// Without `words` the line starts empty, as the bound fact labels do.
auto Line(float y, float fontSize, engine::Color color = kInk, std::string words = "") {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        layout::HangFromTop(rect, {kPanelSize.x - 60.0F, 45.0F}, y);
        layout::Write(text, words, fontSize, color);
    });
}

// A quarter of a fact line, the `quarter`-th from the left.
auto QuarterLine(float y, int quarter, std::string words = "") {
    return Add<ui::RectTransform, ui::Text>([=](ui::RectTransform& rect, ui::Text& text) {
        const float width = (kPanelSize.x - 60.0F) / 4.0F;
        layout::HangFromTop(rect, {width, 45.0F}, y);
        // The quarters are centred on the panel: with 940 to share each is 235 wide, and quarters
        // 0 to 3 land at x = -352.5, -117.5, 117.5 and 352.5. The position is set whole, so `y` is
        // given again.
        rect.SetAnchoredPosition({width * (static_cast<float>(quarter) - 1.5F), y});
        layout::Write(text, words, 30.0F, kInk);
    });
}

// Fills its parent, so a button's text needs no size or position of its own.
auto Label(std::string words) {
    return Add<ui::RectTransform, ui::Text>([words = std::move(words)](ui::RectTransform& rect, ui::Text& text) {
        layout::Stretch(rect);
        layout::Write(text, words, 34.0F, kInk);
    });
}

auto ButtonAt(engine::Vector2 size, float x, float y) {
    return Add<ui::RectTransform, ui::Image, ui::Button>([=](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::HangFromTop(rect, size, y);
        // `HangFromTop` takes no x, so the position is set again with both coordinates.
        rect.SetAnchoredPosition({x, y});
        layout::Block(image, kButton);
    });
}

// The cell of the two-column grid of commands and switches.
auto Cell(int index) {
    // Even indices go to the left column and odd ones to the right, at x = -230 and 230, which
    // leaves 20 between cells 440 wide. The integer division gives both cells of a pair the same
    // row: indices 4 and 5 are in row 2, at y = -640 - 2 * 68 = -776.
    const float x = (index % 2 == 0 ? -1.0F : 1.0F) * (kCell.x / 2.0F + 10.0F);
    return ButtonAt(kCell, x, kFirstCell - kCellStep * static_cast<float>(index / 2));
}

// An invisible holder, 960 wide and one cell high, for a row of buttons placed relative to it.
auto Strip(float y) {
    return Add<ui::RectTransform>([y](ui::RectTransform& rect) { layout::HangFromTop(rect, {kPanelSize.x - 40.0F, kCell.y}, y); });
}

auto FootButton() {
    return Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        layout::Pin(rect, {0.5F, 0.0F}, {360.0F, 110.0F}, {0.0F, 90.0F});
        layout::Block(image, kButton);
    });
}

// A button whose state shows as the "ON" mark of its toggle, at its right.
void AddToggleRows(std::vector<assets::TemplateNode>& rows, N button, N parent, const char* name, std::string label,
                   std::function<void(engine::GameObject&)> make, std::vector<assets::Binding> binds) {
    // The four rows take the ids `button` to `button` + 3, in the order the enum's blocks lay
    // down: button, label, toggle, mark. Only the button gets the caller's bindings.
    rows.push_back({.id = button, .name = name, .parent = parent, .make = std::move(make), .binds = std::move(binds)});
    rows.push_back({.id = Row(button, 1), .name = "Label", .parent = button, .make = Label(std::move(label))});
    rows.push_back({.id = Row(button, 2), .name = "Toggle", .parent = button,
                    .make = Add<ui::RectTransform, ImageToggle>([](ui::RectTransform& rect, ImageToggle&) {
                        layout::Pin(rect, {1.0F, 0.5F}, {80.0F, 60.0F}, {-45.0F, 0.0F});
                    })});
    // The mark starts inactive and is bound to the `m_Checkmark` of the toggle in the row before
    // it, not to a field of the menu, so each toggle has its own mark.
    rows.push_back({.id = Row(button, 3), .name = "Mark", .parent = Row(button, 2),
                    .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                        layout::Stretch(rect);
                        layout::Write(text, "ON", 30.0F, kMark);
                    }),
                    .active = false,
                    .binds = {Bind<&ImageToggle::m_Checkmark>(Row(button, 2))}});
}

// Adds the three strips between the facts and the grid. The environment and endpoint buttons are
// passed no bindings; just their strips are bound to the menu, so a button is reached through its
// strip.
void AddChoices(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::EnvParent, .name = "Environments", .parent = N::MainPanel, .make = Strip(-390.0F),
                    .binds = {Bind<&M::m_EnvParent>()}});
    const float envWidth = (kPanelSize.x - 40.0F) / static_cast<float>(kEnvironments.size());
    for (std::size_t i = 0; i < kEnvironments.size(); ++i) {
        // The centre of the i-th of five equal parts of the strip. With 960 to share a part is 192
        // wide, so the centres run from 96 - 480 = -384 to 384 in steps of 192. The button is 10
        // narrower than its part, which leaves the gap.
        const float x = envWidth * (static_cast<float>(i) + 0.5F) - (kPanelSize.x - 40.0F) / 2.0F;
        AddToggleRows(rows, Row(N::FirstEnvironment, static_cast<int>(i) * 4), N::EnvParent, kEnvironments[i],
                      kEnvironments[i], ButtonAt({envWidth - 10.0F, kCell.y}, x, 0.0F), {});
    }
    rows.push_back({.id = N::EndPointAppendParent, .name = "EndPoints", .parent = N::MainPanel, .make = Strip(-470.0F),
                    .binds = {Bind<&M::m_EndPointAppendParent>()}});
    const float endWidth = (kPanelSize.x - 40.0F) / static_cast<float>(kEndPoints.size());
    for (std::size_t i = 0; i < kEndPoints.size(); ++i) {
        // The same division by three: parts of 320 with centres at -320, 0 and 320.
        const float x = endWidth * (static_cast<float>(i) + 0.5F) - (kPanelSize.x - 40.0F) / 2.0F;
        AddToggleRows(rows, Row(N::FirstEndPoint, static_cast<int>(i) * 4), N::EndPointAppendParent, kEndPoints[i],
                      kEndPoints[i], ButtonAt({endWidth - 10.0F, kCell.y}, x, 0.0F), {});
    }
    // This strip starts without buttons. It binds the holder and the address of the button
    // template, as the languages are not listed here.
    rows.push_back({.id = N::LanguageParent, .name = "Languages", .parent = N::MainPanel, .make = Strip(-550.0F),
                    .binds = {Bind<&M::m_LanguageParent>(),
                              BindTemplate<&M::m_ButtonDummyLanguage>(kHiddenMenuLanguageButton.address)}});
}

// One grid entry: the node's name, the text on its button and the menu field that receives it.
// Plain commands and switches share the type; they differ in the rows made for them.
struct Command {
    const char* name;
    const char* label;
    assets::Binding bind;
};

// Fills the two-column grid with the ten commands and, after them, the nineteen switches. Array
// order decides both the cell and the node ids, so moving an entry moves its button, while its
// binding goes with it.
void AddCommands(std::vector<assets::TemplateNode>& rows) {
    const std::array<Command, 10> commands{{
        {"ButtonFiles", "Files", Bind<&M::m_ButtonFiles>()},
        {"ButtonConsent", "Consent", Bind<&M::m_ButtonConsent>()},
        {"ButtonKillGame", "Kill game", Bind<&M::m_ButtonKillGame>()},
        {"ButtonCrashGame", "Crash game", Bind<&M::m_ButtonCrashGame>()},
        {"ButtonResetCalls", "Reset calls", Bind<&M::m_ButtonResetCalls>()},
        {"ButtonRestartGame", "Restart game", Bind<&M::m_ButtonRestartGame>()},
        {"ButtonRestore", "Restore", Bind<&M::m_ButtonRestore>()},
        {"ButtonRatingPrompt", "Review", Bind<&M::m_ButtonRatingPrompt>()},
        {"ButtonAddTags", "Add tags", Bind<&M::m_ButtonAddTags>()},
        {"ButtonMediation", "MEDIATION none", Bind<&M::m_ButtonMediation>()},
    }};
    const std::array<Command, 19> switches{{
        {"ToggleDirect", "Direct calls", Bind<&M::m_ToggleDirect>()},
        {"ToggleAppsflyerDebug", "Attribution debug", Bind<&M::m_ToggleAppsflyerDebug>()},
        {"ToggleTestAds", "Test ads", Bind<&M::m_ToggleTestAds>()},
        {"ToggleAutoSolve", "Auto solve", Bind<&M::m_ToggleAutoSolve>()},
        {"ToggleInstantTask", "Instant task", Bind<&M::m_ToggleInstantTask>()},
        {"ToggleTaskTimerCheat", "Task timer cheat", Bind<&M::m_ToggleTaskTimerCheat>()},
        {"ToggleFrameRate", "60 fps", Bind<&M::m_ToggleFrameRate>()},
        {"ToggleFrameTime", "Frame time", Bind<&M::m_ToggleFrameTime>()},
        {"ToggleCC", "Colour correction", Bind<&M::m_ToggleCC>()},
        {"ToggleCC_Lite", "Colour correction lite", Bind<&M::m_ToggleCC_Lite>()},
        {"ToggleClouds", "Clouds", Bind<&M::m_ToggleClouds>()},
        {"ToggleWater_waves", "Water waves", Bind<&M::m_ToggleWater_waves>()},
        {"ToggleWind", "Wind", Bind<&M::m_ToggleWind>()},
        {"ToggleFrustum1", "Frustum 1", Bind<&M::m_ToggleFrustum1>()},
        {"ToggleFrustum2", "Frustum 2", Bind<&M::m_ToggleFrustum2>()},
        {"ToggleFrustum3", "Frustum 3", Bind<&M::m_ToggleFrustum3>()},
        {"ToggleLODSettings1", "LOD 1", Bind<&M::m_ToggleLODSettings1>()},
        {"ToggleLODSettings2", "LOD 2", Bind<&M::m_ToggleLODSettings2>()},
        {"ToggleLODSettings3", "LOD 3", Bind<&M::m_ToggleLODSettings3>()},
    }};
    // Counts cells across both loops, so the switches carry on where the commands stop: the first
    // switch takes cell 10, the left cell of row 5, at y = -980.
    int cell = 0;
    for (const Command& command : commands) {
        // Two ids a command: the tenth uses offsets 18 and 19, the last of the enum's block.
        const N button = Row(N::FirstCommand, cell * 2);
        rows.push_back({.id = button, .name = command.name, .parent = N::MainPanel, .make = Cell(cell), .binds = {command.bind}});
        rows.push_back({.id = Row(button, 1), .name = "Label", .parent = button, .make = Label(command.label)});
        ++cell;
    }
    // Ids restart with the switch block, so the switches need a count of their own beside `cell`.
    // The nineteenth uses offsets 72 to 75, which ends at `LastSwitch`.
    int i = 0;
    for (const Command& command : switches) {
        AddToggleRows(rows, Row(N::FirstSwitch, i * 4), N::MainPanel, command.name, command.label, Cell(cell), {command.bind});
        ++cell;
        ++i;
    }
}

// One typed value: the names and the bindings of its field and of the button that applies it.
struct Typed {
    const char* name;
    const char* setName;
    assets::Binding field;
    assets::Binding set;
};

// A field at the left of its row, its Set button at the right.
void AddTyped(std::vector<assets::TemplateNode>& rows) {
    const std::array<Typed, 2> typed{{
        {"ExtraPlayFabID", "ExtraPlayFabIDSet", Bind<&M::m_ExtraPlayFabID>(), Bind<&M::m_ExtraPlayFabIDSet>()},
        {"FrameRateText", "SetFrameRateSet", Bind<&M::m_FrameRateText>(), Bind<&M::m_SetFrameRateSet>()},
    }};
    // Starts below the grid: -640 - 15 * 68 - 20 = -1680. The 29 cells fill 15 rows, the last one
    // half; a grid of more than 30 cells needs a larger `kGridRows`, or its last row would run
    // into these fields.
    const float y0 = kFirstCell - kCellStep * static_cast<float>(kGridRows) - 20.0F;
    int i = 0;
    for (const Typed& t : typed) {
        const N field = Row(N::FirstTyped, i * 4);
        // The two rows land at -1680 and -1748.
        const float y = y0 - kCellStep * static_cast<float>(i);
        rows.push_back({.id = field, .name = t.name, .parent = N::MainPanel,
                        .make = Add<ui::RectTransform, ui::Image, ui::InputField>(
                            [y](ui::RectTransform& rect, ui::Image& image, ui::InputField&) {
                                // With half of each width on either side of its x, the field
                                // covers -460 to 160 and its button 200 to 460, so 40 stays free
                                // between them.
                                layout::HangFromTop(rect, {620.0F, kCell.y}, y);
                                rect.SetAnchoredPosition({-150.0F, y});
                                layout::Block(image, kField);
                            }),
                        .binds = {t.field}});
        rows.push_back({.id = Row(field, 1), .name = "Text", .parent = field,
                        .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform& rect, ui::Text& text) {
                            layout::Stretch(rect);
                            layout::Write(text, "", 34.0F, kInk);
                            // The text connects itself to the field while it is being made, so its
                            // parent must already carry the `InputField`; the field's row
                            // therefore comes before this one.
                            if (auto* input = rect.gameObject()->ParentObject()->GetComponent<ui::InputField>()) {
                                input->SetTextComponent(engine::Ref<ui::Text>(&text));
                            }
                        })});
        // The button hangs from the main panel, not from the field, although its id belongs to the
        // field's block of four.
        rows.push_back({.id = Row(field, 2), .name = t.setName, .parent = N::MainPanel,
                        .make = ButtonAt({260.0F, kCell.y}, 330.0F, y), .binds = {t.set}});
        // The label is chosen by position, not taken from the entry: index 0 has to stay the
        // device id and index 1 the frame rate if `typed` is reordered.
        rows.push_back({.id = Row(field, 3), .name = "Label", .parent = Row(field, 2),
                        .make = Label(i == 0 ? "Set device id" : "Set frame rate")});
        ++i;
    }
}

// The menu's close button, at its top right corner.
auto CornerButton() {
    return Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
        // The offset is taken from the parent's top right corner, so negative values move the
        // button inwards.
        layout::Pin(rect, {1.0F, 1.0F}, {200.0F, 80.0F}, {-120.0F, -60.0F});
        layout::Block(image, kButton);
    });
}

// Adds the files panel under the root, beside the main panel and not inside it, so that either can
// be switched on or off alone. It starts inactive.
void AddFiles(std::vector<assets::TemplateNode>& rows) {
    rows.push_back({.id = N::FilesPanel, .name = "FilesPanel", .parent = N::Root, .make = PanelMake(true), .active = false,
                    .binds = {Bind<&M::m_FilesPanel>()}});
    rows.push_back({.id = N::FilesTitle, .name = "Title", .parent = N::FilesPanel, .make = Line(-40.0F, 50.0F, kInk, "Cached files")});
    // The holder of the file buttons starts with no height and no children. The button template is
    // bound by address next to it, as with the languages.
    rows.push_back({.id = N::FilesContent, .name = "Content", .parent = N::FilesPanel,
                    .make = Add<ui::RectTransform>([](ui::RectTransform& rect) {
                        layout::HangFromTop(rect, {kPanelSize.x - 60.0F, 0.0F}, -140.0F);
                    }),
                    .binds = {Bind<&M::m_FilesScrollViewParent>(),
                              BindTemplate<&M::m_ButtonDummyFiles>(kHiddenMenuFileButton.address)}});
    rows.push_back({.id = N::CloseFilesButton, .name = "CloseButton", .parent = N::FilesPanel, .make = FootButton(),
                    .binds = {Bind<&M::m_CloseFilesButton>()}});
    rows.push_back({.id = N::CloseFilesLabel, .name = "Label", .parent = N::CloseFilesButton, .make = Label("Back")});
}

// The root with the `HiddenMenu` component that the bindings fill, the backdrop, the main panel
// and its fact lines. The restart warning is the one fact line that starts inactive.
std::vector<assets::TemplateNode> MainRows() {
    return {
        {.id = N::Root,
         .make = Add<ui::RectTransform, HiddenMenu>([](ui::RectTransform& rect, HiddenMenu&) { layout::Stretch(rect); })},
        {.id = N::Backdrop, .name = "Backdrop", .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>([](ui::RectTransform& rect, ui::Image& image) {
             // Stretched over the whole root, so taps beside the panel are held too.
             layout::Stretch(rect);
             layout::Block(image, kBackdrop);
         })},
        {.id = N::MainPanel, .name = "MainPanel", .parent = N::Root, .make = PanelMake(true), .binds = {Bind<&M::m_MainPanel>()}},
        {.id = N::Title, .name = "Title", .parent = N::MainPanel, .make = Line(-40.0F, 50.0F, kInk, "Developer menu")},
        {.id = N::LabelVersion, .name = "Version", .parent = N::MainPanel, .make = Line(-100.0F, 30.0F),
         .binds = {Bind<&M::m_LabelVersion>()}},
        {.id = N::LabelPlayfab, .name = "PlayFabID", .parent = N::MainPanel, .make = Line(-145.0F, 30.0F),
         .binds = {Bind<&M::m_LabelPlayfab>()}},
        {.id = N::LabelVariant, .name = "Variant", .parent = N::MainPanel, .make = Line(-190.0F, 30.0F),
         .binds = {Bind<&M::m_LabelVariant>()}},
        {.id = N::LabelExplore, .name = "Explore", .parent = N::MainPanel, .make = Line(-235.0F, 30.0F),
         .binds = {Bind<&M::m_LabelExplore>()}},
        {.id = N::CoinCaption, .name = "Coins", .parent = N::MainPanel, .make = QuarterLine(-280.0F, 0, "Coins")},
        {.id = N::LabelCoinAmount, .name = "CoinAmount", .parent = N::MainPanel, .make = QuarterLine(-280.0F, 1),
         .binds = {Bind<&M::m_LabelCoinAmount>()}},
        {.id = N::DiamondCaption, .name = "Diamonds", .parent = N::MainPanel, .make = QuarterLine(-280.0F, 2, "Diamonds")},
        {.id = N::LabelDiamondAmount, .name = "DiamondAmount", .parent = N::MainPanel, .make = QuarterLine(-280.0F, 3),
         .binds = {Bind<&M::m_LabelDiamondAmount>()}},
        {.id = N::LabelKillAndRestart, .name = "KillAndRestart", .parent = N::MainPanel,
         .make = Line(-325.0F, 30.0F, kWarning, "Kill and restart the game to switch"), .active = false,
         .binds = {Bind<&M::m_LabelKillAndRestart>()}},
    };
}

}  // namespace

const assets::TemplateTable& HiddenMenuTemplate() {
    // Built once, on the first call. The helpers run in the enum's order, so a row's index equals
    // its id: `EnvParent` is 13 and the first environment button 14. This also puts each parent
    // ahead of its children; a new block belongs at the same place in both.
    static const std::vector<assets::TemplateNode> nodes = [] {
        std::vector<assets::TemplateNode> rows = MainRows();
        AddChoices(rows);
        AddCommands(rows);
        AddTyped(rows);
        rows.push_back({.id = N::CloseButton, .name = "CloseButton", .parent = N::MainPanel, .make = CornerButton(),
                        .binds = {Bind<&M::m_CloseButton>()}});
        rows.push_back({.id = N::CloseLabel, .name = "Label", .parent = N::CloseButton, .make = Label("Close")});
        AddFiles(rows);
        return rows;
    }();
    // Initialised after `nodes`, which it refers to; later calls return this same table.
    static const assets::TemplateTable table{.address = kHiddenMenu.address, .nodes = nodes};
    return table;
}

// The template of a single file button. Its label starts empty because the text differs for each
// button made from it.
const assets::TemplateTable& HiddenMenuFileButtonTemplate() {
    using F = HiddenMenuFileButtonNode;
    static const assets::TemplateNode nodes[] = {
        {.id = F::Root,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>([](ui::RectTransform& rect, ui::Image& image, ui::Button&) {
             // Made at y = 0, so whoever adds several to the list has to place them.
             layout::HangFromTop(rect, {kPanelSize.x - 80.0F, 70.0F}, 0.0F);
             layout::Block(image, kButton);
         })},
        {.id = F::Label, .name = "Label", .parent = F::Root, .make = Label("")},
    };
    static const assets::TemplateTable table{.address = kHiddenMenuFileButton.address, .nodes = nodes};
    return table;
}

// Has the same two rows as the file button, but a smaller root, 190 by 64, so that several fit
// side by side in the strip.
const assets::TemplateTable& HiddenMenuLanguageButtonTemplate() {
    using L = HiddenMenuLanguageButtonNode;
    static const assets::TemplateNode nodes[] = {
        {.id = L::Root, .make = ButtonAt(kLanguageButton, 0.0F, 0.0F)},
        {.id = L::Label, .name = "Label", .parent = L::Root, .make = Label("")},
    };
    static const assets::TemplateTable table{.address = kHiddenMenuLanguageButton.address, .nodes = nodes};
    return table;
}
