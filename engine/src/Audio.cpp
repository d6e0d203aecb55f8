/*
 * Models audio playback as a record: calls update the state in m_rec and append a text line, and
 * no sound is produced here. Music has a single state, while each effect has an entry found by the
 * id that playEffect returned. Lines are written even when a call changes nothing, so they show
 * what was asked and the states show the outcome. Both the lines and the effects are cut back when
 * they reach their limits.
 */
#include "eng/Audio.h"

#include <algorithm>
#include <cstdio>

#include "eng/Reset.h"

namespace eng {

namespace {

// Stopped effects are kept for the record, but a long run must not grow without bound: once
// this many effects are stored, the stopped ones are dropped, and if more than kEffectKeep are
// still left, the oldest ones that do not loop (then the oldest of all) until kEffectKeep remain.
// Pruning to half the limit keeps its cost at a few moves per play.
constexpr size_t kEffectPruneAt = 4096;
constexpr size_t kEffectKeep = kEffectPruneAt / 2;
constexpr size_t kMaxLines = 100000;

void resetAudio(ResetLevel level) {
    // Milder reset levels keep the record, including its lines and effect ids.
    if (level == ResetLevel::All) Audio::shared()->clearRecord();
}

std::string fmtFloat(float v) {
    char buf[32];
    // Two decimals, so 0.5 gives "0.50"; snprintf cuts a very long value to fit the buffer.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

// Effects are stored in play order, so by increasing id.
const AudioRecord::Effect* AudioRecord::effect(unsigned id) const {
    // The binary search needs the ids sorted, so pruning must keep the order. An id that is
    // unknown or already pruned gives null.
    auto it = std::lower_bound(effects.begin(), effects.end(), id,
                               [](const Effect& e, unsigned wanted) { return e.id < wanted; });
    return it != effects.end() && it->id == id ? &*it : nullptr;
}

int AudioRecord::countLines(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](std::string_view l) {
        // A line shorter than the prefix compares as different, and an empty prefix counts every
        // line.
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

void Audio::line(std::string_view text) {
    // Drop the older half at once, so a long run pays for the trim once per 50 000 calls.
    if (m_rec.lines.size() >= kMaxLines) m_rec.lines.dropFront(kMaxLines / 2);
    m_rec.lines.push_back(text);
}

// "<verb> <id>" without a temporary string per part.
void Audio::idLine(const char* verb, unsigned id) {
    m_lineBuf.assign(verb);
    m_lineBuf += ' ';
    appendNumber(m_lineBuf, id);
    line(m_lineBuf);
}

void Audio::appendNumber(std::string& out, unsigned v) {
    char digits[16];
    int n = 0;
    // Digits come out lowest first and are then written backwards: 407 is stored as 7, 0, 4.
    // Testing at the end of the loop makes 0 produce one digit.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    while (n > 0) out += digits[--n];
}

// The cast is valid because m_rec itself is not const. Use the pointer at once, since a later
// playEffect may move or erase entries.
AudioRecord::Effect* Audio::find(unsigned id) { return const_cast<AudioRecord::Effect*>(m_rec.effect(id)); }

// With 4096 effects of which 1000 are stopped, 3096 remain and the excess is 1048. If 900 of those
// do not loop, all 900 go, leaving 2196, and the last step erases the 148 oldest looping ones to
// reach 2048.
void Audio::pruneEffects() {
    auto& v = m_rec.effects;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const AudioRecord::Effect& e) { return e.state == AudioRecord::State::Stopped; }),
            v.end());
    if (v.size() <= kEffectKeep) return;
    size_t excess = v.size() - kEffectKeep;
    // Oldest one-shots first (they would long have ended), keeping order.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&excess](const AudioRecord::Effect& e) {
                               // The counter is captured by reference because the algorithm may
                               // copy the predicate, and all copies must share one count.
                               if (excess == 0 || e.loop) return false;
                               --excess;
                               return true;
                           }),
            v.end());
    if (v.size() > kEffectKeep) v.erase(v.begin(), v.begin() + static_cast<long>(v.size() - kEffectKeep));
}

void Audio::preloadMusic(const std::string& path) {
    m_rec.preloadedMusic.push_back(path);
    m_lineBuf.assign("preloadMusic ").append(path);
    line(m_lineBuf);
}

void Audio::playMusic(const std::string& path, bool loop) {
    m_rec.musicPath = path;
    m_rec.musicLoop = loop;
    m_rec.musicState = AudioRecord::State::Playing;
    m_lineBuf.assign("playMusic ").append(path).append(loop ? " loop=1" : " loop=0");
    line(m_lineBuf);
}

void Audio::pauseMusic() {
    // Only playing music can be paused, so a stopped track cannot become resumable through this
    // call.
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
    // Pruning comes before the push, so the new effect cannot be dropped by its own call.
    if (m_rec.effects.size() >= kEffectPruneAt) pruneEffects();
    m_rec.effects.push_back(AudioRecord::Effect{id, path, loop, AudioRecord::State::Playing});
    m_lineBuf.assign("playEffect ");
    m_lineBuf += path;
    m_lineBuf += loop ? " loop=1 id=" : " loop=0 id=";
    appendNumber(m_lineBuf, id);
    line(m_lineBuf);
    return id;
}

void Audio::stopEffect(unsigned id) {
    // An unknown or pruned id changes no state, but the call is still logged.
    if (AudioRecord::Effect* e = find(id)) e->state = AudioRecord::State::Stopped;
    idLine("stopEffect", id);
}

void Audio::pauseEffect(unsigned id) {
    AudioRecord::Effect* e = find(id);
    if (e && e->state == AudioRecord::State::Playing) e->state = AudioRecord::State::Paused;
    idLine("pauseEffect", id);
}

void Audio::resumeEffect(unsigned id) {
    AudioRecord::Effect* e = find(id);
    // A stopped effect stays stopped; only a paused one starts playing again.
    if (e && e->state == AudioRecord::State::Paused) e->state = AudioRecord::State::Playing;
    idLine("resumeEffect", id);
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

// Also resumes effects that were paused one by one through pauseEffect, as the record does not
// tell the two kinds of pause apart.
void Audio::resumeAllEffects() {
    for (AudioRecord::Effect& e : m_rec.effects)
        if (e.state == AudioRecord::State::Paused) e.state = AudioRecord::State::Playing;
    line("resumeAllEffects");
}

void Audio::preloadEffect(const std::string& path) {
    m_rec.preloadedEffects.push_back(path);
    m_lineBuf.assign("preloadEffect ").append(path);
    line(m_lineBuf);
}

bool Audio::isEffectPlaying(unsigned id) const {
    const AudioRecord::Effect* e = m_rec.effect(id);
    return e && e->state == AudioRecord::State::Playing;
}

void Audio::setMusicVolume(float v) {
    // Stored as given, without clamping; only the log line is rounded, so 0.333 is kept but logged
    // as 0.33.
    m_rec.musicVolume = v;
    line("setMusicVolume " + fmtFloat(v));
}

void Audio::setEffectsVolume(float v) {
    m_rec.effectsVolume = v;
    line("setEffectsVolume " + fmtFloat(v));
}

// Stops everything and restores the default volumes, but keeps the lines, the effect entries and
// the id counter, so older ids can still be looked up.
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
    // Ids start again at 1, so an id kept from before the reset may later match a different
    // effect.
    m_nextId = 1;
}

}  // namespace eng
