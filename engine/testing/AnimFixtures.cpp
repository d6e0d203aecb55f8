/*
 * Builds bone, clip and armature structs for tests and turns them into JSON text for two formats,
 * the armature one and the DragonBones one. The small builders fill plain data, the Json functions
 * serialise it by string concatenation, and the write functions pass the text to writeFile. Both
 * formats share bonesJson, so a change to how a bone is written shows in both.
 */
#include "testing/AnimFixtures.h"

#include <cstdio>

#include "testing/ImageFiles.h"

namespace eng::testing {

namespace {

// Escapes the double quote and the backslash, so a"b becomes "a\"b". Other characters pass through
// unchanged, so names must hold no control characters if the result is to be valid JSON.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string num(double v) {
    char buf[64];
    // Nine significant digits are enough to read a float back exactly: 0.1f is written as
    // 0.100000001, while 40 stays 40.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string vec(const Vec2& v) { return "[" + num(v.x) + ", " + num(v.y) + "]"; }

// Writes the bones in list order. Parent, displays and colliders are left out when empty, so a
// bare bone has just name, pos, rotation and scale. No bones at all gives "[ ]".
std::string bonesJson(const std::vector<BoneData>& bones) {
    std::string s = "[";
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        // The comma goes before each element but the first, so none trails at the end; the other
        // loops here do the same.
        s += i ? ",\n    { " : "\n    { ";
        s += "\"name\": " + quote(b.name);
        if (!b.parent.empty()) s += ", \"parent\": " + quote(b.parent);
        s += ", \"pos\": " + vec(b.pos) + ", \"rotation\": " + num(b.rotation) + ", \"scale\": " + vec(b.scale);
        if (!b.displays.empty()) {
            s += ", \"displays\": [";
            for (size_t k = 0; k < b.displays.size(); ++k) {
                const Rect& r = b.displays[k];
                // One side must be a std::string: adding the two literals directly would be adding
                // pointers.
                s += (k ? ", " : "") + std::string("{ \"box\": [") + num(r.origin.x) + ", " + num(r.origin.y) + ", " +
                     num(r.size.width) + ", " + num(r.size.height) + "] }";
            }
            // The display index is written together with the boxes, so the -1 set by bone()
            // doesn't reach the file while the list is empty.
            s += "], \"display\": " + std::to_string(b.display);
        }
        // One list of points for each polygon: a triangle (0,0), (10,0), (0,10) becomes [[[0, 0],
        // [10, 0], [0, 10]]].
        if (!b.colliders.empty()) {
            s += ", \"colliders\": [";
            for (size_t k = 0; k < b.colliders.size(); ++k) {
                s += k ? ", [" : "[";
                for (size_t j = 0; j < b.colliders[k].size(); ++j) s += (j ? ", " : "") + vec(b.colliders[k][j]);
                s += "]";
            }
            s += "]";
        }
        s += " }";
    }
    return s + " ]";
}

}  // namespace

BoneData bone(const std::string& name, const std::string& parent, Vec2 pos, float rotation, Vec2 scale) {
    BoneData b;
    b.name = name;
    b.parent = parent;
    b.pos = pos;
    b.rotation = rotation;
    b.scale = scale;
    b.display = -1;
    return b;
}

// Takes the bone by value and returns it, so calls can be nested around bone(). The boxes replace
// earlier ones, and display isn't checked against their number.
BoneData withDisplays(BoneData b, const std::vector<Rect>& boxes, int display) {
    b.displays = boxes;
    b.display = display;
    return b;
}

BoneData withCollider(BoneData b, const std::vector<Vec2>& polygon) {
    // Appends, unlike withDisplays: two calls give the bone two polygons.
    b.colliders.push_back(polygon);
    return b;
}

arm::ArmatureData armature(const std::string& name, double fps) {
    arm::ArmatureData a;
    a.name = name;
    a.fps = fps;
    return a;
}

arm::AnimationData clip(const std::string& name, int frames, bool loop, const std::vector<arm::FrameEventData>& events) {
    arm::AnimationData c;
    c.name = name;
    c.frames = frames;
    c.loop = loop;
    c.events = events;
    return c;
}

std::string armatureJson(const std::vector<arm::ArmatureData>& armatures) {
    std::string s = "{ \"format\": \"eng.armature/1\", \"armatures\": [";
    for (size_t i = 0; i < armatures.size(); ++i) {
        const arm::ArmatureData& a = armatures[i];
        s += i ? ",\n  { " : "\n  { ";
        s += "\"name\": " + quote(a.name) + ", \"fps\": " + num(a.fps) + ",\n    \"bones\": " + bonesJson(a.bones);
        s += ",\n    \"animations\": [";
        for (size_t k = 0; k < a.animations.size(); ++k) {
            const arm::AnimationData& c = a.animations[k];
            s += k ? ",\n      { " : "\n      { ";
            s += "\"name\": " + quote(c.name) + ", \"frames\": " + std::to_string(c.frames) +
                 ", \"loop\": " + (c.loop ? "true" : "false");
            // A clip without events has no "events" key, and an event without a bone has no "bone"
            // key. The event {12, "hit", "blade"} becomes { "frame": 12, "name": "hit", "bone":
            // "blade" }.
            if (!c.events.empty()) {
                s += ", \"events\": [";
                for (size_t j = 0; j < c.events.size(); ++j) {
                    const arm::FrameEventData& e = c.events[j];
                    s += (j ? ", " : "") + std::string("{ \"frame\": ") + std::to_string(e.frame) +
                         ", \"name\": " + quote(e.name) + (e.bone.empty() ? "" : ", \"bone\": " + quote(e.bone)) + " }";
                }
                s += "]";
            }
            s += " }";
        }
        s += " ] }";
    }
    return s + " ] }\n";
}

bool writeArmatureFile(const std::string& path, const std::vector<arm::ArmatureData>& armatures) {
    return writeFile(path, armatureJson(armatures));
}

db::DbAnimationData dbClip(const std::string& name, int frames, int times) {
    db::DbAnimationData c;
    c.name = name;
    c.frames = frames;
    c.times = times;
    return c;
}

db::DbArmatureData dbArmature(const std::string& name, const std::vector<db::DbAnimationData>& clips,
                              const std::vector<BoneData>& bones) {
    db::DbArmatureData a;
    a.name = name;
    a.animations = clips;
    a.bones = bones;
    return a;
}

db::SkeletonData dbSkeleton(const std::string& name, double fps, const std::vector<db::DbArmatureData>& armatures) {
    db::SkeletonData s;
    s.name = name;
    s.fps = fps;
    s.armatures = armatures;
    return s;
}

// Laid out like armatureJson, but fps stands once at the top for the whole skeleton instead of in
// each armature, and a clip carries a times count in place of the loop flag and events.
std::string dbSkeletonJson(const db::SkeletonData& sk) {
    std::string s = "{ \"format\": \"eng.dbskeleton/1\", \"name\": " + quote(sk.name) + ", \"fps\": " + num(sk.fps) +
                    ",\n  \"armatures\": [";
    for (size_t i = 0; i < sk.armatures.size(); ++i) {
        const db::DbArmatureData& a = sk.armatures[i];
        s += i ? ",\n  { " : "\n  { ";
        s += "\"name\": " + quote(a.name) + ",\n    \"bones\": " + bonesJson(a.bones) + ",\n    \"animations\": [";
        for (size_t k = 0; k < a.animations.size(); ++k) {
            const db::DbAnimationData& c = a.animations[k];
            s += (k ? ", " : " ") + std::string("{ \"name\": ") + quote(c.name) +
                 ", \"frames\": " + std::to_string(c.frames) + ", \"times\": " + std::to_string(c.times) + " }";
        }
        s += " ] }";
    }
    return s + " ] }\n";
}

std::string dbAtlasJson(const std::string& name, const std::string& image, Size size) {
    return "{ \"format\": \"eng.dbatlas/1\", \"name\": " + quote(name) + ", \"image\": " + quote(image) +
           ", \"size\": [" + num(size.width) + ", " + num(size.height) + "] }\n";
}

bool writeDragonBones(const std::string& stemPath, const db::SkeletonData& skeleton) {
    // The second file is tried only if the first was written, so false can leave just the
    // _ske.json or neither complete. The image name comes from the skeleton's name, not from
    // stemPath: "skill" gives "skill_tex.png". The image itself isn't created here.
    return writeFile(stemPath + "_ske.json", dbSkeletonJson(skeleton)) &&
           writeFile(stemPath + "_tex.json", dbAtlasJson(skeleton.name, skeleton.name + "_tex.png"));
}

}  // namespace eng::testing
