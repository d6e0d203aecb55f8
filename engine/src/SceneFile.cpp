/*
 * Turns a JSON scene file into a node tree or a timeline. Both loaders get the document from
 * sceneDocument(), which reuses a kept parse for resource files. buildNode() then works down the
 * tree: makeKind() picks a maker from kKinds, and applyCommon() sets the properties the kinds
 * share; buildTimeline() collects animations, events and tracks. A Ctx goes along and holds the
 * first error, and a null or false result travels back to the loader, which calls report().
 * Pictures, fonts and media that cannot be found are only logged, and the node is made without
 * them.
 */
#include "eng/SceneFile.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "eng/Files.h"
#include "eng/Json.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "eng/Node.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "eng/Timeline.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "SceneDocCache.h"
#include "ui/SceneMedia.h"

namespace eng {

namespace {

using rapidjson::Value;

// The last failure as "file: error", shared by both loaders. A load that succeeds empties it, and
// lastError() returns a reference, so a caller who needs the text beyond the next load must copy
// it.
std::string g_lastError;

// Reading context: the file being loaded and the first error met.
struct Ctx {
    // The name as the caller gave it, not the resolved path; used in messages.
    std::string file;
    // Empty means that nothing has failed so far, so an error text must never be empty.
    std::string error;
    bool failed() const { return !error.empty(); }
    // Keeps only the first message, so a general one such as "cannot create a node of kind" does
    // not hide the precise cause set deeper down. Returns false so that a reader can end with
    // "return c.fail(...)".
    bool fail(const std::string& what) {
        if (error.empty()) error = what;
        return false;
    }
};

// obj must be a JSON object, since FindMember asserts it; callers check IsObject() first. The
// result points into the document and is valid only as long as that lives.
const Value* member(const Value& obj, const char* key) {
    auto it = obj.FindMember(key);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

// The keyed readers share one contract: a missing key returns true and leaves out at the caller's
// default, while a wrong type records an error and returns false. A JSON null counts as a wrong
// type, not as missing.
bool readFloat(const Value& obj, const char* key, float& out, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsNumber()) return c.fail(std::string("\"") + key + "\" must be a number");
    out = static_cast<float>(v->GetDouble());
    return true;
}

bool readInt(const Value& obj, const char* key, int& out, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsNumber()) return c.fail(std::string("\"") + key + "\" must be a number");
    const double d = v->GetDouble();
    // Checked before the conversion so that the result fits a 32-bit int; the negated form also
    // turns away NaN.
    if (!(std::fabs(d) < 2e9)) return c.fail(std::string("\"") + key + "\" is out of range");
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    out = static_cast<int>(std::lround(d));
    return true;
}

bool readBool(const Value& obj, const char* key, bool& out, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsBool()) return c.fail(std::string("\"") + key + "\" must be true or false");
    out = v->GetBool();
    return true;
}

bool readString(const Value& obj, const char* key, std::string& out, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsString()) return c.fail(std::string("\"") + key + "\" must be a string");
    // Taken with its length, so a string holding a null character is not cut short.
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

// An array of n numbers.
bool readNumbers(const Value& v, float* out, unsigned n) {
    // The length must match exactly. When a later element is not a number the earlier slots are
    // already written, so out may be used only after a true result.
    if (!v.IsArray() || v.Size() != n) return false;
    for (unsigned i = 0; i < n; ++i) {
        if (!v[i].IsNumber()) return false;
        out[i] = static_cast<float>(v[i].GetDouble());
    }
    return true;
}

bool readArray(const Value& obj, const char* key, float* out, unsigned n, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!readNumbers(*v, out, n)) return c.fail(std::string("\"") + key + "\" must be an array of " + std::to_string(n) + " numbers");
    return true;
}

// "scale": a number or [sx, sy].
bool readScale(const Value& obj, const char* key, float& sx, float& sy, Ctx& c) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (v->IsNumber()) {
        sx = sy = static_cast<float>(v->GetDouble());
        return true;
    }
    // Read into a local pair first, so sx and sy keep their values when the second number is bad.
    float p[2];
    if (!readNumbers(*v, p, 2)) return c.fail(std::string("\"") + key + "\" must be a number or [sx, sy]");
    sx = p[0];
    sy = p[1];
    return true;
}

// Clamps to 0..255 and then rounds: -3 gives 0, 127.5 gives 128 and 300 gives 255.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v)); }

// The check is a real load through the texture cache, so a file that is present but cannot be
// loaded as a picture also counts as absent.
bool imageExists(const std::string& file) { return !file.empty() && TextureCache::shared()->add(file, false) != nullptr; }

// Once per part: a screen built again (a clone, a second visit) names it no more.
void logMissing(const Ctx& c, const char* what, const std::string& name) {
    // A picture whose path resolves is there but did not load, hence "damaged"; for other sorts of
    // file the line says "not found".
    const bool damaged = std::string(what) == "image" && !Files::shared()->fullPath(name).empty();
    // a picture shares the texture cache's line: whichever names it first, it is named once
    LogOnce::line(std::string(what) == "image" ? "Texture" : what, name,
                  "SceneFile %s: %s \"%s\" %s; node created without it", c.file.c_str(), what, name.c_str(),
                  damaged ? "is damaged: not a PNG or JPEG header" : "not found");
}

// ---------------------------------------------------------------- nodes

Node* buildNode(const Value& v, Ctx& c, int depth);

// A kind's maker: the node of the kind with its kind-specific state from its JSON v and its "file"
// (already read); it sets sizeFromImage when the node takes its size from its image. Null on an
// error (c.error set).
using KindMaker = Node* (*)(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage);

// The anchor set here is what applyCommon() falls back on when the JSON has no "anchor".
Node* makePlainNode(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    Node* n = Node::create();
    if (n) n->setAnchorPoint(Vec2{0, 0});
    return n;
}

// A picture that cannot be loaded is no error: the result is an empty sprite with sizeFromImage
// still false, so applyCommon() gives it the JSON size, or 0 by 0 without one.
Node* makeSprite(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    // Filled only when "rect" is present and valid, and read only under hasRect.
    float r[4];
    bool hasRect = member(v, "rect") != nullptr;
    if (hasRect && !readArray(v, "rect", r, 4, c)) return nullptr;
    if (!file.empty() && !imageExists(file)) logMissing(c, "image", file);
    Sprite* s = nullptr;
    if (imageExists(file)) {
        s = hasRect ? Sprite::create(file, Rect(r[0], r[1], r[2], r[3])) : Sprite::create(file);
        sizeFromImage = true;
    }
    return s ? s : Sprite::create();
}

Node* makeWidget(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    return ui::Widget::create();
}

Node* makePanel(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    return ui::Panel::create();
}

Node* makeButton(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string normal, pressed, disabled;
    float zoom = 0;
    if (!readString(v, "normal", normal, c) || !readString(v, "pressed", pressed, c) ||
        !readString(v, "disabled", disabled, c) || !readFloat(v, "zoomScale", zoom, c))
        return nullptr;
    // Names that do not load are cleared one by one, so a button with a bad "pressed" picture
    // still gets its normal one.
    for (std::string* f : {&normal, &pressed, &disabled}) {
        if (!f->empty() && !imageExists(*f)) {
            logMissing(c, "image", *f);
            f->clear();
        }
    }
    ui::Button* b = ui::Button::create(normal, pressed, disabled);
    if (b) b->setZoomScale(zoom);
    // Only the normal picture counts, and only after the clearing above: a button left with just a
    // pressed picture takes its size from the JSON.
    sizeFromImage = !normal.empty();
    return b;
}

Node* makeCheckbox(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    bool selected = false;
    if (!readBool(v, "selected", selected, c)) return nullptr;
    ui::CheckBox* cb = ui::CheckBox::create();
    if (cb) cb->setSelected(selected);
    return cb;
}

Node* makeText(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string text, font;
    float size = 20;
    // Read from "textColor", apart from the "color" key that applyCommon() sets on the node.
    float col[4] = {255, 255, 255, 255};
    if (!readString(v, "text", text, c) || !readString(v, "font", font, c) || !readFloat(v, "fontSize", size, c) ||
        !readArray(v, "textColor", col, 4, c))
        return nullptr;
    // A font name that resolves to no file is dropped, and the text is created with an empty font
    // name.
    if (!font.empty() && Files::shared()->fullPath(font).empty()) {
        logMissing(c, "font", font);
        font.clear();
    }
    ui::Text* t = ui::Text::create(text, font, size);
    if (t) t->setTextColor(Color4B{byte(col[0]), byte(col[1]), byte(col[2]), byte(col[3])});
    return t;
}

Node* makeTextAtlas(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string text, charMap, startChar = "0";
    float item[2] = {0, 0};
    if (!readString(v, "text", text, c) || !readString(v, "charMap", charMap, c) ||
        !readArray(v, "itemSize", item, 2, c) || !readString(v, "startChar", startChar, c))
        return nullptr;
    if (!charMap.empty() && !imageExists(charMap)) {
        logMissing(c, "image", charMap);
        charMap.clear();
    }
    // The item size is cut, not rounded: 12.9 becomes 12.
    return ui::TextAtlas::create(text, charMap, static_cast<int>(item[0]), static_cast<int>(item[1]), startChar);
}

Node* makeImageView(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    // Created empty when the picture does not load, so the hasTexture() test below can tell that
    // case and log it.
    ui::ImageView* iv = ui::ImageView::create(imageExists(file) ? file : "");
    if (iv && !file.empty() && !iv->hasTexture()) {
        logMissing(c, "image", file);
        iv->loadTexture(file);   // the name is kept; nothing is shown
    }
    // Read after the load attempt, so a view without a picture falls back to the JSON size.
    sizeFromImage = iv && iv->hasTexture();
    return iv;
}

// Leaves sizeFromImage false even when the picture loads, so unlike an image view a bar gets its
// size from the JSON, 0 by 0 if none is given.
Node* makeLoadingBar(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    float percent = 0;
    if (!readFloat(v, "percent", percent, c)) return nullptr;
    ui::LoadingBar* lb = ui::LoadingBar::create("", percent);
    if (lb && !file.empty() && !lb->loadTexture(file)) logMissing(c, "image", file);
    return lb;
}

Node* makeScrollView(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string dir = "vertical";
    bool bounce = false, bar = true;
    if (!readString(v, "direction", dir, c) || !readBool(v, "bounce", bounce, c) ||
        !readBool(v, "scrollBar", bar, c))
        return nullptr;
    static const std::pair<const char*, ui::ScrollDir> kDirs[] = {
        {"vertical", ui::ScrollDir::Vertical}, {"horizontal", ui::ScrollDir::Horizontal}, {"both", ui::ScrollDir::Both}};
    const auto* found = std::find_if(std::begin(kDirs), std::end(kDirs), [&dir](const auto& d) { return dir == d.first; });
    // Unlike a missing picture, an unknown word here fails the whole file. The match is exact, so
    // "Vertical" is refused.
    if (found == std::end(kDirs)) {
        c.fail("unknown scroll direction \"" + dir + "\"");
        return nullptr;
    }
    const ui::ScrollDir d = found->second;
    ui::ScrollView* sv = ui::ScrollView::create();
    if (!sv) return nullptr;
    sv->setDirection(d);
    sv->setBounceEnabled(bounce);
    sv->setScrollBarEnabled(bar);
    return sv;
}

Node* makeArmature(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string name;
    if (!readString(v, "armature", name, c)) return nullptr;
    std::string playName;
    // An index of -1 means that none was given; loop is handed on as -1 when the JSON does not set
    // it.
    int playIndex = -1, loop = -1;
    bool play = false;
    if (const Value* p = member(v, "play")) {
        if (!p->IsObject()) {
            c.fail("\"play\" must be an object");
            return nullptr;
        }
        if (!readString(*p, "name", playName, c) || !readInt(*p, "index", playIndex, c) ||
            !readInt(*p, "loop", loop, c))
            return nullptr;
        // A "play" object with neither a name nor an index of 0 or more starts nothing, even if it
        // sets "loop".
        play = !playName.empty() || playIndex >= 0;
    }
    std::string missing;
    Node* a = ui::SceneMedia::armature(file, name, play, playName, playIndex, loop, missing);
    if (!a) {
        logMissing(c, "armature", missing);
        // A plain centred node takes the armature's place, so its tag, position and children stay
        // in the tree.
        a = Node::create();
        if (a) a->setAnchorPoint(Vec2{0.5f, 0.5f});
    }
    return a;
}

Node* makeParticles(const Value& v, Ctx& c, const std::string& file, bool& sizeFromImage) {
    std::string type = "free";
    bool autoRemove = false;
    float duration = -1;
    if (!readString(v, "positionType", type, c) || !readBool(v, "autoRemove", autoRemove, c) ||
        !readFloat(v, "duration", duration, c))
        return nullptr;
    // Maps the word to 0, 1 or 2; -1 marks an unknown word, which fails the file below.
    int t = type == "free" ? 0 : type == "relative" ? 1 : type == "grouped" ? 2 : -1;
    if (t < 0) {
        c.fail("unknown particle position type \"" + type + "\"");
        return nullptr;
    }
    // Whether "duration" is present is passed separately, because an explicit -1 could not be told
    // from the default of -1 by its value.
    Node* p = ui::SceneMedia::particles(file, member(v, "duration") != nullptr, duration, t, autoRemove);
    if (!p) {
        logMissing(c, "particle file", file);
        p = Node::create();
        if (p) p->setAnchorPoint(Vec2{0.5f, 0.5f});
    }
    return p;
}

// Every kind a scene file may name, with its maker.
const std::pair<const char*, KindMaker> kKinds[] = {
    {"node", &makePlainNode},
    {"sprite", &makeSprite},
    {"widget", &makeWidget},
    {"panel", &makePanel},
    {"button", &makeButton},
    {"checkbox", &makeCheckbox},
    {"text", &makeText},
    {"textAtlas", &makeTextAtlas},
    {"imageView", &makeImageView},
    {"loadingBar", &makeLoadingBar},
    {"scrollView", &makeScrollView},
    {"armature", &makeArmature},
    {"particles", &makeParticles},
};

// The kind's node with its kind-specific state; null on an error (c.error set).
Node* makeKind(const std::string& kind, const Value& v, Ctx& c, bool& sizeFromImage) {
    // Read here for all kinds, so a "file" that is not a string fails the load even for a kind
    // that makes no use of it.
    std::string file;
    if (!readString(v, "file", file, c)) return nullptr;
    sizeFromImage = false;
    for (const auto& k : kKinds) {
        if (kind == k.first) return k.second(v, c, file, sizeFromImage);
    }
    c.fail("unknown kind \"" + kind + "\"");
    return nullptr;
}

// Reads the shared keys before it changes the node, so an error among them leaves it as the maker
// made it. Absent keys are still applied through their defaults, for example position 0, 0 and
// opacity 255, which overrides what a maker set for those properties.
bool applyCommon(Node* n, const std::string& kind, const Value& v, Ctx& c, bool sizeFromImage) {
    int tag = kNoTag, z = 0, opacity = 255;
    std::string name;
    // The anchor is the exception among the defaults: it starts from the node's own, which differs
    // between kinds.
    float pos[2] = {0, 0}, anchor[2] = {n->getAnchorPoint().x, n->getAnchorPoint().y};
    float size[2] = {0, 0};
    float sx = 1, sy = 1, rotation = 0;
    float color[3] = {255, 255, 255};
    bool visible = true, cascadeOpacity = true, cascadeColor = true;
    if (!readInt(v, "tag", tag, c) || !readString(v, "name", name, c) || !readArray(v, "pos", pos, 2, c) ||
        !readArray(v, "anchor", anchor, 2, c) || !readArray(v, "size", size, 2, c) ||
        !readScale(v, "scale", sx, sy, c) || !readFloat(v, "rotation", rotation, c) || !readInt(v, "z", z, c) ||
        !readBool(v, "visible", visible, c) || !readInt(v, "opacity", opacity, c) ||
        !readArray(v, "color", color, 3, c) || !readBool(v, "cascadeOpacity", cascadeOpacity, c) ||
        !readBool(v, "cascadeColor", cascadeColor, c))
        return false;

    n->setTag(tag);
    n->setName(name);
    n->setAnchorPoint(Vec2{anchor[0], anchor[1]});
    // Presence decides, not the value: "size": [0, 0] overrides the picture's size, while leaving
    // the key out keeps it.
    const bool hasSize = member(v, "size") != nullptr;
    // Texts size themselves from their string; an explicit size still wins.
    if (hasSize || (!sizeFromImage && kind != "text" && kind != "textAtlas" && kind != "armature"))
        n->setContentSize(Size{size[0], size[1]});
    n->setPosition(Vec2{pos[0], pos[1]});
    n->setScaleX(sx);
    n->setScaleY(sy);
    n->setRotation(rotation);
    n->setLocalZOrder(z);
    n->setVisible(visible);
    // Opacity is read as a whole number and clamped here, so 300 ends as 255 and is not an error.
    n->setOpacity(byte(static_cast<float>(opacity)));
    n->setColor(Color3B{byte(color[0]), byte(color[1]), byte(color[2])});
    n->setCascadeOpacityEnabled(cascadeOpacity);
    n->setCascadeColorEnabled(cascadeColor);

    // The type is tested, not the kind name, so any node derived from Widget is covered. Defaults
    // are the widget's present state, and an absent key therefore changes nothing.
    if (auto* w = dynamic_cast<ui::Widget*>(n)) {
        bool touch = w->isTouchEnabled(), enabled = w->isEnabled(), swallow = w->isSwallowTouches();
        if (!readBool(v, "touchEnabled", touch, c) || !readBool(v, "enabled", enabled, c) ||
            !readBool(v, "swallow", swallow, c))
            return false;
        w->setTouchEnabled(touch);
        w->setEnabled(enabled);
        w->setSwallowTouches(swallow);
    }
    if (auto* p = dynamic_cast<ui::Panel*>(n)) {
        bool clip = p->isClipping();
        if (!readBool(v, "clipping", clip, c)) return false;
        p->setClipping(clip);
    }
    if (auto* sv = dynamic_cast<ui::ScrollView*>(n)) {
        bool clip = sv->isClipping();
        // Without "innerSize" the inner container is as large as "size" says; with neither key it
        // is 0 by 0.
        float inner[2] = {size[0], size[1]};
        if (!readBool(v, "clipping", clip, c) || !readArray(v, "innerSize", inner, 2, c)) return false;
        sv->setClipping(clip);
        sv->setInnerContainerSize(Size{inner[0], inner[1]});
    }
    return true;
}

// Makes the node, applies its properties, then adds its children in file order. One bad child
// fails the whole tree, and nothing is deleted on the way out because the nodes are autoreleased.
Node* buildNode(const Value& v, Ctx& c, int depth) {
    // Bounds the recursion so that a deeply nested file cannot use up the stack. The root has
    // depth 0, so 257 levels are accepted.
    if (depth > 256) {
        c.fail("nodes nested too deeply");
        return nullptr;
    }
    if (!v.IsObject()) {
        c.fail("a node must be an object");
        return nullptr;
    }
    const Value* kindV = member(v, "kind");
    if (!kindV || !kindV->IsString()) {
        c.fail("a node has no \"kind\"");
        return nullptr;
    }
    const std::string kind(kindV->GetString(), kindV->GetStringLength());
    bool sizeFromImage = false;
    Node* n = makeKind(kind, v, c, sizeFromImage);
    if (!n) {
        // Has an effect only when the maker returned null without recording an error of its own.
        c.fail("cannot create a node of kind \"" + kind + "\"");
        return nullptr;
    }
    if (!applyCommon(n, kind, v, c, sizeFromImage)) return nullptr;

    if (const Value* kids = member(v, "children")) {
        if (!kids->IsArray()) {
            c.fail("\"children\" must be an array");
            return nullptr;
        }
        for (const Value& k : kids->GetArray()) {
            Node* child = buildNode(k, c, depth + 1);
            if (!child) return nullptr;
            n->addChild(child);   // a scroll view puts it into its inner container
        }
    }
    return n;
}

// ---------------------------------------------------------------- timeline

bool readKeyValue(const Value& v, Timeline::Prop prop, Timeline::Key& k) {
    // The property decides how many slots of k.v are filled: one for opacity, rotation and
    // visible, two for position and scale, three for colour.
    switch (prop) {
    case Timeline::Prop::Opacity:
    case Timeline::Prop::Rotation:
        if (!v.IsNumber()) return false;
        k.v[0] = static_cast<float>(v.GetDouble());
        return true;
    case Timeline::Prop::Visible:
        if (v.IsBool()) {
            k.v[0] = v.GetBool() ? 1.0f : 0.0f;
            return true;
        }
        if (!v.IsNumber()) return false;
        // Visibility is stored as exactly 1 or 0, whether it came as a bool or a number: 0.2 and
        // -3 both give 1.
        k.v[0] = v.GetDouble() != 0 ? 1.0f : 0.0f;
        return true;
    case Timeline::Prop::Pos: return readNumbers(v, k.v, 2);
    case Timeline::Prop::Scale:
        if (v.IsNumber()) {
            // A single number scales both axes: 1.5 is stored as 1.5, 1.5.
            k.v[0] = k.v[1] = static_cast<float>(v.GetDouble());
            return true;
        }
        return readNumbers(v, k.v, 2);
    case Timeline::Prop::Color: return readNumbers(v, k.v, 3);
    }
    return false;
}

// A file without a "timeline" key is valid and gives an empty timeline. Otherwise three lists are
// checked and collected, each staying empty when its key is absent, and Timeline::create() gets
// them only if all entries were good.
Timeline* buildTimeline(const Value* t, Ctx& c) {
    if (!t) return Timeline::create();
    if (!t->IsObject()) {
        c.fail("\"timeline\" must be an object");
        return nullptr;
    }
    float fps = 60;
    if (!readFloat(*t, "fps", fps, c)) return nullptr;
    // Zero fails as well as a negative rate, and the negated form would also catch NaN.
    if (!(fps > 0)) {
        c.fail("\"fps\" must be positive");
        return nullptr;
    }
    // Returns the value even when it is not an array, with the error set in c. Callers must
    // therefore test c.failed() before GetArray(), which asserts on other types.
    auto list = [&](const char* key) -> const Value* {
        const Value* v = member(*t, key);
        if (v && !v->IsArray()) c.fail(std::string("\"") + key + "\" must be an array");
        return v;
    };

    std::vector<Timeline::Animation> anims;
    if (const Value* a = list("animations")) {
        if (c.failed()) return nullptr;
        for (const Value& e : a->GetArray()) {
            if (!e.IsObject()) {
                c.fail("an animation must be an object");
                return nullptr;
            }
            Timeline::Animation an;
            if (!readString(e, "name", an.name, c) || !readInt(e, "start", an.start, c) || !readInt(e, "end", an.end, c))
                return nullptr;
            // An end equal to the start is allowed. Both keys are optional, and the check then
            // works on the defaults of Timeline::Animation.
            if (an.name.empty() || an.end < an.start) {
                c.fail("animation \"" + an.name + "\" needs a name and end >= start");
                return nullptr;
            }
            anims.push_back(std::move(an));
        }
    }
    std::vector<Timeline::FrameEvent> events;
    if (const Value* ev = list("events")) {
        if (c.failed()) return nullptr;
        for (const Value& e : ev->GetArray()) {
            if (!e.IsObject()) {
                c.fail("an event must be an object");
                return nullptr;
            }
            Timeline::FrameEvent fe;
            // Neither key is required here: an event without a name is accepted, unlike an
            // animation.
            if (!readInt(e, "frame", fe.frame, c) || !readString(e, "name", fe.name, c)) return nullptr;
            events.push_back(std::move(fe));
        }
    }
    std::vector<Timeline::Track> tracks;
    if (const Value* tr = list("tracks")) {
        if (c.failed()) return nullptr;
        for (const Value& e : tr->GetArray()) {
            if (!e.IsObject()) {
                c.fail("a track must be an object");
                return nullptr;
            }
            Timeline::Track track;
            std::string prop;
            if (!readString(e, "prop", prop, c)) return nullptr;
            static const std::pair<const char*, Timeline::Prop> kProps[] = {
                {"opacity", Timeline::Prop::Opacity}, {"visible", Timeline::Prop::Visible},
                {"pos", Timeline::Prop::Pos},         {"scale", Timeline::Prop::Scale},
                {"rotation", Timeline::Prop::Rotation}, {"color", Timeline::Prop::Color}};
            bool known = false;
            for (const auto& p : kProps) {
                if (prop == p.first) {
                    track.prop = p.second;
                    known = true;
                }
            }
            // The property must be known before the keys are read, since readKeyValue() picks the
            // expected form of a value by it.
            if (!known) {
                c.fail("unknown track property \"" + prop + "\"");
                return nullptr;
            }
            const Value* path = member(e, "path");
            const Value* keys = member(e, "keys");
            if (!path || !path->IsArray() || !keys || !keys->IsArray()) {
                c.fail("a track needs \"path\" and \"keys\" arrays");
                return nullptr;
            }
            for (const Value& p : path->GetArray()) {
                // Stricter than readInt(): 3.0 is stored as a double by the parser and is refused,
                // not rounded. An empty path passes.
                if (!p.IsInt()) {
                    c.fail("a track path holds integer tags");
                    return nullptr;
                }
                track.path.push_back(p.GetInt());
            }
            for (const Value& k : keys->GetArray()) {
                Timeline::Key key;
                // The order matters: the size is tested before k[0] and k[1] are touched, because
                // indexing past the end asserts.
                if (!k.IsArray() || k.Size() != 2 || !k[0].IsNumber() || !readKeyValue(k[1], track.prop, key)) {
                    c.fail("track key of \"" + prop + "\" must be [frame, value]");
                    return nullptr;
                }
                // A fractional frame is rounded, so 12.5 becomes 13. Keys are stored in file order
                // and are not sorted here.
                key.frame = static_cast<int>(std::lround(k[0].GetDouble()));
                track.keys.push_back(key);
            }
            tracks.push_back(std::move(track));
        }
    }
    return Timeline::create(fps, std::move(anims), std::move(events), std::move(tracks));
}

// Reads and parses the file; false with c.error set when it is missing, unreadable or not a scene.
bool readDocument(const std::string& file, const std::string& path, rapidjson::Document& doc, Ctx& c) {
    // Set before the first check, so that report() can name the file whatever goes wrong.
    c.file = file;
    if (path.empty()) return c.fail("file not found");
    const std::shared_ptr<const std::string> text = Files::shared()->text(path, false);
    if (!text) return c.fail("file is empty or unreadable");
    std::string error;
    if (!Json::parse(*text, doc, &error)) return c.fail("invalid JSON: " + error);
    // Must come before the lookup of "format", which needs an object.
    if (!doc.IsObject()) return c.fail("not a JSON object");
    const Value* format = member(doc, "format");
    // The whole string has to match, so a file marked with another version number is refused.
    if (!format || !format->IsString() || std::string(format->GetString()) != "eng.scene/1")
        return c.fail("format is not \"eng.scene/1\"");
    return true;
}

// One line per file and fault, however often a screen asks for the file again.
void report(const Ctx& c) {
    // Updated on each failure, even when the log line is held back as a repeat. It also serves as
    // the key for LogOnce, so a second, different fault in the same file is logged as well.
    g_lastError = c.file + ": " + c.error;
    LogOnce::line("scene file", g_lastError, "SceneFile: cannot load %s: %s", c.file.c_str(), c.error.c_str());
}

// The file's document: a resource file's is parsed once and kept (SceneDocCache.h).
std::shared_ptr<const rapidjson::Document> sceneDocument(const std::string& file, Ctx& c) {
    const std::string& path = Files::shared()->resolve(file);
    const bool keep = !path.empty() && Files::shared()->isResource(path);
    if (keep) {
        if (auto kept = SceneDocCache::shared().find(path)) {
            // readDocument() is skipped on this way, so the name is set here for errors met while
            // building.
            c.file = file;
            return kept;
        }
    }
    auto doc = std::make_shared<rapidjson::Document>();
    if (!readDocument(file, path, *doc, c)) return nullptr;
    // Reached only after the format check, so a file that failed is read again on the next request
    // and never kept. The document is shared by later loads, which is why it is handed out as
    // const.
    if (keep) SceneDocCache::shared().keep(path, doc);
    return doc;
}

}  // namespace

// Builds a new tree on each call, even from a kept document. The result is autoreleased, so the
// caller has to add it to a parent or retain it before the pool drains.
Node* SceneFile::loadNode(const std::string& file) {
    Ctx c;
    // Held for the whole build, because root and the values below it point into this document.
    const std::shared_ptr<const rapidjson::Document> docp = sceneDocument(file, c);
    if (!docp) {
        report(c);
        return nullptr;
    }
    const rapidjson::Document& doc = *docp;
    const Value* root = member(doc, "root");
    if (!root) {
        c.fail("no \"root\" node");
        report(c);
        return nullptr;
    }
    Node* n = buildNode(*root, c, 0);
    if (!n || c.failed()) {
        // Makes sure that report() has a text when null came back without a recorded cause.
        if (!c.failed()) c.fail("cannot build the node tree");
        report(c);
        return nullptr;   // the partial tree is autoreleased and goes with the next drain
    }
    g_lastError.clear();
    return n;
}

// Works from the same document as loadNode() but does not ask for "root". A file without
// "timeline" passes null to buildTimeline() and still gives a usable, empty result.
Timeline* SceneFile::loadTimeline(const std::string& file) {
    Ctx c;
    const std::shared_ptr<const rapidjson::Document> docp = sceneDocument(file, c);
    if (!docp) {
        report(c);
        return nullptr;
    }
    Timeline* t = buildTimeline(member(*docp, "timeline"), c);
    if (!t || c.failed()) {
        if (!c.failed()) c.fail("cannot build the timeline");
        report(c);
        return nullptr;
    }
    g_lastError.clear();
    return t;
}

const std::string& SceneFile::lastError() { return g_lastError; }

}  // namespace eng
