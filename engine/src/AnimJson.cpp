/*
 * Reads animation descriptors from JSON into engine structures, with checks at each step. parse
 * guarantees an object as root, the small readers fetch single members, and readBones uses them to
 * build the bone list, link parents by name and reject cycles. The member readers look up keys
 * without checking the type first, so callers must pass them a JSON object. Failures return false,
 * and parse and readBones also put a message in the error string when one is given.
 */
#include "AnimJson.h"

#include <map>

#include "eng/Json.h"

namespace eng {

namespace {

// Lets a caller report and leave in one statement; a null error pointer just drops the message.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

}  // namespace

bool AnimJson::parse(const std::string& text, rapidjson::Document& doc, std::string* error) {
    if (!Json::parse(text, doc, error)) return false;
    if (!doc.IsObject()) return fail(error, "the root is not an object");
    return true;
}

bool AnimJson::hasFormat(const rapidjson::Value& v, const char* format) {
    if (!v.IsObject()) return false;
    auto it = v.FindMember("format");
    return it != v.MemberEnd() && it->value.IsString() && std::string(it->value.GetString()) == format;
}

// Accepts exactly two numbers and leaves out untouched otherwise, so a default set beforehand
// survives a failure.
bool AnimJson::readVec2(const rapidjson::Value& v, Vec2& out) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) return false;
    out = Vec2{static_cast<float>(v[0].GetDouble()), static_cast<float>(v[1].GetDouble())};
    return true;
}

// A member of the wrong type counts as absent and yields def, unlike in the number, integer and
// boolean readers. The explicit length keeps any embedded zero characters.
std::string AnimJson::str(const rapidjson::Value& obj, const char* key, const std::string& def) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsString()) return def;
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// An absent key is a success that leaves out as it was, so callers set the default first; only a
// wrong type fails.
bool AnimJson::number(const rapidjson::Value& obj, const char* key, double& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return true;
    if (!it->value.IsNumber()) return false;
    out = it->value.GetDouble();
    return true;
}

bool AnimJson::integer(const rapidjson::Value& obj, const char* key, int& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return true;
    // A number written with a fraction, such as 1.0, is not an int for RapidJSON and is refused.
    if (!it->value.IsInt()) return false;
    out = it->value.GetInt();
    return true;
}

bool AnimJson::boolean(const rapidjson::Value& obj, const char* key, bool& out) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return true;
    if (!it->value.IsBool()) return false;
    out = it->value.GetBool();
    return true;
}

// Works in three passes: read each bone, resolve parent names, then check for cycles. The scale
// argument multiplies positions, display boxes and collider vertices, but not a bone's own scale
// or rotation.
bool AnimJson::readBones(const rapidjson::Value& arr, std::vector<BoneData>& out, float scale, std::string* error) {
    if (!arr.IsArray()) return fail(error, "\"bones\" is not an array");
    std::vector<BoneData> bones;
    std::map<std::string, int> index;
    for (const auto& b : arr.GetArray()) {
        if (!b.IsObject()) return fail(error, "a bone is not an object");
        BoneData d;
        d.name = str(b, "name");
        if (d.name.empty()) return fail(error, "a bone has no name");
        if (index.count(d.name)) return fail(error, "bone \"" + d.name + "\" is listed twice");
        d.parent = str(b, "parent");
        auto pos = b.FindMember("pos");
        if (pos != b.MemberEnd() && !readVec2(pos->value, d.pos)) return fail(error, "bad pos of " + d.name);
        d.pos = d.pos * scale;
        double rot = 0;
        if (!number(b, "rotation", rot)) return fail(error, "bad rotation of " + d.name);
        d.rotation = static_cast<float>(rot);
        auto sc = b.FindMember("scale");
        if (sc != b.MemberEnd()) {
            // A single number scales both axes equally: 2 becomes (2, 2), while [2, 3] is taken
            // per axis.
            if (sc->value.IsNumber())
                d.scale = Vec2{static_cast<float>(sc->value.GetDouble()), static_cast<float>(sc->value.GetDouble())};
            else if (!readVec2(sc->value, d.scale))
                return fail(error, "bad scale of " + d.name);
        }
        auto disp = b.FindMember("displays");
        if (disp != b.MemberEnd()) {
            if (!disp->value.IsArray()) return fail(error, "bad displays of " + d.name);
            for (const auto& dv : disp->value.GetArray()) {
                Rect box;
                if (dv.IsObject()) {
                    auto bx = dv.FindMember("box");
                    if (bx != dv.MemberEnd()) {
                        const auto& a = bx->value;
                        if (!a.IsArray() || a.Size() != 4) return fail(error, "bad display box of " + d.name);
                        float v[4];
                        for (unsigned i = 0; i < 4; ++i) {
                            if (!a[i].IsNumber()) return fail(error, "bad display box of " + d.name);
                            v[i] = static_cast<float>(a[i].GetDouble());
                        }
                        box = Rect{v[0] * scale, v[1] * scale, v[2] * scale, v[3] * scale};
                    }
                } else {
                    return fail(error, "a display of " + d.name + " is not an object");
                }
                // A display without a box still adds a default Rect, so that display indices keep
                // matching the order in the file.
                d.displays.push_back(box);
            }
        }
        d.display = 0;
        if (!integer(b, "display", d.display)) return fail(error, "bad display index of " + d.name);
        // Any index outside the list becomes -1. With two displays, 1 stays and 2 turns into -1; a
        // bone without displays gets -1 even from the default 0.
        if (d.display < 0 || d.display >= static_cast<int>(d.displays.size())) d.display = -1;
        auto col = b.FindMember("colliders");
        if (col != b.MemberEnd()) {
            if (!col->value.IsArray()) return fail(error, "bad colliders of " + d.name);
            for (const auto& poly : col->value.GetArray()) {
                if (!poly.IsArray()) return fail(error, "bad collider of " + d.name);
                std::vector<Vec2> pts;
                for (const auto& p : poly.GetArray()) {
                    Vec2 v;
                    if (!readVec2(p, v)) return fail(error, "bad collider vertex of " + d.name);
                    pts.push_back(v * scale);
                }
                d.colliders.push_back(std::move(pts));
            }
        }
        // Stored before the push, so the current size is the index this bone is about to get.
        index[d.name] = static_cast<int>(bones.size());
        bones.push_back(std::move(d));
    }
    // Parents are resolved only once all bones are known, so a child may be listed before its
    // parent.
    for (BoneData& d : bones) {
        if (d.parent.empty()) continue;
        auto it = index.find(d.parent);
        if (it == index.end()) return fail(error, "bone \"" + d.name + "\" names an unknown parent");
        d.parentIndex = it->second;
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        int p = bones[i].parentIndex;
        for (size_t steps = 0; p >= 0; ++steps) {
            // The step limit catches a loop that does not contain bone i. If C has parent A, and A
            // and B are each other's parent, the walk from C never meets C again; with three bones
            // it stops at step 4 and the error names C.
            if (steps > bones.size() || p == static_cast<int>(i))
                return fail(error, "bone \"" + bones[i].name + "\" is its own ancestor");
            p = bones[static_cast<size_t>(p)].parentIndex;
        }
    }
    // The caller's list is replaced only here, so after any failure it still has its earlier
    // content.
    out = std::move(bones);
    return true;
}

}  // namespace eng
