/*
 * Exercises the audio manager on a test engine host: the sound-effect pool, the music and ambience
 * tracks with their fades, the mixer volumes and the sounds of tagged buttons. The mixer and the
 * clips are registered in memory, a sound is requested by enum or name, and the tests then read
 * which pool sources or active tracks hold which clip. Time is moved by Frames, Step or Advance,
 * so a fade can be checked step by step. Repeated calls reach the same manager, so tests that run
 * many cases clear what the previous case left playing.
 */
#include "Utilities/AudioManager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/EventSystem.h"
#include "Utilities/GameObjects.h"
#include "Utilities/UIAudioEventsListener.h"

namespace {

using assets::Addressables;
using engine::AudioSource;

class AudioManagerTest : public ::testing::Test, public engine::TestHost {
protected:
    AudioManagerTest() {
        // Moves the content folder to a path of its own, so that the sounds come from the
        // registrations made in these tests.
        Addressables::SetContentFolder(DataPath() / "no-content");
        // Registered before a test first asks for the manager, with the group names and volume
        // parameters that the routing and decibel tests look up.
        Addressables::RegisterAsset("AudioMixer",
                                    std::make_shared<engine::AudioMixer>(
                                        "AudioMixer", std::vector<std::string>{"SFX", "Ambience", "Music"},
                                        std::vector<std::string>{"musicVolume", "sfxVolume", "ambienceVolume"}));
        // Gives each SFXType value from 0 to 61 a clip of one second. An effect with a higher
        // value would have no clip here until this bound is raised.
        for (int i = 0; i < 62; ++i) {
            Clip("SFX/" + std::string(engine::EnumName(static_cast<SFXType>(i))), 1.0f);
        }
    }

    // The full name, folder included, makes the asset path, while the clip is named by the part
    // after the last slash: "SFX/whistle_1" gives a clip called "whistle_1". A name without a
    // slash is kept whole, because npos + 1 wraps round to 0.
    static void Clip(const std::string& name, float length) {
        Addressables::RegisterAsset(AudioManager::ResourcePath(name),
                                    std::make_shared<engine::AudioClip>(name.substr(name.rfind('/') + 1), length));
    }

    // Goes through CreateInstance on each access. The tests count on getting the same manager
    // back, with the tracks and volumes set by earlier calls.
    static AudioManager& Manager() { return *AudioManager::CreateInstance(); }

    static float Db(const std::string& parameter) {
        // The start value is none of the levels the volume test expects, so a parameter that was
        // not written cannot match by chance.
        float value = 1.0f;
        EXPECT_TRUE(Manager().Mixer()->GetFloat(parameter, value));
        return value;
    }

    // The clips now playing on the sound-effect pool, in pool order.
    static std::vector<std::string> PoolClips() {
        std::vector<std::string> names;
        for (const auto& source : Manager().AudioSources()) {
            // Skips sources that have stopped, so an effect that has run out no longer counts. A
            // playing source is taken to have a clip.
            if (source->isPlaying()) {
                names.push_back(source->clip()->name());
            }
        }
        return names;
    }

    // Lists the clips of the active tracks in track order, whether they play or not. A track
    // without a clip keeps its place in the list, so positions still match the expected stems.
    static std::vector<std::string> ActiveClips(const TrackSwapper& swapper) {
        std::vector<std::string> names;
        for (const auto& track : swapper.Active) {
            names.push_back(track->src->clip() != nullptr ? track->src->clip()->name() : "");
        }
        return names;
    }
};

TEST_F(AudioManagerTest, SetUpMakesTenNamedPoolSourcesAndTheListeners) {
    AudioManager& manager = Manager();
    // Asserted rather than expected, because the loop below indexes ten sources.
    ASSERT_EQ(manager.AudioSources().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(manager.AudioSources()[i]->gameObject()->name(), "AudioSource_" + std::to_string(i));
    }
    EXPECT_NE(manager.gameObject()->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_NE(manager.gameObject()->GetComponent<UIAudioEventsListener>(), nullptr);
}

TEST_F(AudioManagerTest, VolumesAreSetInDecibels) {
    struct Case {
        float volume;
        float db;
    };
    // Volumes are limited to 0..1 and turned into decibels as 20 * log10(volume): 0.5 gives
    // -6.0206 and 0.1 gives -20. Zero has no finite logarithm and gets the floor of -120, and so
    // does -1, while 2 is treated as 1 and gives 0.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.0f, -120.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f},
                          Case{2.0f, 0.0f}, Case{-1.0f, -120.0f}}) {
        Manager().MusicVolume(c.volume);
        Manager().SoundFXVolume(c.volume);
        Manager().AmbienceVolume(c.volume);
        for (const char* parameter : {"musicVolume", "sfxVolume", "ambienceVolume"}) {
            EXPECT_NEAR(Db(parameter), c.db, 0.001f) << parameter << " at " << c.volume;
        }
    }
}

TEST_F(AudioManagerTest, WithoutAMixerVolumesAreIgnoredAndSoundsStillPlay) {
    // Replaces the mixer with an asset of another type under the same key. This has to happen
    // before the first Manager() call, so that the manager finds no mixer when it looks for one.
    Addressables::RegisterAsset("AudioMixer", std::make_shared<engine::AudioClip>("not a mixer", 1.0f));
    Manager().MusicVolume(0.5f);
    EXPECT_EQ(Manager().Mixer(), nullptr);
    AudioManager::PlaySound(SFXType::whistle_1);
    EXPECT_EQ(PoolClips(), std::vector<std::string>{"whistle_1"});
    // The sound plays without an output group, since there is no mixer to take one from.
    EXPECT_EQ(Manager().AudioSources()[0]->outputAudioMixerGroup(), nullptr);
}

TEST_F(AudioManagerTest, SoundEffectsGoToTheSFXGroupAndLoopsToTheirOwn) {
    AudioManager::PlaySound(SFXType::hard_impact, 0.3f);
    Clip("Ambience/wind", 5.0f);
    AudioSource* loop = AudioManager::StartLoop("Ambience/wind", 0.6f, MixerGroup::Ambience);
    AudioSource* first = Manager().AudioSources()[0].Get();
    EXPECT_EQ(first->outputAudioMixerGroup()->name(), "SFX");
    EXPECT_FALSE(first->loop());
    EXPECT_FLOAT_EQ(first->volume(), 0.3f);
    // The effect still occupies source 0, so the loop takes the next one in pool order.
    ASSERT_EQ(loop, Manager().AudioSources()[1].Get());
    EXPECT_EQ(loop->outputAudioMixerGroup()->name(), "Ambience");
    EXPECT_TRUE(loop->loop());
    // Passes the effect's length of 1 second, so its source has stopped by itself, while the loop
    // goes on.
    Advance(1.5f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
}

TEST_F(AudioManagerTest, AFullPoolDropsNewSoundsUntilItIsReset) {
    // Loops do not end by themselves, so ten of them keep the whole pool occupied.
    for (int i = 0; i < AudioManager::NUM_AUDIO_SOURCES; ++i) {
        ASSERT_NE(AudioManager::StartLoop(SFXType::train_loop_1, 1.0f), nullptr) << i;
    }
    // A full pool takes nothing away from running sounds: StartLoop returns null, PlaySound does
    // nothing, and the ten loops play on. Callers of StartLoop must therefore expect null.
    EXPECT_EQ(AudioManager::StartLoop(SFXType::train_loop_1, 1.0f), nullptr);
    AudioManager::PlaySound(SFXType::whistle_2);
    EXPECT_EQ(PoolClips(), std::vector<std::string>(10, "train_loop_1"));
    EXPECT_EQ(Manager().GetAvailableAudioSource(), nullptr);

    // The reset does more than stop the sources. It also clears the clip and the loop flag and
    // puts the volume back to 1, so nothing carries over from a source's last use.
    Manager().ResetAudio();
    EXPECT_TRUE(PoolClips().empty());
    for (const auto& source : Manager().AudioSources()) {
        EXPECT_EQ(source->clip(), nullptr);
        EXPECT_FALSE(source->loop());
        EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    }
    AudioManager::PlaySound(SFXType::whistle_2);
    EXPECT_EQ(PoolClips(), std::vector<std::string>{"whistle_2"});
}

TEST_F(AudioManagerTest, AGivenSourceThatIsGoneStartsNothing) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    // DestroyImmediate ends the object without waiting for a frame, and the Ref notices.
    engine::Object::DestroyImmediate(holder);
    // A source that was given but is gone differs from no source given: the call returns null and
    // does not fall back to the pool.
    EXPECT_EQ(AudioManager::StartLoop("SFX/whistle_1", 1.0f, MixerGroup::SFX, source), nullptr);
}

TEST_F(AudioManagerTest, MusicNamesAndMoodsChooseTheirClips) {
    struct Case {
        std::string mood;
        std::vector<std::string> clips;
    };
    // A known mood leads to one clip or to a group of stems that play together. A name without a
    // mapping, such as my_own_theme, is taken as the clip name itself.
    const std::vector<Case> cases{
        {"adventurous", {"st_slides_adventure_M"}},
        {"", {"st_slides_base_M"}},
        {"comfort", {"st_slides_comfortable_M"}},
        {"happy", {"st_slides_happy_M"}},
        {"worried", {"st_slides_worried_M"}},
        {"sad_1", {"st_slides_sad_v2_M"}},
        {"tense", {"st_slides_tense_M"}},
        {"mp_grandma_nostalgic", {"mp_grandma_nostalgic_stem_01_M", "mp_grandma_nostalgic_stem_02_M"}},
        {"mp_meadows_vacation",
         {"mp_meadows_vacation_stem_01_M", "mp_meadows_vacation_stem_02_M", "mp_meadows_vacation_stem_03_M"}},
        {"my_own_theme", {"my_own_theme"}},
    };
    for (const Case& c : cases) {
        for (const std::string& clip : c.clips) {
            Clip("Music/" + clip, 30.0f);
        }
        Manager().ChangeStoryMood(c.mood);
        // Each mood replaces the one before it. Only the active tracks are compared, because
        // replaced ones may still be fading out.
        EXPECT_EQ(ActiveClips(Manager().MusicTracks()), c.clips) << c.mood;
        // With several stems the first clip's name serves as the ID of the whole group.
        EXPECT_EQ(Manager().CurrentBackgroundMusicID(), c.clips.front());
        for (const auto& track : Manager().MusicTracks().Active) {
            EXPECT_EQ(track->src->outputAudioMixerGroup()->name(), "Music");
            EXPECT_TRUE(track->src->loop());
        }
    }
}

TEST_F(AudioManagerTest, AskingForTheMusicThatPlaysChangesNothing) {
    Clip("Music/st_slides_sad_M", 30.0f);
    // "sad_2" and "sad" both lead to st_slides_sad_M, so the second request is for music that
    // already plays, although the names differ.
    Manager().SetBackgroundMusic("sad_2", 0.5f);
    // A copy of the track pointers, so the comparison below shows that the very same tracks are
    // kept and not equal ones started anew.
    auto playing = Manager().MusicTracks().Active;
    Manager().SetBackgroundMusic("sad", 0.5f);
    EXPECT_EQ(Manager().MusicTracks().Active, playing);
    EXPECT_TRUE(Manager().MusicTracks().Fading.empty());
}

// Stems that replace a playing track start silent at its position, in step with it, and rise over the fade
// while the old track falls and then goes away.
TEST_F(AudioManagerTest, MusicCrossFadesFrameByFrame) {
    Clip("Music/st_slides_base_M", 10.0f);
    // The lengths differ and two are shorter than the time played before the switch, so each stem
    // has to wrap the old position by its own length.
    const std::vector<float> lengths{2.0f, 3.0f, 4.0f};
    for (int i = 0; i < 3; ++i) {
        Clip("Music/mp_meadows_vacation_stem_0" + std::to_string(i + 1) + "_M", lengths[i]);
    }
    Manager().SetBackgroundMusic("base", 0.5f);
    // With no earlier track to fade from, the first music is at full volume after one frame, in
    // spite of the fade time of 0.5.
    Frames(1);
    engine::Ref<AudioSource> old = Manager().MusicTracks().Active.front()->src;
    EXPECT_FLOAT_EQ(old->volume(), 1.0f);
    // 26 steps of 0.125 s move the old track on by 3.25 s.
    for (int i = 0; i < 26; ++i) {
        Step(0.125f);
    }
    const float at = old->time();

    Manager().SetBackgroundMusic("mp_meadows_vacation", 0.5f);
    const auto stems = Manager().MusicTracks().Active;
    ASSERT_EQ(stems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(stems[i]->src->volume(), 0.0f);
        // If the old track stands at 3.25 s, the stems of 2, 3 and 4 s start at 1.25, 0.25 and
        // 3.25 s.
        EXPECT_NEAR(stems[i]->src->time(), std::fmod(at, lengths[i]), 1e-4f) << i;
    }
    // The fade of 0.5 s takes four steps, so progress t is 0.25, 0.5, 0.75 and 1. The rise follows
    // 1 - (1 - t)², for example 1 - 0.75² = 0.4375, and the fall follows (1 - t)², so the two
    // volumes add up to 1.
    const std::vector<float> rising{0.4375f, 0.75f, 0.9375f, 1.0f};
    const std::vector<float> falling{0.5625f, 0.25f, 0.0625f};
    for (std::size_t frame = 0; frame < rising.size(); ++frame) {
        Step(0.125f);
        for (const auto& stem : stems) {
            EXPECT_NEAR(stem->src->volume(), rising[frame], 1e-5f) << frame;
        }
        // There are only three falling values, because the fourth step removes the old track and
        // its source can no longer be read.
        if (frame < falling.size()) {
            ASSERT_TRUE(old);
            EXPECT_NEAR(old->volume(), falling[frame], 1e-5f) << frame;
        }
    }
    EXPECT_FALSE(old);
    EXPECT_TRUE(Manager().MusicTracks().Fading.empty());
}

TEST_F(AudioManagerTest, StoppingMusicAtOnceEndsAndRemovesEveryTrack) {
    Clip("Music/st_slides_happy_M", 10.0f);
    Manager().SetBackgroundMusic("happy", 0.5f);
    engine::Ref<AudioSource> track = Manager().MusicTracks().Active.front()->src;
    // A fade time of 0 empties the active list and the ID within the call itself; the source's
    // removal is checked one frame later.
    Manager().StopCurrentMusic(0.0f);
    EXPECT_TRUE(Manager().MusicTracks().Active.empty());
    EXPECT_EQ(Manager().CurrentBackgroundMusicID(), "");
    Frames(1);
    EXPECT_FALSE(track);
}

TEST_F(AudioManagerTest, AmbienceBalancesDayAgainstNight) {
    struct Case {
        std::string name;
        std::vector<std::string> clips;
    };
    // A place with a day and a night clip gives two tracks in that order, the others give one.
    // Suffixes vary from place to place and travel_ambient uses the meadows day clip, so clip
    // names cannot be built from the place name by one pattern.
    const std::vector<Case> cases{
        {"gp_amb_meadows", {"gp_amb_meadows_day_loop", "gp_amb_meadows_night_loop"}},
        {"travel_ambient", {"gp_amb_meadows_day_loop"}},
        {"gp_amb_trainyard", {"gp_amb_trainyard_day_loop", "gp_amb_trainyard_night_loop"}},
        {"gp_amb_river_rocks", {"gp_amb_river_rocks_day", "gp_amb_river_rocks_night"}},
        {"gp_amb_shimmering_lake", {"gp_amb_shimmering_lake_day_loop", "gp_amb_shimmering_lake_night_loop"}},
        {"gp_amb_ruins", {"gp_amb_ruins_exploring"}},
        {"gp_amb_tavern", {"gp_amb_tavern_loop"}},
        {"gp_amb_ruins_collapse_end", {"gp_amb_ruins_collapse_end"}},
    };
    for (const Case& c : cases) {
        for (const std::string& clip : c.clips) {
            Clip("Ambience/" + clip, 20.0f);
        }
        // Stops the previous case without a fade, so the new ambience has nothing to cross-fade
        // with and reaches its level after one frame.
        Manager().StopAmbientSound(0.0f);
        Manager().PlayAmbientSound(c.name, 0.25f, 0.5f);
        Frames(1);
        EXPECT_EQ(ActiveClips(Manager().AmbientTracks()), c.clips) << c.name;
        // The balance is the first track's share: 0.25 gives day 0.25 and night 1 - 0.25 = 0.75. A
        // single track plays at full volume whatever the balance.
        const std::vector<float> expected = c.clips.size() == 2 ? std::vector<float>{0.25f, 0.75f}
                                                                : std::vector<float>{1.0f};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(Manager().AmbientTracks().Active[i]->src->volume(), expected[i]) << c.name;
            EXPECT_EQ(Manager().AmbientTracks().Active[i]->src->outputAudioMixerGroup()->name(), "Ambience");
        }
    }
}

TEST_F(AudioManagerTest, AskingForThePlayingAmbienceOnlyMovesTheBalance) {
    Clip("Ambience/gp_amb_meadows_day_loop", 20.0f);
    Clip("Ambience/gp_amb_meadows_night_loop", 20.0f);
    // Before any ambience has played the value is -1, which lies outside the 0..1 range of a real
    // balance.
    EXPECT_FLOAT_EQ(Manager().CurrentAmbientValueFirstTrack(), -1.0f);
    Manager().PlayAmbientSound("gp_amb_meadows", 0.25f, 0.5f);
    auto tracks = Manager().AmbientTracks().Active;
    // The same name with a new balance keeps both tracks and only shifts their volumes: day goes
    // to 0.8 and night to 0.2.
    Manager().PlayAmbientSound("gp_amb_meadows", 0.8f, 0.5f);
    Frames(1);
    EXPECT_EQ(Manager().AmbientTracks().Active, tracks);
    EXPECT_FLOAT_EQ(Manager().CurrentAmbientValueFirstTrack(), 0.8f);
    EXPECT_FLOAT_EQ(tracks[1]->src->volume(), 0.2f);
}

TEST_F(AudioManagerTest, ANewAmbienceFadesInOverTheDefaultTimeWhateverTheFadeOut) {
    Clip("Ambience/gp_amb_tavern_loop", 20.0f);
    Clip("Ambience/gp_amb_ruins_exploring", 20.0f);
    Manager().PlayAmbientSound("gp_amb_tavern", 1.0f, 0.5f);
    Frames(1);
    Manager().PlayAmbientSound("gp_amb_ruins", 1.0f, 2.0f);
    // The last argument of PlayAmbientSound sets only how long the old track fades out, here 2 s;
    // the new track gets the default time.
    EXPECT_FLOAT_EQ(Manager().AmbientTracks().Active.front()->duration, AudioManager::DefaultFadeDuration);
    EXPECT_FLOAT_EQ(Manager().AmbientTracks().Fading.front()->duration, 2.0f);
}

TEST_F(AudioManagerTest, GameSoundsPickTheirEffects) {
    auto item = std::make_shared<sdk::playfab::ItemInstance>();
    item->ItemId = "default_combos";
    struct Case {
        std::function<void()> play;
        std::vector<std::string> clips;
    };
    // 4, 5 and 7 select the word clip of their own number, while 9 ends at clip 3. A tile value of
    // 0 gives the same clip as 7, and hint values 0 and 5 both give clip 1.
    const std::vector<Case> cases{
        {[] { Manager().MakeWordSound(4, 0); }, {"gp_make_word_4"}},
        {[] { Manager().MakeWordSound(7, 0); }, {"gp_make_word_7"}},
        {[] { Manager().MakeWordSound(9, 3); }, {"gp_make_word_3"}},
        {[&] {
             // The same call as the case before, now with default_combos in the inventory, which
             // adds the combo sound. The item stays for the later cases, so their order matters: 6
             // adds combo clip 3, while 4 adds none.
             UserData::Instance().Inventory->AddItem(item);
             Manager().MakeWordSound(9, 3);
         },
         {"gp_make_word_3", "gp_activate_combo_1"}},
        {[] { Manager().MakeWordSound(5, 6); }, {"gp_make_word_5", "gp_activate_combo_3"}},
        {[] { Manager().MakeWordSound(5, 4); }, {"gp_make_word_5"}},
        {[] { AudioManager::SelectLetterTileSound(0); }, {"gp_select_lettertile_7"}},
        {[] { AudioManager::SelectLetterTileSound(1); }, {"gp_select_lettertile_1"}},
        {[] { AudioManager::SelectLetterTileSound(6); }, {"gp_select_lettertile_6"}},
        {[] { AudioManager::SelectLetterTileSound(7); }, {"gp_select_lettertile_7"}},
        {[] { AudioManager::HintUsedSound(3, 0.0f); }, {"gp_use_hint_3"}},
        {[] { AudioManager::HintUsedSound(0, 0.0f); }, {"gp_use_hint_1"}},
        {[] { AudioManager::HintUsedSound(5, 0.0f); }, {"gp_use_hint_1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Empties the pool, so that the list holds only what this case starts.
        Manager().ResetAudio();
        cases[i].play();
        EXPECT_EQ(PoolClips(), cases[i].clips) << "case " << i;
    }
}

TEST_F(AudioManagerTest, ADelayedSoundWaitsForItsTime) {
    AudioManager::HintUsedSound(2, 0.5f);
    EXPECT_TRUE(PoolClips().empty());
    // Checked at 0.4 s and again at 0.6 s, on either side of the delay of 0.5 s.
    Advance(0.4f);
    EXPECT_TRUE(PoolClips().empty());
    Advance(0.2f);
    EXPECT_EQ(PoolClips(), std::vector<std::string>{"gp_use_hint_2"});
}

TEST_F(AudioManagerTest, ALoopForADurationHoldsFullVolumeThenFadesLinearly) {
    // The fade of 0.5 s is part of the 2 s, not added to it. That leaves 1.5 s at full volume,
    // which is twelve steps of 0.125 s, and then four steps that each take off 0.25.
    AudioManager::PlaySFXLoopFor(SFXType::train_loop_1, 0.0f, 2.0f, 0.5f);
    AudioSource* source = Manager().AudioSources()[0].Get();
    ASSERT_TRUE(source->isPlaying());
    for (int i = 0; i < 12; ++i) {  // 1.5 s
        Step(0.125f);
        EXPECT_FLOAT_EQ(source->volume(), 1.0f) << i;
    }
    const std::vector<float> fading{0.75f, 0.5f, 0.25f};
    for (float expected : fading) {
        Step(0.125f);
        EXPECT_NEAR(source->volume(), expected, 1e-5f);
        EXPECT_TRUE(source->isPlaying());
    }
    Step(0.125f);
    // The fourth fade step reaches zero, and the source is then stopped and loses its clip.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(AudioManagerTest, AnEvaluatedLoopFollowsItsCurveUntilItFallsToZero) {
    std::vector<float> curve{0.5f, 1.0f, 0.25f, 0.0f};
    std::size_t next = 0;
    // Each curve value is multiplied by the volume of 0.8. The first is read within this call,
    // giving 0.5 * 0.8 = 0.4, and one more is read per frame after that.
    AudioManager::PlaySFXLoopEval(SFXType::train_loop_1, 0.0f, [&] { return curve[next++]; }, 0.8f);
    AudioSource* source = Manager().AudioSources()[0].Get();
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    Frames(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    // Further frames must not ask the curve again: a call after the final zero would push `next`
    // past the size and read beyond the vector.
    Frames(2);
    EXPECT_EQ(next, curve.size());
}

TEST_F(AudioManagerTest, TaggedButtonsPlayTheirSoundWhenSelected) {
    // Created before any selection is made, since the listener that reacts to selected buttons
    // sits on the manager's object.
    AudioManager& manager = Manager();
    auto* events = GameObjects::New<ui::EventSystem>("EventSystem");
    Frames(1);
    struct Case {
        std::string tag;
        std::vector<std::string> clips;
    };
    // A tag needs both "button" before the underscore and a known kind after it. "mybutton" shows
    // that the word may have something in front; a missing kind, another word or an unknown kind
    // stays silent.
    for (const Case& c : {Case{"button_reward", {"ui_select_rewardbutton_1"}},
                          Case{"mybutton_normal", {"ui_select_defaultbutton_1"}},
                          Case{"button", {}}, Case{"panel_reward", {}}, Case{"button_other", {}}}) {
        manager.ResetAudio();
        engine::GameObject* selected = engine::GameObject::Create("Selected");
        selected->SetTag(c.tag);
        events->SetSelectedGameObject(selected);
        Frames(1);
        EXPECT_EQ(PoolClips(), c.clips) << c.tag;
        // With the pool emptied, anything playing after the next frame could only come from the
        // unchanged selection sounding again.
        manager.ResetAudio();
        Frames(1);
        EXPECT_TRUE(PoolClips().empty()) << "the same selection plays once: " << c.tag;
    }
}

}  // namespace
