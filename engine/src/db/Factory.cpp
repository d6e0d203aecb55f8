/*
 * Loads skeleton and atlas descriptors, registers them by name and builds displays from the
 * registered armatures. An immediate load resolves the path, reuses or parses the data and
 * registers it. A deferred load only resolves the path and joins a queue, which is run, in order
 * of request, by the next call that loads at once or consults a registry. Skeletons stay in order
 * of registration, atlases are sorted by name, and in both the first entry under a name wins.
 */
#include "eng/db/Factory.h"

#include <algorithm>

#include "../AnimJson.h"
#include "../ParsedFiles.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "eng/Reset.h"
#include "eng/db/Display.h"

namespace eng {
namespace db {

namespace {

// The level is ignored, so a reset of whatever depth empties the registries. Data held by
// ParsedFiles is not touched here.
void resetFactory(ResetLevel) { Factory::shared()->clear(); }

// Returns false so that a failed check can store its message and leave in one statement. A null
// error just drops the message.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

// Cuts at the first dot of the base name, not the last: "ui/hero.skel.json" gives "hero".
std::string stemOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    size_t dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// The first atlas whose name is not before `name` in the sorted list.
template <class Atlases>
auto atlasSlot(Atlases& atlases, const std::string& name) {
    return std::lower_bound(atlases.begin(), atlases.end(), name,
                            [](const auto& entry, const std::string& n) { return entry.first < n; });
}

}  // namespace

Factory* Factory::shared() {
    // The initializer of the local static runs once, so the reset hook is registered once,
    // together with the first use.
    static Factory* s = [] {
        addResetHook(&resetFactory);
        return new Factory();
    }();
    return s;
}

// Everything is gathered in a local value and moved to out only at the end, so a descriptor that
// fails halfway leaves out unchanged.
bool Factory::parseSkeleton(const std::string& text, SkeletonData& out, float scale, std::string* error) {
    rapidjson::Document doc;
    if (!AnimJson::parse(text, doc, error)) return false;
    if (!AnimJson::hasFormat(doc, "eng.dbskeleton/1")) return fail(error, "not an eng.dbskeleton/1 descriptor");
    SkeletonData sk;
    sk.name = AnimJson::str(doc, "name");
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (!AnimJson::number(doc, "fps", sk.fps) || !(sk.fps > 0)) return fail(error, "bad fps");
    auto arms = doc.FindMember("armatures");
    if (arms == doc.MemberEnd() || !arms->value.IsArray()) return fail(error, "no \"armatures\" array");
    for (const auto& a : arms->value.GetArray()) {
        if (!a.IsObject()) return fail(error, "an armature is not an object");
        DbArmatureData d;
        d.name = AnimJson::str(a, "name");
        if (d.name.empty()) return fail(error, "an armature has no name");
        auto bones = a.FindMember("bones");
        // Bones are optional: an armature without the member is accepted with an empty list, but a
        // list that is present must be readable.
        if (bones != a.MemberEnd() && !AnimJson::readBones(bones->value, d.bones, scale, error)) return false;
        auto anims = a.FindMember("animations");
        if (anims != a.MemberEnd()) {
            if (!anims->value.IsArray()) return fail(error, "bad animations of " + d.name);
            for (const auto& an : anims->value.GetArray()) {
                if (!an.IsObject()) return fail(error, "an animation of " + d.name + " is not an object");
                DbAnimationData ad;
                ad.name = AnimJson::str(an, "name");
                // Both counts must be present. Zero is accepted, negative values are not.
                if (!AnimJson::integer(an, "frames", ad.frames) || ad.frames < 0 ||
                    !AnimJson::integer(an, "times", ad.times) || ad.times < 0)
                    return fail(error, "bad animation \"" + ad.name + "\" of " + d.name);
                d.animations.push_back(std::move(ad));
            }
        }
        // animationNames runs parallel to animations, so an index into one fits the other. It is
        // filled once the list is complete.
        d.animationNames.reserve(d.animations.size());
        for (const DbAnimationData& ad : d.animations) d.animationNames.push_back(ad.name);
        sk.armatures.push_back(std::move(d));
    }
    out = std::move(sk);
    return true;
}

bool Factory::loadSkeleton(const std::string& file, const std::string& name, float scale) {
    // Earlier queued files go first. Otherwise this load could take a name that a queued file was
    // meant to register before it.
    runWaitingLoads();
    const std::string& path = Files::shared()->resolve(file);
    if (path.empty()) {
        LogOnce::line("skeleton", file, "db::Factory: skeleton \"%s\" not found", file.c_str());
        return false;
    }
    return loadSkeletonFrom(file, path, name, scale);
}

bool Factory::loadSkeletonFrom(const std::string& file, const std::string& path, const std::string& name,
                               float scale) {
    Files* files = Files::shared();
    // Parsed once per resource file and scale; a second boot builds from the same data.
    std::string scaledKey;
    // The scale is part of the key because the bones are parsed with it. For example, 0.5 gives
    // the path followed by "@0.500000", while scale 1 uses the path itself.
    if (scale != 1) scaledKey = path + '@' + std::to_string(scale);
    const std::string& key = scale == 1 ? path : scaledKey;
    auto& kept = ParsedFiles<SkeletonData>::shared();
    std::shared_ptr<const SkeletonData> parsed = kept.find(key);
    if (!parsed) {
        const std::shared_ptr<const std::string> text = files->text(path, false);
        SkeletonData sk;
        // This text is what gets logged when there is nothing to parse; the parser replaces it
        // with its own reason.
        std::string error = "empty or unreadable";
        if (!text || !parseSkeleton(*text, sk, scale, &error)) {
            LogOnce::line("skeleton", file, "db::Factory: skeleton \"%s\" is damaged: %s", file.c_str(), error.c_str());
            return false;
        }
        parsed = std::make_shared<const SkeletonData>(std::move(sk));
        // Only resource files are kept for reuse. A file from elsewhere is read and parsed again
        // at each load.
        if (files->isResource(path)) kept.keep(key, parsed);
    }
    // The caller's name wins, then the one in the data, then the file's stem.
    std::string registered = !name.empty() ? name : !parsed->name.empty() ? parsed->name : stemOf(file);
    // A name already taken counts as success and keeps its first data. hasSkeleton also runs the
    // queue, but both ways into this method have emptied it by then, so the call does not recurse.
    if (hasSkeleton(registered)) return true;
    if (parsed->name != registered) {
        // Registered under another name: the renamed data takes the parse's place, so a later boot
        // registers it without a copy (and the file's data is held once).
        auto renamed = std::make_shared<SkeletonData>(*parsed);
        renamed->name = registered;
        parsed = renamed;
        if (files->isResource(path)) kept.keep(key, parsed);
    }
    m_skeletons.emplace_back(std::move(registered), std::move(parsed));
    return true;
}

bool Factory::loadAtlas(const std::string& file, const std::string& name, float) {
    runWaitingLoads();
    const std::string& path = Files::shared()->resolve(file);
    if (path.empty()) {
        LogOnce::line("atlas", file, "db::Factory: atlas \"%s\" not found", file.c_str());
        return false;
    }
    return loadAtlasFrom(file, path, name);
}

bool Factory::loadSkeletonLater(const std::string& file) { return defer(file, true); }

bool Factory::loadAtlasLater(const std::string& file) { return defer(file, false); }

// The path is resolved now, so a missing file is reported to the caller at once. A damaged one
// shows up only when the queue runs. The three lists are parallel and must grow together.
bool Factory::defer(const std::string& file, bool skeleton) {
    const std::string& path = Files::shared()->resolve(file);
    if (path.empty()) {
        if (skeleton)
            LogOnce::line("skeleton", file, "db::Factory: skeleton \"%s\" not found", file.c_str());
        else
            LogOnce::line("atlas", file, "db::Factory: atlas \"%s\" not found", file.c_str());
        return false;
    }
    m_waitingFiles.push_back(file);
    m_waitingPaths.push_back(path);
    m_waitingSkeleton.push_back(skeleton);
    return true;
}

void Factory::runWaitingLoads() {
    if (m_waitingSkeleton.empty()) return;
    // Taken out first: the loads below must not see the list they are run from.
    TextList files = std::move(m_waitingFiles);
    TextList paths = std::move(m_waitingPaths);
    std::vector<bool> skeleton = std::move(m_waitingSkeleton);
    // A moved-from container holds an unspecified value, so each list is cleared explicitly before
    // new requests can join it.
    m_waitingFiles.clear();
    m_waitingPaths.clear();
    m_waitingSkeleton.clear();
    std::string file, path;
    for (size_t i = 0; i < skeleton.size(); ++i) {
        file.assign(files[i]);
        path.assign(paths[i]);
        // Queued files load under their own names, skeletons at scale 1. The results are dropped,
        // so damage reaches the log but no caller.
        if (skeleton[i])
            loadSkeletonFrom(file, path, "", 1);
        else
            loadAtlasFrom(file, path, "");
    }
}

bool Factory::loadAtlasFrom(const std::string& file, const std::string& path, const std::string& name) {
    Files* files = Files::shared();
    auto& kept = ParsedFiles<AtlasData>::shared();
    std::shared_ptr<const AtlasData> parsed = kept.find(path);
    if (!parsed) {
        const std::shared_ptr<const std::string> text = files->text(path, false);
        rapidjson::Document doc;
        std::string error = "empty or unreadable";
        if (!text || !AnimJson::parse(*text, doc, &error) || !AnimJson::hasFormat(doc, "eng.dbatlas/1")) {
            // If there was text and the preset message is still in place, parsing raised no error
            // of its own, so the format check is what failed.
            if (text && error == "empty or unreadable") error = "not an eng.dbatlas/1 descriptor";
            LogOnce::line("atlas", file, "db::Factory: atlas \"%s\" is damaged: %s", file.c_str(), error.c_str());
            return false;
        }
        auto at = std::make_shared<AtlasData>();
        at->name = AnimJson::str(doc, "name", stemOf(file));
        at->image = AnimJson::str(doc, "image");
        auto sz = doc.FindMember("size");
        Vec2 v;
        // A missing or unreadable size is not an error; the atlas keeps its default size.
        if (sz != doc.MemberEnd() && AnimJson::readVec2(sz->value, v)) at->size = Size{v.x, v.y};
        parsed = at;
        if (files->isResource(path)) kept.keep(path, parsed);
    }
    // Unlike a renamed skeleton, a renamed atlas is not put back into ParsedFiles, so the kept
    // data still carries the file's own name.
    if (!name.empty() && name != parsed->name) {
        auto renamed = std::make_shared<AtlasData>(*parsed);
        renamed->name = name;
        parsed = renamed;
    }
    // Inserting at the found slot keeps the list sorted, which the binary search relies on. An
    // equal name there means the atlas is already registered, and it stays as it is.
    const auto at = atlasSlot(m_atlases, parsed->name);
    if (at == m_atlases.end() || at->first != parsed->name) m_atlases.emplace(at, parsed->name, parsed);
    return true;
}

bool Factory::hasSkeleton(const std::string& name) {
    runWaitingLoads();
    for (const auto& s : m_skeletons)
        if (s.first == name) return true;
    return false;
}

// The pointer belongs to the registry and stays good at least until clear(), since entries are
// never replaced. An unknown name gives null.
const AtlasData* Factory::atlas(const std::string& name) {
    runWaitingLoads();
    const auto it = atlasSlot(m_atlases, name);
    return it == m_atlases.end() || it->first != name ? nullptr : it->second.get();
}

// An empty data name searches all the skeletons in order of registration and takes the first
// armature that matches.
Display* Factory::buildDisplay(const std::string& armature, const std::string& data) {
    runWaitingLoads();
    for (const auto& s : m_skeletons) {
        if (!data.empty() && s.first != data) continue;
        // The armature is passed by address together with the shared pointer that owns it, so the
        // display can hold on to the data.
        for (const DbArmatureData& a : s.second->armatures)
            if (a.name == armature) return Display::create(s.second, &a);
    }
    log("db::Factory: no armature \"%s\"%s%s", armature.c_str(), data.empty() ? "" : " in ", data.c_str());
    return nullptr;
}

// The queue is dropped too; otherwise a request made before the reset would fill the registries
// again at the next lookup.
void Factory::clear() {
    m_waitingFiles.clear();
    m_waitingPaths.clear();
    m_waitingSkeleton.clear();
    m_skeletons.clear();
    m_atlases.clear();
}

}  // namespace db
}  // namespace eng
