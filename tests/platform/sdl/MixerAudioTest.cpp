/*
 * Runs the SDL_mixer audio backend against the game's real sound files. Each test opens its own
 * backend, loads clips, and starts voices whose ids it then uses to ask about them or stop them.
 * The tests cover loading, looping, stopping, pausing and the resampled copies made for other
 * pitches. Playback runs in real time, so two of them sleep until a short sound must be over.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/MixerClip.h"

namespace holdout {
namespace {

// The mixer on SDL's dummy sound driver: real decoding and channels, no speaker needed.
struct MixerFixture : ::testing::Test {
    std::unique_ptr<MixerAudioBackend> mixer;
    void SetUp() override {
        std::string error;
        mixer = MixerAudioBackend::Open(error);
        // A fatal failure here keeps the test body from running, so the tests can use the mixer
        // without a null check.
        ASSERT_TRUE(mixer) << error;
    }
};

using MixerAudio = MixerFixture;

TEST_F(MixerAudio, EverySoundOfTheGameLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("sounds"))) {
        std::string name = "sounds/" + entry.path().filename().string();
        auto clip = mixer->LoadClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        ++count;
    }
    // Guards against an empty or wrong folder, where the loop would pass without checking
    // anything.
    EXPECT_GE(count, 20);
    EXPECT_EQ(mixer->LoadClip("sounds/nope.wav"), nullptr);
}

// In the background every voice holds, one started meanwhile too; held, a short sound is not
// over, and it plays on when the game comes back.
TEST_F(MixerAudio, PausedVoicesHoldAndStartHeldUntilResumed) {
    auto click = mixer->LoadClip("sounds/click.wav");
    auto music = mixer->LoadClip("sounds/music_map.wav");
    ASSERT_TRUE(click && music);
    VoiceId loop = mixer->Play(music, {0.5f, 1, true, false});
    mixer->SetPaused(true);
    VoiceId shot = mixer->Play(click, {1, 1, false, false});
    // Clip length in milliseconds plus 200 to spare, long enough for the click to end if it were
    // not held.
    SDL_Delay(static_cast<Uint32>(click->length() * 1000) + 200);
    mixer->Advance(0.2);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_TRUE(mixer->IsPlaying(shot)) << "held, not over";
    // With -1, SDL_mixer returns the number of paused channels: the music and the click that was
    // started during the pause.
    EXPECT_EQ(Mix_Paused(-1), 2);
    mixer->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    mixer->Stop(shot);
}

TEST_F(MixerAudio, VoicesPlayLoopStopAndPitchResamples) {
    auto click = mixer->LoadClip("sounds/click.wav");
    auto music = mixer->LoadClip("sounds/music_map.wav");
    ASSERT_TRUE(click && music);
    EXPECT_EQ(click->name(), "click");
    VoiceId loop = mixer->Play(music, {0.5f, 1, true, false});
    VoiceId shot = mixer->Play(click, {1, 1, false, false});
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_TRUE(mixer->IsPlaying(shot));
    SDL_Delay(static_cast<Uint32>(click->length() * 1000) + 200);
    mixer->Advance(0.2);
    EXPECT_FALSE(mixer->IsPlaying(shot));
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));

    // The cast to a reference throws if the backend returned another kind of clip, which fails the
    // test.
    const auto& clip = dynamic_cast<const MixerClip&>(*click);
    Uint32 normal = clip.ChunkFor(1)->alen;
    // Playing faster means fewer samples, so double pitch halves the byte count and 0.95 lengthens
    // it. The margin of 8 bytes leaves room for rounding to whole samples.
    EXPECT_NEAR(double(clip.ChunkFor(2)->alen), normal / 2.0, 8);
    EXPECT_NEAR(double(clip.ChunkFor(0.95f)->alen), normal / 0.95, 8);
    // Compares the pointers, not the contents: 0.95 and 0.951 both round to 95 hundredths and so
    // share one chunk.
    EXPECT_EQ(clip.ChunkFor(0.95f), clip.ChunkFor(0.951f));  // made once per hundredth
}

}  // namespace
}  // namespace holdout
