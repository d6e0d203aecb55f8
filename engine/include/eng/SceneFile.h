// Loader of scene files: the layer's own JSON under the names the code uses (".csb"):
//   {"format": "eng.scene/1", "root": <node>, "timeline": <timeline>?}
// Node kinds: node, sprite, widget, panel, button, checkbox, text, textAtlas, imageView,
// loadingBar, scrollView, armature, particles; keys and defaults as the format fixes them
// (JSON comments and trailing commas are allowed).
//
// - loadNode builds a fresh tree per call (root autoreleased); loadTimeline a fresh timeline (an
//   empty one, fps 60 without clips, when the file has no "timeline" section). Both are null when
//   the file is missing, unreadable or invalid, with a log line naming the file; lastError() keeps
//   the reason.
// - A node naming a missing image, plist, font or armature is still created, without it (a log
//   line names the file), so tag paths stay valid: an armature or particle system whose data is
//   missing becomes a plain node with the same properties.
// - Decision: an unknown kind, a key of the wrong JSON type or a missing "kind" makes the whole
//   file invalid; unknown keys are ignored.
#pragma once
#include <string>

namespace eng {

class Node;
class Timeline;

class SceneFile {
public:
    static Node* loadNode(const std::string& file);
    static Timeline* loadTimeline(const std::string& file);
    static const std::string& lastError();
};

}  // namespace eng
