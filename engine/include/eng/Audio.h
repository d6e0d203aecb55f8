// The audio engine stand-in: one background track and any number of effects, all recorded
// instead of played, so tests can read what the game asked for.
//
// Decisions of the layer:
// - Effect ids are fresh for every play (1, 2, ...), also for files that do not exist: sound files
//   are never looked up. Ids keep counting across shutdown and only restart with a full reset.
// - playMusic replaces the current track (playing or paused). pauseMusic/resumeMusic with nothing
//   playing are harmless; resumeMusic restores a paused track. stopMusic clears the track.
// - Effects stay "playing" until stopped (there are no sound lengths). Unknown ids are ignored.
// - The record of effects is bounded: at 4096 stored, stopped ones are dropped, and if more than
//   2048 remain, the oldest one-shots (then the oldest of all) are forgotten down to 2048. A
//   forgotten effect counts as unknown. Lookups by id are binary searches over the play order.
// - Volumes start at 1 and are only recorded. shutdown() stops everything, counts itself and
//   resets the state (not the id counter); later calls still work.
// - Every call except the queries appends one line to the record, e.g.
//   "playEffect music/ef_ui_button.mp3 loop=0 id=3". A full reset clears the record.
// Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "eng/TextList.h"

namespace eng {

struct AudioRecord {
    enum class State { Stopped, Playing, Paused };
    struct Effect {
        unsigned id = 0;
        std::string path;
        bool loop = false;
        State state = State::Stopped;
    };

    std::string musicPath;                  // current track ("" when none)
    bool musicLoop = false;
    State musicState = State::Stopped;
    std::vector<Effect> effects;            // in play order (increasing ids); bounded, see above
    TextList preloadedMusic;                // the preloads' paths and the record's lines are kept
    TextList preloadedEffects;              // end to end: a boot's hundreds of preloads allocate
                                            // only as the lists grow
    float musicVolume = 1;
    float effectsVolume = 1;
    int shutdowns = 0;
    TextList lines;                         // one per call

    const Effect* effect(unsigned id) const;   // null for an unknown id
    int countLines(const std::string& prefix) const;
};

class Audio {
public:
    static Audio* shared();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic(bool release = false);
    bool isMusicPlaying() const { return m_rec.musicState == AudioRecord::State::Playing; }

    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    bool isEffectPlaying(unsigned id) const;

    void setMusicVolume(float v);
    void setEffectsVolume(float v);
    float getMusicVolume() const { return m_rec.musicVolume; }
    float getEffectsVolume() const { return m_rec.effectsVolume; }

    void shutdown();

    const AudioRecord& record() const { return m_rec; }
    void clearRecord();   // everything back to the start, ids restart at 1

private:
    Audio() = default;
    AudioRecord::Effect* find(unsigned id);
    void pruneEffects();
    void line(std::string_view text);
    void idLine(const char* verb, unsigned id);
    static void appendNumber(std::string& out, unsigned v);

    AudioRecord m_rec;
    std::string m_lineBuf;   // the line being built
    unsigned m_nextId = 1;
};

}  // namespace eng
