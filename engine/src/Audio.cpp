#include "eng/Audio.h"

#include <algorithm>
#include <cstdio>

#include "eng/Reset.h"

namespace eng {

namespace {

// Stopped effects are kept for the record, but a long run must not grow without bound: once
// this many effects are stored, the stopped ones are dropped.
constexpr size_t kEffectPruneAt = 4096;
constexpr size_t kMaxLines = 100000;

void resetAudio(ResetLevel level) {
    if (level == ResetLevel::All) Audio::shared()->clearRecord();
}

std::string fmtFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

const AudioRecord::Effect* AudioRecord::effect(unsigned id) const {
    for (const Effect& e : effects)
        if (e.id == id) return &e;
    return nullptr;
}

int AudioRecord::countLines(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.compare(0, prefix.size(), prefix) == 0;
    }));
}

Audio* Audio::shared() {
    static Audio* s = [] {
        addResetHook(&resetAudio);
        return new Audio();
    }();
    return s;
}

void Audio::line(const std::string& text) {
    // Drop the older half at once, so a long run pays for the trim once per 50 000 calls.
    if (m_rec.lines.size() >= kMaxLines)
        m_rec.lines.erase(m_rec.lines.begin(), m_rec.lines.begin() + static_cast<long>(kMaxLines / 2));
    m_rec.lines.push_back(text);
}

AudioRecord::Effect* Audio::find(unsigned id) {
    for (AudioRecord::Effect& e : m_rec.effects)
        if (e.id == id) return &e;
    return nullptr;
}

void Audio::preloadMusic(const std::string& path) {
    m_rec.preloadedMusic.push_back(path);
    line("preloadMusic " + path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    m_rec.musicPath = path;
    m_rec.musicLoop = loop;
    m_rec.musicState = AudioRecord::State::Playing;
    line("playMusic " + path + " loop=" + (loop ? "1" : "0"));
}

void Audio::pauseMusic() {
    if (m_rec.musicState == AudioRecord::State::Playing) m_rec.musicState = AudioRecord::State::Paused;
    line("pauseMusic");
}

void Audio::resumeMusic() {
    if (m_rec.musicState == AudioRecord::State::Paused) m_rec.musicState = AudioRecord::State::Playing;
    line("resumeMusic");
}

void Audio::stopMusic(bool release) {
    m_rec.musicState = AudioRecord::State::Stopped;
    m_rec.musicPath.clear();
    m_rec.musicLoop = false;
    line(std::string("stopMusic release=") + (release ? "1" : "0"));
}

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned id = m_nextId++;
    if (m_rec.effects.size() >= kEffectPruneAt) {
        m_rec.effects.erase(std::remove_if(m_rec.effects.begin(), m_rec.effects.end(),
                                           [](const AudioRecord::Effect& e) {
                                               return e.state == AudioRecord::State::Stopped;
                                           }),
                            m_rec.effects.end());
    }
    m_rec.effects.push_back(AudioRecord::Effect{id, path, loop, AudioRecord::State::Playing});
    line("playEffect " + path + " loop=" + (loop ? "1" : "0") + " id=" + std::to_string(id));
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (AudioRecord::Effect* e = find(id)) e->state = AudioRecord::State::Stopped;
    line("stopEffect " + std::to_string(id));
}

void Audio::pauseEffect(unsigned id) {
    AudioRecord::Effect* e = find(id);
    if (e && e->state == AudioRecord::State::Playing) e->state = AudioRecord::State::Paused;
    line("pauseEffect " + std::to_string(id));
}

void Audio::resumeEffect(unsigned id) {
    AudioRecord::Effect* e = find(id);
    if (e && e->state == AudioRecord::State::Paused) e->state = AudioRecord::State::Playing;
    line("resumeEffect " + std::to_string(id));
}

void Audio::stopAllEffects() {
    for (AudioRecord::Effect& e : m_rec.effects) e.state = AudioRecord::State::Stopped;
    line("stopAllEffects");
}

void Audio::pauseAllEffects() {
    for (AudioRecord::Effect& e : m_rec.effects)
        if (e.state == AudioRecord::State::Playing) e.state = AudioRecord::State::Paused;
    line("pauseAllEffects");
}

void Audio::resumeAllEffects() {
    for (AudioRecord::Effect& e : m_rec.effects)
        if (e.state == AudioRecord::State::Paused) e.state = AudioRecord::State::Playing;
    line("resumeAllEffects");
}

void Audio::preloadEffect(const std::string& path) {
    m_rec.preloadedEffects.push_back(path);
    line("preloadEffect " + path);
}

bool Audio::isEffectPlaying(unsigned id) const {
    const AudioRecord::Effect* e = m_rec.effect(id);
    return e && e->state == AudioRecord::State::Playing;
}

void Audio::setMusicVolume(float v) {
    m_rec.musicVolume = v;
    line("setMusicVolume " + fmtFloat(v));
}

void Audio::setEffectsVolume(float v) {
    m_rec.effectsVolume = v;
    line("setEffectsVolume " + fmtFloat(v));
}

void Audio::shutdown() {
    m_rec.musicState = AudioRecord::State::Stopped;
    m_rec.musicPath.clear();
    m_rec.musicLoop = false;
    for (AudioRecord::Effect& e : m_rec.effects) e.state = AudioRecord::State::Stopped;
    m_rec.preloadedMusic.clear();
    m_rec.preloadedEffects.clear();
    m_rec.musicVolume = 1;
    m_rec.effectsVolume = 1;
    ++m_rec.shutdowns;
    line("shutdown");
}

void Audio::clearRecord() {
    m_rec = AudioRecord{};
    m_nextId = 1;
}

}  // namespace eng
