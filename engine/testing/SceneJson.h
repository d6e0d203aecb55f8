// Builder for scene-file fixtures: describes a node tree and its timeline in code and writes the
// layer's scene JSON ({"format": "eng.scene/1", "root": ..., "timeline": ...}) to a file, so tests
// need no hand-written fixture for every variant.
//
//   using eng::testing::SceneJson;
//   SceneJson s = SceneJson::screen();                        // root, panel 101, touch stop 10000, animation0/1
//   s.panel().add(SceneJson::button().tag(300).pos(100, 100).size(80, 40));
//   std::string path = s.write(dir + "/ui_test.csb");
//
// Every setter stores one key of the node; `set(key, json)` stores any other key as raw JSON text
// (e.g. set("play", R"({"index": 0})")). Keys are written in the order they were first set.
// References returned by `child()`/`panel()` stay valid until the next `add` on the same parent.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace eng::testing {

class SceneJson {
public:
    class NodeSpec {
    public:
        explicit NodeSpec(const std::string& kind);

        NodeSpec& tag(int t);
        NodeSpec& name(const std::string& n);
        NodeSpec& pos(float x, float y);
        NodeSpec& anchor(float x, float y);
        NodeSpec& size(float w, float h);
        NodeSpec& scale(float s);
        NodeSpec& scale(float sx, float sy);
        NodeSpec& rotation(float degrees);
        NodeSpec& z(int order);
        NodeSpec& visible(bool v);
        NodeSpec& opacity(int o);
        NodeSpec& color(int r, int g, int b);
        NodeSpec& touchEnabled(bool v);
        NodeSpec& enabled(bool v);
        NodeSpec& swallow(bool v);
        NodeSpec& clipping(bool v);
        NodeSpec& file(const std::string& f);
        NodeSpec& text(const std::string& t);
        NodeSpec& set(const std::string& key, const std::string& rawJson);   // replaces an earlier value

        NodeSpec& add(const NodeSpec& child);   // appended: file order = insertion order
        NodeSpec& child(size_t i) { return m_children.at(i); }
        size_t childCount() const { return m_children.size(); }

        int tagValue() const { return m_tag; }
        std::string json() const;

    private:
        int m_tag = -1;
        std::vector<std::pair<std::string, std::string>> m_props;
        std::vector<NodeSpec> m_children;
    };

    // Node descriptions of every kind the scene format knows.
    static NodeSpec node() { return NodeSpec("node"); }
    static NodeSpec sprite() { return NodeSpec("sprite"); }
    static NodeSpec widget() { return NodeSpec("widget"); }
    static NodeSpec panel(int tag) { return NodeSpec("panel").tag(tag); }
    static NodeSpec button() { return NodeSpec("button"); }
    static NodeSpec checkbox() { return NodeSpec("checkbox"); }
    static NodeSpec textNode(const std::string& s) { return NodeSpec("text").text(s); }
    static NodeSpec textAtlas() { return NodeSpec("textAtlas"); }
    static NodeSpec imageView() { return NodeSpec("imageView"); }
    static NodeSpec loadingBar() { return NodeSpec("loadingBar"); }
    static NodeSpec scrollView() { return NodeSpec("scrollView"); }
    static NodeSpec armature() { return NodeSpec("armature"); }
    static NodeSpec particles() { return NodeSpec("particles"); }

    SceneJson();                                  // root: an empty "node"; no timeline section
    explicit SceneJson(const NodeSpec& root);

    // The screen skeleton: root node 1024x576 at (0, 0); child 101, a 1024x576 panel at (512, 288);
    // child 10000, the touch stop (touch-enabled, swallowing, hidden, anchor (0, 0), z 1000); a
    // timeline at 60 fps with "animation0" 0-15 and "animation1" 16-31 unless animations is false.
    static SceneJson screen(bool animations = true, bool touchStop = true);

    NodeSpec& root() { return m_root; }
    NodeSpec& panel();   // root child with tag 101 (the screen skeleton's panel)

    SceneJson& fps(double f);
    SceneJson& animation(const std::string& name, int start, int end);
    SceneJson& event(int frame, const std::string& name);
    // keys: raw JSON values per frame, e.g. track({101}, "opacity", {{0, "0"}, {15, "255"}}).
    SceneJson& track(std::initializer_list<int> path, const std::string& prop,
                     std::initializer_list<std::pair<int, std::string>> keys);
    SceneJson& withTimeline(bool on);   // a timeline section even without animations

    std::string json() const;
    // Writes the JSON to path (parent folders are created); returns path, or "" on failure.
    std::string write(const std::string& path) const;

    static std::string quote(const std::string& s);   // JSON string literal

private:
    NodeSpec m_root;
    bool m_timeline = false;
    double m_fps = 60;
    std::vector<std::string> m_animations, m_events, m_tracks;   // JSON objects
};

}  // namespace eng::testing
