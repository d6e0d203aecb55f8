/*
 * Checks a resource tree against a text catalogue of what the code expects to find in it. parse()
 * turns each catalogue line into entries, one for each path its pattern expands to, and stops at
 * the first bad line; check() then goes through the entries and passes all but plain files to a
 * checker for their kind. Faults in the tree do not stop the check: they are added to one list of
 * messages. Both animation formats are first read into the same FileAnim form, so that
 * compareAnims can serve both. parse() adds to the entries already held, and a failed call keeps
 * those from the lines before the error.
 */
#include "Catalogue.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PathPattern.h"

namespace resbuild {

namespace {

// Binary mode keeps image bytes as they are. If the file cannot be opened, the output is left
// untouched, and the callers report false as a missing file.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The whole string has to be a number: "-1" and "1e3" pass, "1.5s" and an empty string do not.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// On failure the output keeps its value, so the parsers below can try this on a word and fall
// through to another form with the field's default intact.
bool parseInt(const std::string& s, int& out) {
    long v = 0;
    if (!PathPattern::parseNumber(s, v)) return false;
    out = int(v);
    return true;
}

// The values of a trailing "@first..last" of a token (one value, none, when there is none).
bool splitRepeat(std::string& token, PathPattern::Range& range, bool& repeated, std::string& error) {
    // The repeat is cut off the end first, so the rest of the parsing never sees it:
    // "walk_%d/loop@1..3" leaves "walk_%d/loop" and the range 1 to 3. The token is shortened only
    // when the range is good, which lets the error quote it.
    const size_t at = token.rfind('@');
    repeated = at != std::string::npos;
    if (!repeated) return true;
    if (!PathPattern::parseRange(token.substr(at + 1), range)) {
        error = "bad repeat '" + token.substr(at) + "' (@first..last)";
        return false;
    }
    token.resize(at);
    return true;
}

// Appends the item once, or once for each value of the range with its name's slot filled.
template <class Item>
void repeatInto(const Item& item, bool repeated, const PathPattern::Range& range, std::vector<Item>& out) {
    if (!repeated) {
        out.push_back(item);
        return;
    }
    // Both ends are included, and the copies go in by rising value. The order matters for
    // animations, which are later compared by position.
    for (long v = range.first; v <= range.last; ++v) {
        Item copy = item;
        copy.name = PathPattern::fillFirst(item.name, v);
        out.push_back(copy);
    }
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Comments and trailing commas are accepted, but the root must be an object. The values belong to
// the document, so it must outlive any pointer that member or armatureNamed returns into it.
bool parseJson(const std::string& text, rapidjson::Document& doc) {
    doc.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    return !doc.HasParseError() && doc.IsObject();
}

// A value that is not an object gives null just as a missing key does, so lookups need no type
// check first.
const rapidjson::Value* member(const rapidjson::Value& obj, const char* key) {
    if (!obj.IsObject()) return nullptr;
    auto it = obj.FindMember(key);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

std::string strOf(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsString() ? v->GetString() : "";
}

// A value of the wrong type counts as absent. That includes 12.0, which the parser holds as a
// double, so it yields the default.
int intOf(const rapidjson::Value& obj, const char* key, int def) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsInt() ? v->GetInt() : def;
}

// The armature named `name` in a descriptor's "armatures" array.
const rapidjson::Value* armatureNamed(const rapidjson::Value& doc, const std::string& name) {
    const rapidjson::Value* arms = member(doc, "armatures");
    if (!arms || !arms->IsArray()) return nullptr;
    for (const rapidjson::Value& a : arms->GetArray())
        if (strOf(a, "name") == name) return &a;
    return nullptr;
}

// Reads a number stored high byte first: the bytes 01 00 give 256. The cast to uint8_t stops bytes
// from 0x80 up from being sign-extended into the result. The caller makes sure that the bytes are
// there.
uint32_t be(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

// The size in a PNG's IHDR or a JPEG's frame header.
bool imageSize(const std::string& b, int& w, int& h) {
    // 24 bytes are the least that holds both sizes: the 8-byte signature, the chunk's 4-byte
    // length and 4-byte name, then the width at 16 and the height at 20.
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0) {
        w = int(be(b, 16, 4));
        h = int(be(b, 20, 4));
        return true;
    }
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return false;
    // Steps from one JPEG segment to the next, starting after the two-byte opening marker. The 9
    // bytes required cover the furthest read, the width at offsets 7 and 8. Data that does not
    // line up on a 0xFF ends the search.
    for (size_t at = 2; at + 9 <= b.size();) {
        if (uint8_t(b[at]) != 0xFF) return false;
        const uint8_t marker = uint8_t(b[at + 1]);
        // The frame header has the marker, a 2-byte length and a 1-byte precision before the
        // sizes, and the height comes before the width.
        if (marker >= 0xC0 && marker <= 0xC2) {
            h = int(be(b, at + 5, 2));
            w = int(be(b, at + 7, 2));
            return true;
        }
        // A segment's length counts its own two bytes but not the marker's two: a segment at 2
        // with length 16 puts the next one at 20.
        at += 2 + be(b, at + 2, 2);
    }
    return false;
}

// The number after the word "duration": a plist's <real> or <integer>, or a JSON member.
bool durationOf(const std::string& text, double& out) {
    // Works on the raw text, so one search serves both formats: in
    // "<key>duration</key><real>-1</real>" it skips the tags to "-1", and strtod stops at the next
    // '<'. A minus sign with no number after it gives false.
    const size_t key = text.find("duration");
    if (key == std::string::npos) return false;
    size_t at = text.find_first_of("-0123456789", key);
    if (at == std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str() + at, &end);
    return end != text.c_str() + at;
}

}  // namespace

// Takes the word apart from its end: the repeat, then the events, then NAME/SPEC. For example,
// "hit_%d/30{spark:12}@1..2" gives hit_1 and hit_2, each played once for 30 frames with the event
// spark at frame 12. The list is added to only when the whole word is good.
bool Catalogue::parseAnim(const std::string& text, std::vector<Anim>& out, std::string& error) {
    std::string token = text;
    PathPattern::Range range;
    bool repeated = false;
    if (!splitRepeat(token, range, repeated, error)) return false;
    Anim a;
    const size_t brace = token.find('{');
    if (brace != std::string::npos) {
        if (token.back() != '}') {
            error = "bad events in '" + text + "' ({name:frame,...})";
            return false;
        }
        // Set for empty braces too: "{}" demands that the animation has no events, while a word
        // without braces leaves them unchecked.
        a.checkEvents = true;
        // The length leaves out both braces: "{a:1}" gives "a:1".
        std::istringstream list(token.substr(brace + 1, token.size() - brace - 2));
        for (std::string ev; std::getline(list, ev, ',');) {
            const size_t colon = ev.find(':');
            int frame = 0;
            if (colon == std::string::npos || colon == 0 || !parseInt(ev.substr(colon + 1), frame)) {
                error = "bad event '" + ev + "' (name:frame)";
                return false;
            }
            a.events.emplace_back(ev.substr(0, colon), frame);
        }
        token.resize(brace);
    }
    const size_t slash = token.find('/');
    if (slash == std::string::npos || slash == 0) {
        error = "bad animation '" + text + "' (NAME/SPEC)";
        return false;
    }
    a.name = token.substr(0, slash);
    const std::string spec = token.substr(slash + 1);
    // The forms are tried in turn: "loop:40" loops over 40 frames, "40" plays once for 40 frames,
    // and "1.5s" is no integer, so it falls through to the seconds. Seconds must be above zero
    // because compareAnims takes a value of 0 to mean that none were given.
    if (spec == "-") {
        a.play = Anim::ANY;
    } else if (spec == "loop") {
        a.play = Anim::LOOP;
    } else if (spec.compare(0, 5, "loop:") == 0 && parseInt(spec.substr(5), a.frames)) {
        a.play = Anim::LOOP;
    } else if (spec == "once") {
        a.play = Anim::ONCE;
    } else if (parseInt(spec, a.frames)) {
        a.play = Anim::ONCE;
    } else if (spec.size() > 1 && spec.back() == 's' && parseNumber(spec.substr(0, spec.size() - 1), a.seconds) &&
               a.seconds > 0) {
        a.play = Anim::ONCE;
    } else {
        error = "bad animation spec '" + spec + "' (loop, loop:F, F, once, Ts or -)";
        return false;
    }
    repeatInto(a, repeated, range, out);
    return true;
}

bool Catalogue::parseBone(const std::string& text, std::vector<Bone>& out, std::string& error) {
    // The word must start with "bone:", which parse() checks before calling. "bone:head:2" gives
    // the name head and 2 displays; "bone:head" leaves the display count at its default.
    std::string token = text.substr(5);   // after "bone:"
    PathPattern::Range range;
    bool repeated = false;
    if (!splitRepeat(token, range, repeated, error)) return false;
    Bone b;
    const size_t colon = token.find(':');
    b.name = token.substr(0, colon);
    if (b.name.empty() || (colon != std::string::npos && !parseInt(token.substr(colon + 1), b.displays))) {
        error = "bad bone '" + text + "' (bone:NAME or bone:NAME:DISPLAYS)";
        return false;
    }
    repeatInto(b, repeated, range, out);
    return true;
}

bool Catalogue::parse(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream lines(text);
    int lineNo = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            // A '#' opens a comment only at the start of a word; inside one it is an ordinary
            // character.
            if (s[0] == '#') break;
            w.push_back(s);
        }
        if (w.empty()) continue;
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        Entry e;
        if (w[0] == "file") e.kind = Entry::FILE;
        else if (w[0] == "image") e.kind = Entry::IMAGE;
        else if (w[0] == "particle") e.kind = Entry::PARTICLE;
        else if (w[0] == "armature") e.kind = Entry::ARMATURE;
        else if (w[0] == "dragonbones") e.kind = Entry::DRAGONBONES;
        else {
            error = where + "unknown kind '" + w[0] + "' (file, image, particle, armature, dragonbones)";
            return false;
        }
        if (w.size() < 2) {
            error = where + "no path";
            return false;
        }
        const std::string& pattern = w[1];
        std::vector<PathPattern::Range> ranges;
        size_t i = 2;
        std::string fault;
        // i marks the next unread word. It starts after the path, moves past the ranges here and
        // then past what the kind takes, so anything left at the end is reported as unexpected.
        if (!PathPattern::readRanges(pattern, w, i, ranges, fault)) {
            error = where + fault;
            return false;
        }
        if (e.kind == Entry::IMAGE) {
            std::string size = i < w.size() ? w[i++] : "";
            // "=256x64" demands that size of the file. Plain "256x64" must still be well formed,
            // but checkImage does not compare it.
            e.sizeRead = !size.empty() && size[0] == '=';
            if (e.sizeRead) size.erase(0, 1);
            const size_t x = size.find('x');
            if (x == std::string::npos || !parseInt(size.substr(0, x), e.width) || !parseInt(size.substr(x + 1), e.height)) {
                error = where + "bad size '" + size + "' (WxH or =WxH)";
                return false;
            }
        } else if (e.kind == Entry::PARTICLE) {
            if (i >= w.size() || !parseNumber(w[i++], e.duration)) {
                error = where + "no duration in seconds";
                return false;
            }
        } else if (e.kind == Entry::ARMATURE || e.kind == Entry::DRAGONBONES) {
            for (; i < w.size(); ++i) {
                const bool bone = w[i].compare(0, 5, "bone:") == 0;
                // Bones and animations may be mixed on the line, but the animations must be listed
                // in the file's order, because they are compared by index.
                if (!(bone ? parseBone(w[i], e.bones, fault) : parseAnim(w[i], e.anims, fault))) {
                    error = where + fault;
                    return false;
                }
            }
            if (e.anims.empty()) {
                error = where + "no animations listed";
                return false;
            }
        }
        if (i != w.size()) {
            error = where + "unexpected '" + w[i] + "'";
            return false;
        }
        std::vector<std::string> paths;
        PathPattern::expand(pattern, ranges, paths);
        for (const std::string& p : paths) {
            // One entry is reused for each expanded path: only the path changes, and the
            // expectations are shared.
            e.path = p;
            m_entries.push_back(e);
        }
    }
    return true;
}

// Returns how many files the entries call for, whether or not they were found, so the count does
// not depend on the faults. A dragonbones entry stands for two files, the skeleton and the texture
// description.
size_t Catalogue::check(const std::string& root, std::vector<std::string>& faults) const {
    size_t files = 0;
    for (const Entry& e : m_entries) {
        switch (e.kind) {
            case Entry::FILE: {
                ++files;
                // Opening the file is the whole test for this kind; the content is not read.
                std::ifstream in(root + "/" + e.path, std::ios::binary);
                if (!in) faults.push_back(e.path + ": missing");
                break;
            }
            case Entry::IMAGE: ++files; checkImage(root, e, faults); break;
            case Entry::PARTICLE: ++files; checkParticle(root, e, faults); break;
            case Entry::ARMATURE: ++files; checkArmature(root, e, faults); break;
            case Entry::DRAGONBONES: files += 2; checkDragonBones(root, e, faults); break;
        }
    }
    return files;
}

// The tests form one chain, so an image gives at most one fault, and a size is compared only after
// it has been read.
void Catalogue::checkImage(const std::string& root, const Entry& e, std::vector<std::string>& faults) {
    std::string bytes;
    int w = 0, h = 0;
    if (!readFile(root + "/" + e.path, bytes)) {
        faults.push_back(e.path + ": missing");
    } else if (!imageSize(bytes, w, h)) {
        faults.push_back(e.path + ": not a PNG or JPEG image");
    } else if (e.sizeRead && (w != e.width || h != e.height)) {
        faults.push_back(e.path + ": " + std::to_string(w) + "x" + std::to_string(h) + ", the code reads " +
                         std::to_string(e.width) + "x" + std::to_string(e.height));
    }
}

void Catalogue::checkParticle(const std::string& root, const Entry& e, std::vector<std::string>& faults) {
    std::string text;
    double d = 0;
    if (!readFile(root + "/" + e.path, text)) {
        faults.push_back(e.path + ": missing");
    } else if (!durationOf(text, d)) {
        // The tolerance is tight: a file saying 0.300000012 differs from a catalogue 0.3 by 1.2e-8
        // and is reported.
        faults.push_back(e.path + ": no duration");
    } else if (std::fabs(d - e.duration) > 1e-9) {
        std::ostringstream s;
        s << e.path << ": lasts " << d << " s, the catalogue says " << e.duration;
        faults.push_back(s.str());
    }
}

namespace {

// An animation as the file gives it, in a form common to both formats. The defaults stand for what
// the file leaves out: plays once, no frames, no events.
struct FileAnim {
    std::string name;
    bool loops = false;
    int frames = 0;
    std::vector<std::pair<std::string, int>> events;
};

}  // namespace

// The animations of a file against the catalogue's list, index by index.
template <class Anim>
static void compareAnims(const std::string& file, const std::vector<FileAnim>& have, double fps,
                         const std::vector<Anim>& want, std::vector<std::string>& faults) {
    // A difference in number is reported once, and the pairs up to the shorter list are still
    // compared. An extra animation at the front shifts the rest, so it can bring a fault for each
    // pair after it.
    if (have.size() != want.size())
        faults.push_back(file + ": " + std::to_string(have.size()) + " animations, the catalogue lists " +
                         std::to_string(want.size()));
    for (size_t i = 0; i < have.size() && i < want.size(); ++i) {
        const FileAnim& a = have[i];
        const Anim& s = want[i];
        const std::string which = file + ": animation " + std::to_string(i) + " " + quoted(a.name);
        // The name "*" accepts whatever the file has at this position.
        if (s.name != "*" && s.name != a.name) faults.push_back(which + " should be " + quoted(s.name));
        if (s.play == Anim::LOOP && !a.loops) faults.push_back(which + " plays once, the catalogue says it loops");
        if (s.play == Anim::ONCE && a.loops) faults.push_back(which + " loops, the catalogue says it plays once");
        // A negative count means that the catalogue gave none; 0 is compared like any other.
        if (s.frames >= 0 && a.frames != s.frames)
            faults.push_back(which + " lasts " + std::to_string(a.frames) + " frames, the catalogue says " +
                             std::to_string(s.frames));
        // Frames become seconds at the file's rate: 36 frames at 24 a second last 1.5 s. The rate
        // is a double, so the division keeps its fraction.
        if (s.seconds > 0 && std::fabs(a.frames / fps - s.seconds) > 1e-6) {
            std::ostringstream m;
            m << which << " lasts " << a.frames / fps << " s, the catalogue says " << s.seconds;
            faults.push_back(m.str());
        }
        // Names, frames and order must all agree, so the catalogue has to list the events in the
        // file's order.
        if (s.checkEvents && a.events != s.events) {
            std::string got;
            for (const auto& ev : a.events) got += (got.empty() ? "" : ",") + ev.first + ":" + std::to_string(ev.second);
            faults.push_back(which + " has the events {" + got + "}, not those the catalogue lists");
        }
    }
}

void Catalogue::checkArmature(const std::string& root, const Entry& e, std::vector<std::string>& faults) {
    // The entry's path is both the file's stem and the armature's name: "hero" means
    // ani/hero.ExportJson with an armature "hero" inside.
    const std::string file = "ani/" + e.path + ".ExportJson";
    std::string text;
    rapidjson::Document doc;
    if (!readFile(root + "/" + file, text)) {
        faults.push_back(file + ": missing");
        return;
    }
    const rapidjson::Value* arm = parseJson(text, doc) ? armatureNamed(doc, e.path) : nullptr;
    if (!arm) {
        faults.push_back(file + ": no armature " + quoted(e.path));
        return;
    }
    std::vector<FileAnim> have;
    if (const rapidjson::Value* anims = member(*arm, "animations"); anims && anims->IsArray()) {
        for (const rapidjson::Value& an : anims->GetArray()) {
            FileAnim a;
            a.name = strOf(an, "name");
            const rapidjson::Value* loop = member(an, "loop");
            // A missing flag, or one that is not a boolean, counts as playing once.
            a.loops = loop && loop->IsBool() && loop->GetBool();
            a.frames = intOf(an, "frames", 0);
            if (const rapidjson::Value* evs = member(an, "events"); evs && evs->IsArray())
                for (const rapidjson::Value& ev : evs->GetArray()) a.events.emplace_back(strOf(ev, "name"), intOf(ev, "frame", -1));
            have.push_back(a);
        }
    }
    // Seconds are worked out at a fixed 60 frames a second here; no rate is read from this format,
    // so 1.5 s in the catalogue means 90 frames.
    compareAnims(file, have, 60, e.anims, faults);
    const rapidjson::Value* bones = member(*arm, "bones");
    for (const Bone& b : e.bones) {
        const rapidjson::Value* found = nullptr;
        if (bones && bones->IsArray())
            for (const rapidjson::Value& v : bones->GetArray())
                if (strOf(v, "name") == b.name) found = &v;
        if (!found) {
            faults.push_back(file + ": no bone " + quoted(b.name));
            continue;
        }
        const rapidjson::Value* displays = member(*found, "displays");
        const int n = displays && displays->IsArray() ? int(displays->Size()) : 0;
        // A missing display list counts as 0 displays. A negative number in the catalogue entry
        // means that the count is not checked.
        if (b.displays >= 0 && n != b.displays)
            faults.push_back(file + ": bone " + quoted(b.name) + " has " + std::to_string(n) +
                             " displays, the catalogue says " + std::to_string(b.displays));
    }
}

void Catalogue::checkDragonBones(const std::string& root, const Entry& e, std::vector<std::string>& faults) {
    const std::string ske = e.path + "_ske.json", tex = e.path + "_tex.json";
    std::string text;
    // A missing texture description is reported without ending the check, since the skeleton can
    // still be compared. Its content is not looked at, and the buffer is reused for the skeleton.
    if (!readFile(root + "/" + tex, text)) faults.push_back(tex + ": missing");
    rapidjson::Document doc;
    if (!readFile(root + "/" + ske, text)) {
        faults.push_back(ske + ": missing");
        return;
    }
    // The armature bears the last part of the path: "ani/boss/boss" gives "boss". Without a slash,
    // npos + 1 wraps to 0 and the whole path is taken.
    const std::string stem = e.path.substr(e.path.find_last_of('/') + 1);
    const rapidjson::Value* arm = parseJson(text, doc) ? armatureNamed(doc, stem) : nullptr;
    if (!arm) {
        faults.push_back(ske + ": no armature " + quoted(stem));
        return;
    }
    const rapidjson::Value* fpsValue = member(doc, "fps");
    // A rate that is missing, not a number or not above zero becomes 24, which also keeps
    // compareAnims from dividing by zero.
    const double fps = fpsValue && fpsValue->IsNumber() && fpsValue->GetDouble() > 0 ? fpsValue->GetDouble() : 24;
    std::vector<FileAnim> have;
    if (const rapidjson::Value* anims = member(*arm, "animations"); anims && anims->IsArray()) {
        for (const rapidjson::Value& an : anims->GetArray()) {
            FileAnim a;
            a.name = strOf(an, "name");
            // Here a play count of 0 means looping, and a missing count is taken as 1, so the
            // animation plays once.
            a.loops = intOf(an, "times", 1) == 0;
            a.frames = intOf(an, "frames", 0);
            have.push_back(a);
        }
    }
    compareAnims(ske, have, fps, e.anims, faults);
}

}  // namespace resbuild
