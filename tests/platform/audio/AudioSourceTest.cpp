/*
 * Drives audio sources against a backend that plays nothing but keeps a record of what it was
 * asked to play. A source passes its clip, volume, pitch, loop and mute to the audio system, and
 * the tests read the result from the backend's list of plays and its count of voices still
 * sounding. Stepping the engine lets the voices run out. The last test runs without an audio
 * system, to show that sources and templates cope with that.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/templates/Pool.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

struct AudioFixture : testing::EngineFixture {
    NullAudioBackend* device = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> click, music;
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = std::make_unique<NullAudioBackend>(1.0f);
        // Kept before the backend is moved into the audio system, which owns it from then on. The
        // pointer is good for as long as the engine keeps that system.
        device = backend.get();
        AudioSystem& audio = engine.AddSystem<AudioSystem>(std::move(backend));
        click = audio.LoadClip("sounds/Clickbtn_sound.wav");
        music = audio.LoadClip("sounds/SoundLevel.ogg");
        source = &scene->CreateObject("SoundManager").AddComponent<AudioSource>();
    }
    // Counts plays from 0 in the order they were started; at() throws if there were fewer.
    VoiceSettings Heard(std::size_t i) const { return device->played().at(i).settings; }
};

using Audio = AudioFixture;

TEST_F(Audio, ClipsAreNamedAfterTheirFileAndLoadedOnce) {
    EXPECT_EQ(click->name(), "Clickbtn_sound");
    // Comparing pointers shows that the clip is shared and not loaded a second time.
    EXPECT_EQ(AudioSystem::Current()->LoadClip("sounds/Clickbtn_sound.wav"), click);
    Log::SetEchoToStderr(false);
    EXPECT_EQ(AudioSystem::Current()->LoadClip("../secret.wav"), nullptr);
    EXPECT_EQ(AudioSystem::Current()->LoadClip("/etc/passwd"), nullptr);
    Log::SetEchoToStderr(true);
}

TEST_F(Audio, PlayRecordsClipAndSettingsAndRestartsTheMainClip) {
    source->SetClip(click);
    source->SetPitch(1.05f);
    source->SetVolume(0.5f);
    source->Play();
    // Both plays are recorded, yet one voice is left: playing the main clip again replaces the
    // voice that was sounding.
    source->Play();
    ASSERT_EQ(device->played().size(), 2u);
    EXPECT_EQ(device->played()[1].clip, "Clickbtn_sound");
    EXPECT_EQ(Heard(1), (VoiceSettings{0.5f, 1.05f, false, false}));
    EXPECT_EQ(device->playingCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, VoiceEndsAfterItsLengthAtItsPitchUnlessItLoops) {
    source->SetClip(click);
    source->SetPitch(2);
    source->Play();
    Time::SetTimeScale(0);  // sound runs on real time
    // At pitch 2 a clip of 1 s lasts 0.5 s, so it still sounds at 0.4 s and has ended at 0.6 s.
    RunFor(0.4);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(music);
    source->SetPitch(1);
    source->SetLoop(true);
    source->Play();
    RunFor(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Heard(1).loop);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsPlayOverTheClipAndFollowVolumeAndMute) {
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    EXPECT_EQ(device->playingCount(), 3u);
    // A one-shot's own scale multiplies the source's volume: 0.8 times 0.5 gives 0.4, and without
    // a scale it stays 0.8.
    EXPECT_FLOAT_EQ(Heard(1).volume, 0.4f);
    EXPECT_FLOAT_EQ(Heard(2).volume, 0.8f);

    source->SetVolume(0.2f);  // the services hub turns the sources down after an advertisement
    source->SetMute(true);
    // Settings takes a voice number that starts at 1, unlike Heard, which starts at 0. Voice 1 is
    // the main clip at 0.2, and voice 2 is the one-shot that keeps its scale: 0.2 times 0.5 is
    // 0.1.
    EXPECT_TRUE(device->Settings(1)->mute);
    EXPECT_FLOAT_EQ(device->Settings(1)->volume, 0.2f);
    EXPECT_FLOAT_EQ(device->Settings(2)->volume, 0.1f);
    EXPECT_TRUE(source->isPlaying());  // muted, yet playing

    // Stop ends the one-shots as well as the main clip.
    source->Stop();
    EXPECT_EQ(device->playingCount(), 0u);
}

TEST_F(Audio, NewClipOrSwitchingOffSilencesTheSource) {
    source->SetClip(music);
    source->Play();
    source->SetClip(click);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->playingCount(), 0u);
    source->Play();
    source->PlayOneShot(music);
    source->gameObject().SetActive(false);
    EXPECT_EQ(device->playingCount(), 0u);

    Log::SetEchoToStderr(false);
    // Refused because the object is off. The play after the object is back on is refused too,
    // since by then the component itself is disabled.
    source->Play();
    source->SetEnabled(false);
    source->gameObject().SetActive(true);
    source->Play();
    Log::SetEchoToStderr(true);
    // The three are the music, the click and the one-shot started above.
    EXPECT_EQ(device->played().size(), 3u);  // the two plays of a disabled source were refused
}

TEST_F(Audio, ValuesAreClampedToWhatADeviceCanDo) {
    // Volume ends at 1 and a negative pitch at 0.
    source->SetVolume(4);
    source->SetPitch(-1);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(source->pitch(), 0);
}

TEST_F(Audio, TemplateSourceLoadsItsClipAndRefusesABadOne) {
    testing::TempFolder folder;
    Pool& pool = engine.AddSystem<Pool>();
    std::string good = folder.Write("Enemy.json",
                                    R"({"components": [{"type": "AudioSource", "clip": "sounds/goal.wav", "volume": 0.7}]})");
    // The path climbs out of the asset folder. It is refused while the template loads, before
    // anything is spawned, and the error names the component's field.
    std::string bad = folder.Write("Bad.json", R"({"components": [{"type": "AudioSource", "clip": "../../goal.wav"}]})");
    Log::SetEchoToStderr(false);
    ASSERT_TRUE(pool.templates().LoadFile(good).empty());
    std::vector<DataError> errors = pool.templates().LoadFile(bad);
    Log::SetEchoToStderr(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "components[0].clip");

    AudioSource* goal = pool.Spawn("Enemy", {})->GetComponent<AudioSource>();
    EXPECT_EQ(goal->clip()->name(), "goal");
    EXPECT_FLOAT_EQ(goal->volume(), 0.7f);
    goal->Play();
    EXPECT_EQ(device->played().back().clip, "goal");
}

TEST(AudioWithoutSystem, SourcesStaySilentAndTemplatesSayWhy) {
    Log::SetEchoToStderr(false);
    // Made by hand and not through the fixture, which would have added an audio system.
    Engine engine;
    engine.scenes().Register({"Test", 0, {}});
    engine.scenes().LoadSceneNow("Test");
    AudioSource& source = engine.scenes().activeScene()->CreateObject("S").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    testing::TempFolder folder;
    Pool& pool = engine.AddSystem<Pool>();
    // The clip's path is a plain one, so the single error comes from the missing system and not
    // from the name.
    std::vector<DataError> errors =
        pool.templates().LoadFile(folder.Write("E.json", R"({"components": [{"type": "AudioSource", "clip": "a.wav"}]})"));
    Log::SetEchoToStderr(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].problem, "there is no audio system to load it");
}

}  // namespace
}  // namespace holdout
