// The catalogue of every file the screens and games read (res/catalogue.txt) and its check of a
// runtime tree. One entry a line; "#" starts a comment:
//
//     file PATH [RANGES]                      the file exists
//     image PATH [RANGES] WxH                 a PNG or JPEG; its size is checked only when written
//     image PATH [RANGES] =WxH                with "=" (a size the code reads: tiling, frame maths)
//     particle PATH [RANGES] SECONDS          a particle file whose duration is SECONDS (-1 endless)
//     armature NAME [RANGES] ANIM... BONE...  "ani/NAME.ExportJson" holding the armature NAME with
//                                             exactly these animations, in this order
//     dragonbones STEM [RANGES] ANIM...       "STEM_ske.json" (armature named after the file) and
//                                             "STEM_tex.json"; the animations in this order
//
// RANGES are "first..last", one per "%d" / "%02d" slot of PATH (PathPattern.h). An animation is
// NAME/SPEC, then optionally {event:frame,...} (its frame events, all of them) and @first..last
// (the animation repeated for each value, which a slot in NAME takes). NAME "*" is any name. SPEC:
//     loop | loop:F       loops (F frames)        F        plays once, F frames
//     once                plays once, any length  Ts       plays once, T seconds (DragonBones)
//     -                   anything
// A bone is bone:NAME or bone:NAME:DISPLAYS (exactly that many displays), also with @first..last.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace resbuild {

class Catalogue {
public:
    // Parses a catalogue (named `name` in errors: "<name>:<line>: <message>"); false on the first error.
    bool parse(const std::string& text, const std::string& name, std::string& error);

    // Checks the tree at `root`: each fault is one line "<path>: <what is wrong>". The number of
    // files the entries name.
    size_t check(const std::string& root, std::vector<std::string>& faults) const;

    size_t entries() const { return m_entries.size(); }

private:
    struct Anim {
        std::string name = "*";
        enum Play { ANY, LOOP, ONCE } play = ANY;
        int frames = -1;       // -1: any length
        double seconds = -1;   // DragonBones lengths; -1: any
        bool checkEvents = false;
        std::vector<std::pair<std::string, int>> events;
    };
    struct Bone {
        std::string name;
        int displays = -1;
    };
    struct Entry {
        enum Kind { FILE, IMAGE, PARTICLE, ARMATURE, DRAGONBONES } kind = FILE;
        std::string path;   // the file (for armatures the name, for DragonBones the stem)
        int width = 0, height = 0;
        bool sizeRead = false;
        double duration = 0;
        std::vector<Anim> anims;
        std::vector<Bone> bones;
    };

    static bool parseAnim(const std::string& token, std::vector<Anim>& out, std::string& error);
    static bool parseBone(const std::string& token, std::vector<Bone>& out, std::string& error);
    static void checkImage(const std::string& root, const Entry& e, std::vector<std::string>& faults);
    static void checkParticle(const std::string& root, const Entry& e, std::vector<std::string>& faults);
    static void checkArmature(const std::string& root, const Entry& e, std::vector<std::string>& faults);
    static void checkDragonBones(const std::string& root, const Entry& e, std::vector<std::string>& faults);

    std::vector<Entry> m_entries;   // one per file, ranges expanded
};

}  // namespace resbuild
