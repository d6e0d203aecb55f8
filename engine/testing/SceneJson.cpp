/*
 * Collects a node tree and its timeline in memory and turns them into scene JSON. Values become
 * JSON text as soon as a setter is called, so json() mostly joins stored pieces: node properties
 * as key and text pairs, timeline entries as finished objects. Children are nested NodeSpec
 * values, written by recursion. Setters return the object they were called on so calls can be
 * chained, and write() puts the result on disk.
 */
#include "testing/SceneJson.h"

#include "eng/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng::testing {

namespace {

std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string pair(double a, double b) { return "[" + num(a) + ", " + num(b) + "]"; }

}  // namespace

std::string SceneJson::quote(const std::string& s) {
    std::string out = "\"";
    // Read as unsigned so that UTF-8 bytes from 0x80 up aren't negative; as signed values they
    // would pass the test for control characters below.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The kind is set first, so it leads each object and m_props is never empty.
SceneJson::NodeSpec::NodeSpec(const std::string& kind) { set("kind", quote(kind)); }

// A repeated key keeps its first position and takes the new value. rawJson is stored unchecked, so
// a string value must already be quoted.
SceneJson::NodeSpec& SceneJson::NodeSpec::set(const std::string& key, const std::string& rawJson) {
    for (auto& p : m_props) {
        if (p.first == key) {
            p.second = rawJson;
            return *this;
        }
    }
    m_props.emplace_back(key, rawJson);
    return *this;
}

SceneJson::NodeSpec& SceneJson::NodeSpec::tag(int t) {
    // Kept as a number too, because panel() looks children up by it. set("tag", ...) changes only
    // the JSON text and leaves tagValue() as it was.
    m_tag = t;
    return set("tag", std::to_string(t));
}
SceneJson::NodeSpec& SceneJson::NodeSpec::name(const std::string& n) { return set("name", quote(n)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::pos(float x, float y) { return set("pos", pair(x, y)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::anchor(float x, float y) { return set("anchor", pair(x, y)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::size(float w, float h) { return set("size", pair(w, h)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::scale(float s) { return set("scale", num(s)); }
// Shares the key "scale" with the one-number form, so the later call of the two wins.
SceneJson::NodeSpec& SceneJson::NodeSpec::scale(float sx, float sy) { return set("scale", pair(sx, sy)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::rotation(float d) { return set("rotation", num(d)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::z(int order) { return set("z", std::to_string(order)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::visible(bool v) { return set("visible", v ? "true" : "false"); }
SceneJson::NodeSpec& SceneJson::NodeSpec::opacity(int o) { return set("opacity", std::to_string(o)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::color(int r, int g, int b) {
    return set("color", "[" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + "]");
}
SceneJson::NodeSpec& SceneJson::NodeSpec::touchEnabled(bool v) { return set("touchEnabled", v ? "true" : "false"); }
SceneJson::NodeSpec& SceneJson::NodeSpec::enabled(bool v) { return set("enabled", v ? "true" : "false"); }
SceneJson::NodeSpec& SceneJson::NodeSpec::swallow(bool v) { return set("swallow", v ? "true" : "false"); }
SceneJson::NodeSpec& SceneJson::NodeSpec::clipping(bool v) { return set("clipping", v ? "true" : "false"); }
SceneJson::NodeSpec& SceneJson::NodeSpec::file(const std::string& f) { return set("file", quote(f)); }
SceneJson::NodeSpec& SceneJson::NodeSpec::text(const std::string& t) { return set("text", quote(t)); }

SceneJson::NodeSpec& SceneJson::NodeSpec::add(const NodeSpec& child) {
    // Stores a copy: later changes to the passed spec don't reach the tree, so use child(i) to
    // change it there.
    m_children.push_back(child);
    return *this;
}

std::string SceneJson::NodeSpec::json() const {
    std::string out = "{";
    bool first = true;
    for (const auto& p : m_props) {
        if (!first) out += ", ";
        first = false;
        out += quote(p.first) + ": " + p.second;
    }
    if (!m_children.empty()) {
        // The leading comma needs no check, since "kind" has been written before it.
        out += ", \"children\": [";
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (i) out += ", ";
            out += m_children[i].json();
        }
        out += "]";
    }
    return out + "}";
}

SceneJson::SceneJson() : m_root("node") {}
SceneJson::SceneJson(const NodeSpec& root) : m_root(root) {}

SceneJson SceneJson::screen(bool animations, bool touchStop) {
    SceneJson s(node().pos(0, 0).size(1024, 576));
    s.root().add(panel(101).pos(512, 288).size(1024, 576));
    if (touchStop) {
        s.root().add(panel(10000).anchor(0, 0).pos(0, 0).size(1024, 576).touchEnabled(true).swallow(true)
                         .visible(false).z(1000));
    }
    // Keeps the timeline section in the file even when no animations are added.
    s.withTimeline(true);
    // Both ends belong to the clip, so the ranges share no frame and each spans 16.
    if (animations) s.animation("animation0", 0, 15).animation("animation1", 16, 31);
    return s;
}

// Falls back to the first child if none has tag 101. With no children at all, at() throws
// std::out_of_range.
SceneJson::NodeSpec& SceneJson::panel() {
    for (size_t i = 0; i < m_root.childCount(); ++i) {
        if (m_root.child(i).tagValue() == 101) return m_root.child(i);
    }
    return m_root.child(0);
}

SceneJson& SceneJson::fps(double f) {
    m_fps = f;
    // Giving any timeline data switches the section on, here and in animation, event and track. A
    // later withTimeline(false) hides the section but keeps the stored entries.
    m_timeline = true;
    return *this;
}

SceneJson& SceneJson::animation(const std::string& name, int start, int end) {
    m_animations.push_back("{\"name\": " + quote(name) + ", \"start\": " + std::to_string(start) +
                           ", \"end\": " + std::to_string(end) + "}");
    m_timeline = true;
    return *this;
}

SceneJson& SceneJson::event(int frame, const std::string& name) {
    m_events.push_back("{\"frame\": " + std::to_string(frame) + ", \"name\": " + quote(name) + "}");
    m_timeline = true;
    return *this;
}

// Builds one track object. {101}, "opacity", {{0, "0"}, {15, "255"}} gives "path": [101] and
// "keys": [[0, 0], [15, 255]]. Key values are inserted as they are, so text values need quote()
// first.
SceneJson& SceneJson::track(std::initializer_list<int> path, const std::string& prop,
                            std::initializer_list<std::pair<int, std::string>> keys) {
    std::string t = "{\"path\": [";
    bool first = true;
    for (int tag : path) {
        if (!first) t += ", ";
        first = false;
        t += std::to_string(tag);
    }
    t += "], \"prop\": " + quote(prop) + ", \"keys\": [";
    first = true;
    for (const auto& k : keys) {
        if (!first) t += ", ";
        first = false;
        t += "[" + std::to_string(k.first) + ", " + k.second + "]";
    }
    m_tracks.push_back(t + "]}");
    m_timeline = true;
    return *this;
}

SceneJson& SceneJson::withTimeline(bool on) {
    m_timeline = on;
    return *this;
}

std::string SceneJson::json() const {
    std::string out = "{\"format\": \"eng.scene/1\",\n \"root\": " + m_root.json();
    if (m_timeline) {
        // The entries are complete JSON objects already, so they are joined without quoting; an
        // empty list gives [].
        auto list = [](const std::vector<std::string>& v) {
            std::string s = "[";
            for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + v[i];
            return s + "]";
        };
        out += ",\n \"timeline\": {\"fps\": " + num(m_fps) + ", \"animations\": " + list(m_animations) +
               ", \"events\": " + list(m_events) + ", \"tracks\": " + list(m_tracks) + "}";
    }
    return out + "}\n";
}

std::string SceneJson::write(const std::string& path) const {
    std::error_code ec;
    std::filesystem::path p(path);
    // The error code overload doesn't throw. Its result isn't looked at, because a missing folder
    // makes the open below fail.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "";
    out << json();
    // Closed before the purge and the final test, so that the file is complete and a failed flush
    // still turns the result into "".
    out.close();
    Files::shared()->purge();   // a scene written or rewritten after the resource tree was learnt
    return out ? path : "";
}

}  // namespace eng::testing
