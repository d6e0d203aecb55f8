// The scene loader's and the widget clone's access to the media node kinds (editor armatures and
// particle systems), kept in one place.
#pragma once
#include <string>

namespace eng {
class Node;
}

namespace eng::ui {

class SceneMedia {
public:
    // Registers the descriptor file (when named) and creates the armature `name`; plays the
    // animation given by name or index when `play`. Null when the data is missing; `missing`
    // then names what was not found.
    static Node* armature(const std::string& file, const std::string& name, bool play, const std::string& playName,
                          int playIndex, int loop, std::string& missing);
    // A particle system from its plist, or with an inline duration when no file is named
    // (hasDuration). positionType 0 free, 1 relative, 2 grouped. Null when the plist is missing.
    static Node* particles(const std::string& file, bool hasDuration, float duration, int positionType, bool autoRemove);

    // A fresh copy of an armature (by name) or particle system (from its file), without node
    // properties; null when source is neither.
    static Node* copyOf(Node* source);
};

}  // namespace eng::ui
