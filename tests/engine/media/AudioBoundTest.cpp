// The audio record stays bounded when effects are never stopped: loops survive, the newest
// one-shots stay known, the oldest are forgotten, and lookups stay right across the pruning.
#include <gtest/gtest.h>

#include "eng/Audio.h"
#include "eng/host.h"

namespace {

using State = eng::AudioRecord::State;

class AudioBoundTest : public ::testing::Test {
protected:
    void TearDown() override { eng::host::resetAll(); }
    eng::Audio* a = eng::Audio::shared();
};

TEST_F(AudioBoundTest, NeverStoppedEffectsKeepTheRecordBounded) {
    const unsigned loop = a->playEffect("music/loop.mp3", true);
    unsigned first = 0, last = 0, paused = 0;
    for (int i = 0; i < 20000; ++i) {
        last = a->playEffect("music/x.mp3");
        if (i == 0) first = last;
        if (i == 19990) {
            paused = last;
            a->pauseEffect(paused);
        }
        ASSERT_LE(a->record().effects.size(), 4096u);
    }
    EXPECT_TRUE(a->isEffectPlaying(loop));
    EXPECT_TRUE(a->isEffectPlaying(last));
    EXPECT_EQ(a->record().effect(paused)->state, State::Paused);
    EXPECT_EQ(a->record().effect(first), nullptr);   // forgotten: counts as unknown
    a->stopEffect(first);                             // harmless
    for (size_t i = 1; i < a->record().effects.size(); ++i)
        ASSERT_LT(a->record().effects[i - 1].id, a->record().effects[i].id);
    for (unsigned id = last - 100; id <= last; ++id) ASSERT_NE(a->record().effect(id), nullptr) << id;
    EXPECT_EQ(a->record().lines.back(), "stopEffect " + std::to_string(first));
}

}  // namespace
