/*
 * Reads armature descriptors from JSON and registers the armatures by name. addFile resolves the
 * path, takes the parse from ParsedFiles or makes it with parse, and enters each armature whose
 * name is new; Armature::create later fetches one through find. The armatures are shared and
 * constant, so the store, the kept parse and live armatures can hold the same object. A reset
 * clears the store but not the kept parses.
 */
#include "eng/arm/DataStore.h"

#include <algorithm>

#include "../AnimJson.h"
#include "../ParsedFiles.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "eng/Reset.h"

namespace eng {
namespace arm {

namespace {

void resetStore(ResetLevel) { DataStore::shared()->clear(); }

// Returns false so that a caller can set the message and leave in one statement; error may be
// null.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

}  // namespace

DataStore* DataStore::shared() {
    // A static local is set up once, so the reset hook is added once too, at first use.
    static DataStore* s = [] {
        addResetHook(&resetStore);
        return new DataStore();
    }();
    return s;
}

// All or nothing: the armatures are gathered in result and moved to out at the very end, so a
// failure leaves out as it was.
bool DataStore::parse(const std::string& text, std::vector<ArmatureData>& out, std::string* error) {
    rapidjson::Document doc;
    if (!AnimJson::parse(text, doc, error)) return false;
    if (!AnimJson::hasFormat(doc, "eng.armature/1")) return fail(error, "not an eng.armature/1 descriptor");
    auto arms = doc.FindMember("armatures");
    if (arms == doc.MemberEnd() || !arms->value.IsArray()) return fail(error, "no \"armatures\" array");
    std::vector<ArmatureData> result;
    for (const auto& a : arms->value.GetArray()) {
        if (!a.IsObject()) return fail(error, "an armature is not an object");
        ArmatureData d;
        d.name = AnimJson::str(a, "name");
        if (d.name.empty()) return fail(error, "an armature has no name");
        // The negated test refuses NaN along with zero and negative rates.
        if (!AnimJson::number(a, "fps", d.fps) || !(d.fps > 0)) return fail(error, "bad fps of " + d.name);
        auto bones = a.FindMember("bones");
        // Bones, animations and events may each be absent, but a malformed one fails the whole
        // text.
        if (bones != a.MemberEnd() && !AnimJson::readBones(bones->value, d.bones, 1, error)) return false;
        auto anims = a.FindMember("animations");
        if (anims != a.MemberEnd()) {
            if (!anims->value.IsArray()) return fail(error, "bad animations of " + d.name);
            for (const auto& an : anims->value.GetArray()) {
                if (!an.IsObject()) return fail(error, "an animation of " + d.name + " is not an object");
                AnimationData ad;
                ad.name = AnimJson::str(an, "name");
                if (!AnimJson::integer(an, "frames", ad.frames) || ad.frames < 0 ||
                    !AnimJson::boolean(an, "loop", ad.loop))
                    return fail(error, "bad animation \"" + ad.name + "\" of " + d.name);
                auto ev = an.FindMember("events");
                if (ev != an.MemberEnd()) {
                    if (!ev->value.IsArray()) return fail(error, "bad events of " + ad.name);
                    for (const auto& e : ev->value.GetArray()) {
                        if (!e.IsObject()) return fail(error, "bad event of " + ad.name);
                        FrameEventData fe;
                        if (!AnimJson::integer(e, "frame", fe.frame) || fe.frame < 0)
                            return fail(error, "bad event frame of " + ad.name);
                        fe.name = AnimJson::str(e, "name");
                        fe.bone = AnimJson::str(e, "bone");
                        ad.events.push_back(std::move(fe));
                    }
                    // Animation::advance stops at the first event beyond its position, so events
                    // must be in frame order. The stable sort keeps events of one frame in file
                    // order.
                    std::stable_sort(ad.events.begin(), ad.events.end(),
                                     [](const FrameEventData& x, const FrameEventData& y) { return x.frame < y.frame; });
                }
                d.animations.push_back(std::move(ad));
            }
        }
        result.push_back(std::move(d));
    }
    out = std::move(result);
    return true;
}

bool DataStore::addFile(const std::string& file) {
    Files* files = Files::shared();
    const std::string& path = files->resolve(file);
    if (path.empty()) {
        LogOnce::line("armature", file, "arm::DataStore: \"%s\" not found", file.c_str());
        return false;
    }
    // A file already registered here counts as success and is not read again.
    if (m_files.count(path)) return true;
    // A descriptor is parsed once per resource file; later stores (a second boot) register its
    // armatures again from that parse.
    using Parsed = std::vector<std::shared_ptr<const ArmatureData>>;
    auto& kept = ParsedFiles<Parsed>::shared();
    std::shared_ptr<const Parsed> parsed = kept.find(path);
    if (!parsed) {
        const std::shared_ptr<const std::string> text = files->text(path, false);
        std::vector<ArmatureData> arms;
        // This message stands when no text could be had, since parse does not run then.
        std::string error = "empty or unreadable";
        if (!text || !parse(*text, arms, &error)) {
            LogOnce::line("armature", file, "arm::DataStore: \"%s\" is damaged: %s", file.c_str(), error.c_str());
            return false;
        }
        auto made = std::make_shared<Parsed>();
        made->reserve(arms.size());
        for (ArmatureData& a : arms) made->push_back(std::make_shared<const ArmatureData>(std::move(a)));
        parsed = made;
        // A file that is not a resource is not kept, so it is read and parsed again after a clear.
        if (files->isResource(path)) kept.keep(path, parsed);
    }
    // Marked only after a good parse, so a file that failed is tried again at the next call.
    m_files.insert(path);
    for (const auto& a : *parsed) {
        // A name clash skips that armature alone; the others are still entered and the file counts
        // as added.
        if (m_armatures.count(a->name)) {
            log("arm::DataStore: armature \"%s\" is already registered; kept the first", a->name.c_str());
            continue;
        }
        m_armatures.emplace(a->name, a);
    }
    return true;
}

bool DataStore::has(const std::string& armature) const { return m_armatures.count(armature) != 0; }

std::shared_ptr<const ArmatureData> DataStore::find(const std::string& armature) const {
    auto it = m_armatures.find(armature);
    return it == m_armatures.end() ? nullptr : it->second;
}

// Both must go together: if the paths stayed, addFile would report success without registering
// anything. Armatures already handed out by find live on through their shared pointers.
void DataStore::clear() {
    m_files.clear();
    m_armatures.clear();
}

}  // namespace arm
}  // namespace eng
