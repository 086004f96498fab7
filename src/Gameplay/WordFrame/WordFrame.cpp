/*
 * Drives the strip that shows the word being spelled, letter by letter, and the animations that
 * carry a finished word away. The word text itself stays transparent and serves as the ruler: its
 * mesh gives the strip's width and each character's place, while visible copies of the letters are
 * animated over it. AddLetter and RemoveLastLetter keep m_PlayerWord, the word text and m_Letters
 * in step, and Update keeps the copies on their characters. A correct word splits into timed
 * sequences that send letters to grid tiles or to a single point, and coins to their counter or
 * the piggy bank. Delayed hides end in HideWordFrame, which does nothing once m_PlayerWord holds
 * letters again, so code that ends a word clears m_PlayerWord first.
 */
#include "Gameplay/WordFrame/WordFrame.h"

#include <array>
#include <utility>

#include "Data/Journey/LevelState.h"
#include "Gameplay/Dictionary/WordDefinition.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Effects/LevelEffectHooks.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Effects/UICopies.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Gameplay/WordFrame/WordFrameMessage.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/GameObjects.h"
#include "Utilities/IFrameProvider.h"
#include "Utilities/Transforms.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Shared by the letter's entrance and exit moves and the width change, so the strip grows and
// shrinks in time with its letters.
constexpr float kStepTime = 0.15f;
constexpr float kFlyingLetterScale = 1.7f;
constexpr float kBonusLetterScale = 1.12f;
constexpr float kLetterRiseHeight = 200;
constexpr float kGridCoinsDelay = 0.45f;
constexpr float kGridCoinSpacing = 0.28f;
constexpr float kPointCoinSpacing = 0.3f;
constexpr float kCoinArrivalWait = 0.1f;

// The word as the word frame shows it: the made-word record's text, or nothing for a context without one.
std::string_view MadeWord(const LevelContext& context) {
    return context.wordMade ? std::string_view(context.wordMade->word) : std::string_view();
}

// The letters of a word, each as its own UTF-8 text.
std::vector<std::string> SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    // DecodeAt moves pos past one encoded character, so the bytes between start and pos are
    // exactly that letter.
    for (std::size_t pos = 0; pos < word.size();) {
        const std::size_t start = pos;
        engine::text::DecodeAt(word, pos);
        letters.emplace_back(word.substr(start, pos - start));
    }
    return letters;
}

// Counts decoded characters, not bytes, so the result can index m_Letters and scale timings for
// accented words too.
std::size_t LetterCount(std::string_view word) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < word.size(); ++count) {
        engine::text::DecodeAt(word, pos);
    }
    return count;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx), then cuts the lead byte as well. For "AÉ",
// bytes 41 C3 89, end goes from 3 to 2 and the size becomes 1, leaving "A". An empty word stays
// empty.
void DropLastLetter(std::string& word) {
    std::size_t end = word.size();
    while (end > 0 && (static_cast<unsigned char>(word[end - 1]) & 0xC0) == 0x80) {
        --end;
    }
    word.resize(end > 0 ? end - 1 : 0);
}

// Null is accepted because callers pass m_HighlightImage directly, and SetFrame leaves that null
// when the chosen look has no image.
void SetAlpha(ui::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void SetAnchoredY(ui::RectTransform* rect, float y) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

void SetAnchoredX(ui::RectTransform* rect, float x) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

// A tween of a rectangle's anchored x or y between two values, bound to the rectangle.
tween::TweenerPtr<float> AnchorTween(ui::RectTransform& rect, bool vertical, float from, float to, float duration,
                                     tween::Ease ease) {
    // The rectangle is looked up again through the ref on each step, and the setters ignore null.
    const engine::Ref<ui::RectTransform> ref(&rect);
    auto t = DoTween::DOUpdate(&rect, from, to, duration, [ref, vertical](float value) {
        vertical ? SetAnchoredY(ref.Get(), value) : SetAnchoredX(ref.Get(), value);
    });
    t->SetEase(ease);
    return t;
}

// The coin counter hears that a coin landed, and its number punches.
void CoinArrived() {
    static const std::string coin = WordFrame::kCoinCurrency;
    CurrencyCounters::FlyEnded()(coin, 1);
    if (engine::Transform* label = CurrencyCounters::Label(coin)) {
        ScoreManager::CurrencyArrivePunch(*label);
    }
}

void FlyOneCoin(engine::Transform* from, Vector3 offset, ScoreManager::IconFlyType type) {
    ScoreManager* manager = ScoreManager::Instance();
    const tween::SequencePtr flight =
        manager != nullptr ? manager->IconFly(from, offset, CurrencyCounters::Target(WordFrame::kCoinCurrency),
                                              Vector3::zero(), 0, type)
                           : nullptr;
    if (flight == nullptr) {
        // The counter was told the coin is coming; without a flight it still has to count it.
        CoinArrived();
        return;
    }
    // The counter hears of the coin 0.1 s after the flight ends, not at the moment of landing.
    flight->AppendInterval(kCoinArrivalWait);
    flight->AppendCallback(CoinArrived);
}

// Tells the coin counter of every coin at once, then flies them one by one under the sequence id.
void FlyCoins(const char* sequenceId, float delay, float spacing, int numCoins, engine::Transform* from, Vector3 offset,
              ScoreManager::IconFlyType type) {
    // Returning before the announcements matters: each FlyStarted needs a matching FlyEnded, which
    // comes from CoinArrived.
    if (numCoins <= 0) {
        return;
    }
    static const std::string coin = WordFrame::kCoinCurrency;
    for (int i = 0; i < numCoins; ++i) {
        CurrencyCounters::FlyStarted()(coin, 1);
    }
    const engine::Ref<engine::Transform> fromRef(from);
    auto sequence = DoTween::Sequence(sequenceId);
    // The first coin leaves after the delay, the others one spacing apart. Three coins with delay
    // 0.45 and spacing 0.28 leave at 0.45, 0.73 and 1.01 s.
    sequence->AppendInterval(delay);
    for (int i = 0; i < numCoins; ++i) {
        if (i > 0) {
            sequence->AppendInterval(spacing);
        }
        sequence->AppendCallback([fromRef, offset, type] { FlyOneCoin(fromRef.Get(), offset, type); });
    }
}

}  // namespace

void WordFrame::Start() {
    // The y set in the scene has to be read before UpdateLayout, which writes
    // m_RectTransformOriginY back to the strip.
    if (ui::RectTransform* strip = Strip()) {
        m_RectTransformOriginY = strip->anchoredPosition().y;
    }
    UpdateLayout();
    if (m_Word) {
        // Alpha 0 hides the word text but keeps its mesh, which the letter copies are measured
        // against.
        m_Word->SetColor({1, 1, 1, 0});
    }
    SetFrame(NormalLook);
}

ui::RectTransform* WordFrame::Strip() const { return gameObject()->GetComponent<ui::RectTransform>(); }

// Copies go under the word text's own parent, so that character positions taken from its mesh can
// be used as their anchored positions. Without a word text or a parent, the frame's own transform
// stands in.
engine::Transform& WordFrame::LetterParent() const {
    engine::Transform* parent = m_Word ? m_Word->transform()->parent() : nullptr;
    return parent != nullptr ? *parent : *transform();
}

void WordFrame::SetYPosition(float y) {
    m_RectTransformOriginY = y;
    UpdateLayout();
}

// Also puts x back to 0, which clears any offset left by the wrong-word shake.
void WordFrame::UpdateLayout() {
    if (ui::RectTransform* strip = Strip()) {
        strip->SetAnchoredPosition({0, m_RectTransformOriginY});
    }
}

void WordFrame::SetFrame(int idx) {
    // The look constants index this array, so its order has to match them. An index outside 0 to 3
    // falls back to the normal look.
    const std::array<ui::Image*, 4> looks = {m_Normal.Get(), m_Higlight.Get(), m_Bonus.Get(), m_Wrong.Get()};
    const int shown = idx >= 0 && idx < static_cast<int>(looks.size()) ? idx : NormalLook;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (looks[i] != nullptr) {
            looks[i]->gameObject()->SetActive(static_cast<int>(i) == shown);
        }
    }
    // Later fades and copies work on whichever look is shown now, so code that needs the previous
    // look's image must use it before calling SetFrame.
    m_HighlightImage = looks[static_cast<std::size_t>(shown)];
}

void WordFrame::ShowWord(std::string text) {
    if (m_Word) {
        m_Word->SetText(std::move(text));
        // Rebuilds the mesh at once, because callers read textBounds and character places straight
        // after, in the same frame.
        m_Word->ForceMeshUpdate();
    }
}

void WordFrame::SetWidth(float width) {
    if (ui::RectTransform* strip = Strip()) {
        strip->SetSizeDelta({width, strip->sizeDelta().y});
    }
}

// Starts from the current width, so a letter added during a running change continues from where
// the strip stands. The tween is bound to the strip, which lets Reset end it by killing the
// strip's tweens.
void WordFrame::TweenWidth(float width) {
    ui::RectTransform* strip = Strip();
    if (strip == nullptr) {
        return;
    }
    const engine::Ref<WordFrame> self(this);
    auto t = DoTween::DOUpdate(strip, strip->sizeDelta().x, width, kStepTime, [self](float w) {
        if (self) {
            self->SetWidth(w);
        }
    });
    t->SetEase(tween::Ease::OutCubic);
}

void WordFrame::RestoreStrip() {
    transform()->SetLocalScale(Vector3::one());
    UpdateLayout();
}

void WordFrame::DestroyLetters() {
    for (const auto& letter : m_Letters) {
        GameObjects::Destroy(letter.Get());
    }
    m_Letters.clear();
}

// Gives the centre and width of each character's box: a box from x 10 to x 30 yields centre 20 and
// width 20. The result describes the text shown at this moment, so take it before the word text is
// emptied.
WordFrame::CharacterPlaces WordFrame::CharacterPositions() {
    CharacterPlaces places;
    if (!m_Word) {
        return places;
    }
    for (const ui::TextInfo::Character& c : m_Word->ForceMeshUpdate().characterInfo) {
        places.push_back({(c.bottomLeft + c.topRight) * 0.5f, c.topRight.x - c.bottomLeft.x});
    }
    return places;
}

// Turns the tile's place inside the tiles area into a world position, the space in which the
// letter flights and the landing effect work. Without a tiles area the local position is returned
// unchanged.
Vector3 WordFrame::TileLabelPosition(const GridTile& tile) const {
    const Vector3 local(tile.LocalPosition.first, tile.LocalPosition.second, 0);
    return m_TilesArea ? m_TilesArea->TransformPoint(local) : local;
}

void WordFrame::Reset() {
    // The shake and the pending hides go first, so that none of them can alter the strip after it
    // has been put back. Letters already flying run under other ids and go on.
    DoTween::Kill(kWrongWordMade, true);
    DoTween::Kill(kHideWordFrame, false);
    SetFrame(NormalLook);
    if (ui::RectTransform* strip = Strip()) {
        DoTween::Kill(static_cast<const engine::Object*>(strip));
    }
    RestoreStrip();
    SetWidth(0);
    ShowWord("");
    m_PlayerWord.clear();
    // Needed here because the sequence that would have destroyed the letters after a correct word
    // shares the kHideWordFrame id killed above.
    DestroyLetters();
}

// Takes one letter per call: m_Letters gains one entry each time, and RemoveLastLetter and Update
// match entries to characters by index. The word text is extended and measured first, then a copy
// rises into the new character's place.
void WordFrame::AddLetter(std::string_view letter) {
    // CorrectWordMade leaves the image at alpha 0 until its delayed hide runs, so a word begun
    // before that has to make it visible again.
    SetAlpha(m_HighlightImage.Get(), 1);
    RestoreStrip();
    const std::string upper = engine::text::ToUpper(letter);
    m_PlayerWord += upper;
    ShowWord(m_PlayerWord);
    if (!m_Word) {
        return;
    }
    TweenWidth(m_Word->textBounds().size().x + kWidthPadding);
    const CharacterPlaces places = CharacterPositions();
    ui::Text* copy = UICopies::Label(*m_Word, LetterParent(), upper);
    copy->SetText(upper);
    ui::RectTransform* rect = copy->rectTransform();
    rect->SetSizeDelta({copy->preferredWidth(), rect->sizeDelta().y});
    // The new letter is the last character, so its x comes from the last place. It starts 99 below
    // the text and stretched to three times its height, then settles at y 1 and normal scale.
    rect->SetAnchoredPosition({places.empty() ? 0 : places.back().position.x, -99});
    SetAlpha(copy, 0);
    copy->transform()->SetLocalScale(Vector3(1, 3, 1));
    DoTween::DoFade(copy, 1, kStepTime);
    tween::DOScale(*copy->transform(), Vector3::one(), 0.1f)->SetEase(tween::Ease::OutCubic);
    AnchorTween(*rect, true, -99, 1, kStepTime, tween::Ease::OutCubic);
    m_Letters.emplace_back(copy);
}

void WordFrame::RemoveLastLetter() {
    if (m_PlayerWord.empty()) {
        return;
    }
    DropLastLetter(m_PlayerWord);
    ShowWord(m_PlayerWord);
    if (m_Word) {
        TweenWidth(m_Word->textBounds().size().x + kWidthPadding);
    }
    // After the drop, the new length is the index of the copy to remove: "CAT" becomes "CA",
    // length 2, and m_Letters[2] is the "T". If no copy has that index, only the text and the
    // width change.
    const std::size_t length = LetterCount(m_PlayerWord);
    if (length >= m_Letters.size()) {
        return;
    }
    const engine::Ref<ui::Text> removed = m_Letters[length];
    // The copy leaves the list before it is animated, so Update no longer moves it sideways. It
    // then sinks by 100 in 0.15 s and is destroyed when the 0.2 s fade ends.
    m_Letters.erase(m_Letters.begin() + static_cast<std::ptrdiff_t>(length));
    if (ui::Text* copy = removed.Get()) {
        ui::RectTransform* rect = copy->rectTransform();
        const float y = rect->anchoredPosition().y;
        AnchorTween(*rect, true, y, y - 100, kStepTime, tween::Ease::OutQuad);
        DoTween::DestroyOnComplete(DoTween::DoFade(copy, 0, 0.2f), copy->gameObject());
    }
}

// Each letter stands on its character; a 'J' leans left in the font, so its copy stands further right.
void WordFrame::Update() {
    if (m_Letters.empty() || !m_Word) {
        return;
    }
    const ui::TextInfo* info = m_Word->textInfo();
    if (info == nullptr) {
        return;
    }
    // The two counts can differ: after a correct word the text is emptied while the copies are
    // still listed, and the smaller count keeps both lookups in range.
    const std::size_t count = std::min(m_Letters.size(), info->characterInfo.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ui::TextInfo::Character& c = info->characterInfo[i];
        // Places are read anew each frame, so the copies follow when the text's layout shifts. A
        // box from 10 to 30 puts a letter at x 20, but a 'J' at 28.
        const float x = (c.bottomLeft.x + c.topRight.x) * 0.5f + (c.character == U'J' ? 8.0f : 0.0f);
        if (ui::Text* letter = m_Letters[i].Get()) {
            SetAnchoredX(letter->rectTransform(), x);
        }
    }
}

// Starts the whole farewell of an accepted word and returns at once with a time in seconds that
// grows with its length: 0.1 per letter plus 0.7, so 1.2 for five letters. The sequences do the
// rest after the call.
float WordFrame::CorrectWordMade(const LevelContext& context, int numCoins) {
    // Word and character places are saved first, since the text is emptied further down while the
    // callbacks still need both.
    const std::string word = m_Word ? m_Word->text() : m_PlayerWord;
    const CharacterPlaces positions = CharacterPositions();
    const bool puzzleWord = context.wordResult == WordResult::PuzzleWord;
    // The look is chosen before the image is copied, so the copy that flies off has the puzzle or
    // bonus look.
    SetFrame(puzzleWord ? HighlightLook : BonusLook);

    ui::Image* imageCopy = nullptr;
    if (ui::Image* image = m_HighlightImage.Get()) {
        engine::Transform* parent = image->transform()->parent();
        imageCopy = UICopies::Image(*image, parent != nullptr ? *parent : *transform(), "WordImage");
    }
    if (m_Word) {
        ui::Text* flourish = WhiteLetterCopy(*m_Word, word, "MadeWord");
        auto grow = DoTween::Sequence(this, kCorrectWordMade1);
        grow->Append(tween::DOScale(*flourish->transform(), 1.1f, 0.3f));
        DoTween::AppendDestroy(grow, flourish->gameObject());
    }
    // The copy now stands in for the strip's image, so the original is hidden at once and can be
    // reset unseen.
    SetAlpha(m_HighlightImage.Get(), 0);
    // The spelled copies are only hidden here; the delayed restore or HideWordFrame destroys them.
    for (const auto& letter : m_Letters) {
        if (letter) {
            letter->gameObject()->SetActive(false);
        }
    }

    const bool hasDisplayWord = context.wordDefinition.has_value() && !context.wordDefinition->DisplayName.empty();
    const std::string displayWord = hasDisplayWord ? context.wordDefinition->VisibleText() : std::string();
    auto steps = DoTween::Sequence(this, kCorrectWordMade2);
    // The display word appears at 0.1 s and the letters or bonus coins start at 0.3 s. With an
    // image copy, the puzzle branch ends at 0.6 s when its fade is done, and the bonus branch
    // sends its letters at 0.8 s, after slide and pause.
    steps->AppendInterval(0.1f);
    steps->AppendCallback(this, [this, displayWord] {
        if (!displayWord.empty() && m_SpecialCharacterWord) {
            m_SpecialCharacterWord->ShowWordMadeMessage(displayWord);
        }
    });
    steps->AppendInterval(0.2f);
    const Vector3 imagePlace = imageCopy != nullptr ? imageCopy->transform()->localPosition() : Vector3::zero();
    if (puzzleWord) {
        // Context, word and places are captured by value because this runs after the call has
        // returned.
        steps->AppendCallback(this, [this, context, word, positions, numCoins] {
            SendLetters(context, word, positions, numCoins);
        });
        if (imageCopy != nullptr) {
            auto rise = tween::DOLocalMove(*imageCopy->transform(), Vector3(imagePlace.x, imagePlace.y + 100, 0), 0.1f);
            rise->SetEase(tween::Ease::OutCubic);
            steps->Append(rise);
            steps->Join(DoTween::DoFade(imageCopy, 0, 0.3f));
        }
    } else {
        steps->AppendCallback(this, [this, word, positions, numCoins] { AnimateBonusWord(word, numCoins, positions); });
        if (imageCopy != nullptr) {
            auto slide = tween::DOLocalMove(*imageCopy->transform(), Vector3(imagePlace.x - 150, imagePlace.y, 0), 0.3f);
            slide->SetEase(tween::Ease::OutCubic);
            steps->Append(slide);
            steps->Join(DoTween::DoFade(imageCopy, 0, 0.3f));
        }
        steps->AppendInterval(0.2f);
        // Passes 0 coins because AnimateBonusWord has already handed them all out.
        steps->AppendCallback(this, [this, context, word, positions] { SendLetters(context, word, positions, 0); });
    }
    if (imageCopy != nullptr) {
        DoTween::AppendDestroy(steps, imageCopy->gameObject());
    }

    auto restore = DoTween::Sequence(this, kHideWordFrame);
    // The duration is read only after the last step is appended, so the cleanup waits for the full
    // sequence. It shares its id with the hide below, and killing that id stops both.
    restore->AppendInterval(steps->Duration());
    restore->AppendCallback(this, [this] {
        DestroyLetters();
        RestoreStrip();
    });
    ShowWord("");
    if (m_Squiggles) {
        m_Squiggles->SetActive(true);
    }
    // Lets the hide 0.55 s later pass its check, unless a new word has been started by then.
    m_PlayerWord.clear();
    auto hide = DoTween::Sequence(this, kHideWordFrame);
    hide->AppendInterval(0.55f);
    hide->AppendCallback(this, [this] { HideWordFrame(); });
    return static_cast<float>(LetterCount(word)) * 0.1f + 0.7f;
}

// Played tiles take precedence over a collection point. With neither, no letters fly, and the
// coins passed here do not either.
void WordFrame::SendLetters(const LevelContext& context, const std::string& word, const CharacterPlaces& positions,
                            int numCoins) {
    if (!context.playedTiles.empty()) {
        MoveLettersToGridPositions(context, positions, numCoins);
    } else if (context.lettersTarget) {
        MoveLettersToSinglePoint(word, positions, context, numCoins);
    }
}

ui::Text* WordFrame::WhiteLetterCopy(const ui::Text& source, const std::string& letter, const char* name) {
    ui::Text* copy = UICopies::Label(source, LetterParent(), name);
    copy->SetText(letter);
    // The word text these copies are often made from is transparent, so the colour is set
    // explicitly to make them visible.
    copy->SetColor(engine::Color::white());
    return copy;
}

// Played tile i takes its letter from character i of the word. Each tile still owed an animation
// gets one flying letter, then every completed word sends its own numCoins coins to the counter.
void WordFrame::MoveLettersToGridPositions(const LevelContext& context, const CharacterPlaces& positions,
                                           int numCoins) {
    const std::vector<std::string> letters = SplitLetters(MadeWord(context));
    // A tile beyond the word starts from the first character that shows its letter.
    const auto startOf = [&](std::size_t i, const GridTile& tile) {
        if (i < positions.size()) {
            return positions[i].position;
        }
        const std::string own = engine::text::ToLower(std::string(1, tile.TargetChar));
        for (std::size_t j = 0; j < letters.size() && j < positions.size(); ++j) {
            if (engine::text::ToLower(letters[j]) == own) {
                return positions[j].position;
            }
        }
        return positions.empty() ? Vector2::zero() : positions.front().position;
    };
    int animIdx = 0;
    for (std::size_t i = 0; i < context.playedTiles.size(); ++i) {
        const GridTilePtr& tile = context.playedTiles[i];
        // PendingAnimationCount says how many arrivals a tile is still owed. One is used up here,
        // before the flight, so a tile with none left is passed over.
        if (tile == nullptr || tile->PendingAnimationCount <= 0) {
            continue;
        }
        --tile->PendingAnimationCount;
        // Counts only the tiles that fly, so skipped ones leave no gap in the timing: if tiles 0
        // and 2 of three fly, they get indices 0 and 1 and take 0.4 and 0.5 s.
        const int idx = animIdx++;
        if (!m_Word) {
            PlayTileArrival(tile, idx);
            continue;
        }
        ui::Text* copy = WhiteLetterCopy(*m_Word, tile->DisplayChar(), "FlyingLetter");
        copy->rectTransform()->SetAnchoredPosition(startOf(i, *tile));
        copy->transform()->SetLocalScale(Vector3(kFlyingLetterScale, kFlyingLetterScale, kFlyingLetterScale));
        // Read after the anchored position is set, since the path needs the world position that
        // results from it.
        const Vector3 start = copy->transform()->position();
        const Vector3 landing = TileLabelPosition(*tile) + Vector3(0, 50, 0);
        auto flight = DoTween::Sequence(this, kMoveLettersToGrid);
        auto path = tween::DOPath(*copy->transform(), {Vector3(start.x, start.y + kLetterRiseHeight, 0), landing},
                                  static_cast<float>(idx) * 0.1f + 0.4f, tween::PathType::CatmullRom);
        path->SetEase(tween::Ease::OutSine);
        flight->Append(path);
        flight->AppendInterval(0.1f);
        const engine::Ref<ui::Text> copyRef(copy);
        // The tile is held weakly, so a flight does not keep it alive; PlayTileArrival ignores the
        // null that a vanished tile gives.
        flight->AppendCallback(this, [this, copyRef, weak = std::weak_ptr<GridTile>(tile), idx] {
            AudioManager::PlaySound(SFXType::ui_unselect_defaultbutton_1, 1);
            GameObjects::Destroy(copyRef.Get());
            PlayTileArrival(weak.lock(), idx);
        });
    }
    float delay = kGridCoinsDelay;
    for (const TileList& completed : context.completedWords) {
        // The delay adds up from word to word, so coins of later words wait longer. Completed
        // words of 4 and 5 tiles send their first coins at 0.85 and 1.35 s.
        delay += static_cast<float>(completed.size()) * 0.1f;
        // Two tiles at the same height mean the word runs across. A single tile has no direction
        // and counts as vertical.
        const bool horizontal = completed.size() >= 2 && completed[0] && completed[1] &&
                                TileLabelPosition(*completed[0]).y == TileLabelPosition(*completed[1]).y;
        const IconFlyType type = horizontal ? IconFlyType::Horizontal : IconFlyType::Vertical;
        // The last tile's position goes in as the offset, with no start transform. A word without
        // a last tile starts its coins at the counter itself.
        if (const GridTilePtr& last = completed.empty() ? nullptr : completed.back()) {
            FlyCoinToCurrencyWidget(delay, numCoins, nullptr, TileLabelPosition(*last), type);
        } else {
            FlyCoinToCurrencyWidget(delay, numCoins, CurrencyCounters::Target(kCoinCurrency), Vector3::zero(), type);
        }
    }
}

// The letter lands: the tile shows it even where the level has no landing effect to play.
void WordFrame::PlayTileArrival(const GridTilePtr& tile, int animIdx) {
    // Null is expected here, when the tile went away while its letter was in the air.
    if (tile == nullptr) {
        return;
    }
    tile->ActivateCharacter();
    tile->AnimateCharacterActivation(animIdx);
    if (!m_EndEffect) {
        return;
    }
    if (FrameAnimator* effect = m_EndEffect->Create(&LetterParent())) {
        effect->transform()->SetPosition(TileLabelPosition(*tile));
        effect->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        Transforms::RandomLocalRotationZ(effect, 180);
    }
}

void WordFrame::FlyCoinToCurrencyWidget(float totalDelay, int numCoins, engine::Transform* startTr,
                                        engine::Vector3 startOffset, IconFlyType flyType) {
    FlyCoins(kFlyCoins, totalDelay, kGridCoinSpacing, numCoins, startTr, startOffset, flyType);
}

// Letters fly to the target's point in step with separate arrival sequences that report each
// letter's index. Without a point nothing starts, neither coins nor arrival calls.
void WordFrame::MoveLettersToSinglePoint(const std::string& word, const CharacterPlaces& positions,
                                         const LevelContext& context, int numCoins) {
    const std::shared_ptr<LetterTarget> target = context.lettersTarget;
    engine::Transform* point = target != nullptr ? target->transform.Get() : nullptr;
    if (point == nullptr) {
        return;
    }
    const std::vector<std::string> letters = SplitLetters(word);
    const float boxScale = m_MissionWidget != nullptr ? m_MissionWidget->MissionGFXArea.scale : 1.0f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float stagger = static_cast<float>(i) * 0.1f;
        auto arrival = DoTween::Sequence(this, kMoveLettersToPoint1);
        // The arrival is timed apart from the flight and comes just after it. For the third letter
        // the stagger is 0.2, so the path takes 0.6 s and the call comes at 0.25 + 0.4 = 0.65 s.
        // Without a letter prefab the arrivals are still reported.
        arrival->AppendInterval(0.25f);
        if (m_LetterPrefab) {
            ui::Text* copy = WhiteLetterCopy(*m_LetterPrefab, letters[i], "CollectedLetter");
            if (i < positions.size()) {
                copy->rectTransform()->SetAnchoredPosition(positions[i].position);
            }
            copy->transform()->SetLocalScale(Vector3(kFlyingLetterScale, kFlyingLetterScale, kFlyingLetterScale));
            const Vector3 start = copy->transform()->position();
            auto path = tween::DOPath(*copy->transform(), {Vector3(start.x, start.y + kLetterRiseHeight, 0), point->position()},
                                      stagger + 0.4f, tween::PathType::CatmullRom);
            path->SetEase(tween::Ease::OutSine);
            DoTween::DestroyOnComplete(path, copy->gameObject());
            // Keeps the world position, so the letter does not jump when it becomes a child of the
            // point.
            copy->transform()->SetParent(point, true);
            // The shrink runs on its own: the letter may be gone before it ends, its arrival must still count.
            const engine::Ref<ui::Text> copyRef(copy);
            const float scale = point->localScale().x * boxScale;
            arrival->AppendCallback(this, [copyRef, scale, duration = stagger + 0.2f] {
                if (copyRef) {
                    tween::DOScale(*copyRef->transform(), scale, duration)->SetEase(tween::Ease::OutCubic);
                }
            });
        }
        arrival->AppendInterval(stagger + 0.2f);
        // The captured shared pointer keeps the target alive until its last arrival has been
        // reported.
        arrival->AppendCallback(this, [target, index = static_cast<int>(i)] {
            if (target->OnLetterArrived) {
                target->OnLetterArrived(index);
            }
        });
    }
    const IconFlyType type = context.playedTiles.empty() ? IconFlyType::Neutral : IconFlyType::Vertical;
    // The first coin follows the last letter: with five letters the last arrival is at 0.85 s and
    // the coin leaves at 0.95 s.
    FlyCoins(kMoveLettersToPoint2, static_cast<float>(letters.size()) * 0.1f + 0.45f, kPointCoinSpacing, numCoins, point,
             Vector3::zero(), type);
}

// Sends the letters off to the left one after another, each releasing its share of the coins as it
// starts to move. An empty word or a missing word text returns before any coin is released.
void WordFrame::AnimateBonusWord(const std::string& word, int numCoins, const CharacterPlaces& positions) {
    const std::vector<std::string> letters = SplitLetters(word);
    if (letters.empty() || !m_Word) {
        return;
    }
    const int count = static_cast<int>(letters.size());
    const float firstWidth = positions.empty() ? 0 : positions.front().width;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        // Splits the coins by a running total, so that rounding loses none. For 5 coins and 3
        // letters the shares are 1, then 10 / 3 - 1 = 2, then the remaining 2.
        const int share = i == count - 1 ? numCoins - given : numCoins * (i + 1) / count - given;
        given += share;
        ui::Text* copy = WhiteLetterCopy(*m_Word, letters[static_cast<std::size_t>(i)], "BonusLetter");
        ui::RectTransform* rect = copy->rectTransform();
        if (static_cast<std::size_t>(i) < positions.size()) {
            const Vector2 at = positions[static_cast<std::size_t>(i)].position;
            // Positions grow by the same factor as the letters, which keeps the spacing in
            // proportion, after a shift left of 6 % of the first letter's width. With x 100 and
            // width 50, the result is (100 - 3) * 1.12 = 108.64.
            rect->SetAnchoredPosition({(at.x - 0.06f * firstWidth) * kBonusLetterScale, at.y * kBonusLetterScale});
        }
        copy->transform()->SetLocalScale(Vector3(kBonusLetterScale, kBonusLetterScale, kBonusLetterScale));
        const float x = rect->anchoredPosition().x;
        auto sequence = DoTween::Sequence(this, kAnimateBonusWord);
        sequence->AppendInterval(static_cast<float>(i) * 0.1f);
        const engine::Ref<ui::Text> copyRef(copy);
        sequence->AppendCallback(this, [this, copyRef, share] {
            if (copyRef) {
                PiggyBankStep(*copyRef, share);
            }
        });
        sequence->Append(AnchorTween(*rect, false, x, x - 300, 0.25f, tween::Ease::InOutCubic));
        sequence->Join(DoTween::DoFade(copy, 0, 0.25f));
        DoTween::AppendDestroy(sequence, copy->gameObject());
    }
}

// Bonus coins go to the piggy bank, which the story flow does not have.
void WordFrame::PiggyBankStep(ui::Text& letter, int coins) {
    if (LevelEffectHooks::IsStoryFlow()) {
        return;
    }
    // Asked once per letter, even for a letter whose share is 0 coins.
    if (!LevelEffectHooks::IsLevelEnding()) {
        LevelEffectHooks::PiggyBankButtonWanted()();
    }
    ScoreManager* manager = ScoreManager::Instance();
    for (int k = 0; k < coins; ++k) {
        if (manager != nullptr) {
            // Spreads one letter's coins over 0.1 s: four coins leave at 0, 0.025, 0.05 and 0.075
            // s. The division is only reached when coins is above 0.
            const float delay = 0.1f / static_cast<float>(coins) * static_cast<float>(k);
            // The first coin of a player new to the piggy bank waits on it for the piggy-bank tutorial.
            manager->IconFly(letter.transform(), Vector3::zero(), nullptr, Vector3::zero(), delay,
                             IconFlyType::ToPiggyBank, nullptr, -1, [](ui::Image*, const ScoreManager::Finish& finish) {
                                 LevelGameplayHooks::CheckPiggyBankTutorial(finish);
                             });
        }
        // One piggy-bank animation is requested per coin, 0.5 s from now, whether or not a score
        // manager was there to fly it.
        auto animation = DoTween::Sequence(this, kAnimateBonusWord);
        animation->AppendInterval(0.5f);
        animation->AppendCallback(this, [] { LevelEffectHooks::PiggyBankAnimationWanted()(); });
    }
}

// Shakes the strip for 0.38 s and hides it after the given delay. The word text is left alone, so
// the wrong word stays readable until then.
void WordFrame::WrongWordMade(float delay) {
    if (ui::RectTransform* strip = Strip()) {
        // Pairs of target x and duration. The targets are absolute rather than steps, and the last
        // one, 0, brings the strip back to its resting x.
        constexpr std::array<std::pair<float, float>, 7> kShake = {
            {{6, 0.03f}, {-6, 0.06f}, {6, 0.06f}, {-6, 0.06f}, {6, 0.06f}, {-6, 0.06f}, {0, 0.05f}}};
        auto shake = DoTween::Sequence(strip, kWrongWordMade);
        float from = strip->anchoredPosition().x;
        for (const auto& [to, duration] : kShake) {
            shake->Append(AnchorTween(*strip, false, from, to, duration, tween::Ease::Linear));
            // AnchorTween needs an explicit start value, so each swing begins where the one before
            // it ended.
            from = to;
        }
    }
    m_PlayerWord.clear();
    auto hide = DoTween::Sequence(this, kHideWordFrame);
    hide->AppendInterval(delay);
    hide->AppendCallback(this, [this] { HideWordFrame(); });
}

void WordFrame::ShowAlreadyFoundMessage(const LevelContext& context) {
    if (m_WordMessage) {
        m_WordMessage->ShowAlreadyFoundMessage();
    }
    const std::vector<std::string> letters = SplitLetters(MadeWord(context));
    if (context.playedTiles.size() != letters.size()) {
        return;
    }
    // All tiles are checked before the first one reacts. The tiles answer only if their visible
    // characters spell the whole word in order, ignoring case; a single mismatch leaves just the
    // message.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const GridTilePtr& tile = context.playedTiles[i];
        if (tile == nullptr || engine::text::ToUpper(tile->GetVisibleCharacter()) != engine::text::ToUpper(letters[i])) {
            return;
        }
    }
    for (const GridTilePtr& tile : context.playedTiles) {
        tile->AlreadyPlayed();
    }
}

void WordFrame::HideWordFrame() {
    // Hides are delayed, so the player may have started another word meanwhile; its letters must
    // not be wiped.
    if (!m_PlayerWord.empty()) {
        return;
    }
    // The shake has to stop before the strip is restored, or its next step would move the strip
    // off centre again.
    DoTween::Kill(kWrongWordMade, true);
    RestoreStrip();
    SetWidth(0);
    // Must come before SetFrame: m_HighlightImage still points to the look that CorrectWordMade
    // made transparent, and SetFrame switches it to the normal one.
    SetAlpha(m_HighlightImage.Get(), 1);
    SetFrame(NormalLook);
    ShowWord("");
    if (m_Squiggles) {
        m_Squiggles->SetActive(false);
    }
    DestroyLetters();
}

void WordFrame::WordCanceled() {
    // Without this, HideWordFrame would take the cancelled letters for a new word and return.
    m_PlayerWord.clear();
    HideWordFrame();
}

void WordFrame::LevelEnd() {
    // Clearing now lets the hide take effect in one second, while the strip stays on show until
    // then.
    m_PlayerWord.clear();
    auto hide = DoTween::Sequence(this, kHideWordFrame);
    hide->AppendInterval(1.0f);
    hide->AppendCallback(this, [this] { HideWordFrame(); });
}

void WordFrame::ShowBadWordMessage() {
    if (m_WordMessage) {
        m_WordMessage->ShowBadWordMessage();
    }
}

// Only the two results below have a message; others are ignored without one.
void WordFrame::ShowRefusedWordMessage(WordResult result) {
    if (!m_WordMessage) {
        return;
    }
    if (result == WordResult::TooShort) {
        m_WordMessage->ShowTooShortMessage();
    } else if (result == WordResult::DoesntExist) {
        m_WordMessage->ShowNotAWordMessage();
    }
}

void WordFrame::ShowWordMessage(int combo, bool isBonusWord, bool showCombo) {
    if (m_WordMessage) {
        m_WordMessage->ShowWordMessage(combo, isBonusWord, showCombo);
    }
}

void WordFrame::ShowDisplayWord(const WordDefinition* definition) {
    // A definition without a display name shows nothing, the same rule CorrectWordMade applies
    // before its own message.
    if (definition != nullptr && !definition->DisplayName.empty() && m_SpecialCharacterWord) {
        m_SpecialCharacterWord->ShowWordMadeMessage(definition->VisibleText());
    }
}
