// The icons of a small map, kept from one redraw to the next. A redraw asks for its icons kind by
// kind in the order it shows them; the pool hands back the sprites it placed last time and adds or
// removes only the icons whose count changed, so a map whose contents keep their number creates
// and destroys nothing. Each kind has one picture and one z in the map.
//
// A redraw starts with begin(map). When the map's children are not exactly the icons the last
// redraw left there (another map node, or children added or taken away by someone else), the map
// is emptied first, as a redraw from scratch would do. The caller sets every property it uses
// (position, colour, scale, rotation) on each icon it gets, since an icon may have shown another
// thing of its kind before.
//
// Drawing order: within one kind the icons are added in the order they are asked for and removed
// from the end, so with one z per kind the map draws as one rebuilt from scratch would.
//
// Decisions of this file:
// - A picture that cannot be loaded gives no icon; it is tried again at the next redraw, once.
// - The pool holds a reference to each icon it made; icons left on a map when the pool goes stay
//   there, owned by the map.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_MapIconPool {
public:
    G_MapIconPool() = default;
    ~G_MapIconPool();
    G_MapIconPool(const G_MapIconPool&) = delete;
    G_MapIconPool& operator=(const G_MapIconPool&) = delete;

    // A kind of icon: its picture file and z; returns the kind's number.
    int addKind(const std::string& image, int z);
    void begin(eng::Node* map);
    // The next icon of a kind on the map of this redraw, or null when its picture is missing.
    eng::Sprite* next(int kind);
    // Takes away the icons of the last redraw that this one did not ask for.
    void end();

    // Sprites made so far for a kind (shown or not).
    size_t madeCount(int kind) const { return m_kinds[static_cast<size_t>(kind)].icons.size(); }

private:
    struct Kind {
        std::string image;
        int z = 0;
        std::vector<eng::Sprite*> icons;
        size_t shown = 0;     // icons[0, shown) are children of the map
        size_t used = 0;      // icons asked for in this redraw
        bool failed = false;  // the picture did not load in this redraw
    };

    std::vector<Kind> m_kinds;
    eng::Node* m_map = nullptr;   // compared only: the map of the last redraw
    size_t m_shown = 0;
};

}  // namespace Y_Arcade
