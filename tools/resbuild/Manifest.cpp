/*
 * Turns manifest text into a flat list of files to generate, and turns each list item into its
 * bytes in memory. parseManifest() splits a line into words, lets PathPattern consume the ranges,
 * works out the kind from the next word and the suffix, then adds one GeneratedFile per expanded
 * path. generate() later picks a builder by kind; images are built from the stored size, the other
 * kinds from fixed bytes. Nothing here touches the disk, and the two steps share no state beyond
 * the GeneratedFile values.
 */
#include "Manifest.h"

#include <zlib.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "PathPattern.h"

namespace resbuild {

namespace {

// Writes w and h only when the whole word is valid. parseManifest() relies on this, since it later
// takes a width above 0 to mean an image. "1024x576" splits at the first 'x' into 1024 and 576;
// "0x5" and "9000x10" fail the limits.
bool parseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    long a = 0, b = 0;
    if (x == std::string::npos || !PathPattern::parseNumber(s.substr(0, x), a) ||
        !PathPattern::parseNumber(s.substr(x + 1), b))
        return false;
    if (a < 1 || b < 1 || a > 8192 || b > 8192) return false;
    w = int(a);
    h = int(b);
    return true;
}

bool isColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    // The cast matters because isxdigit() is undefined for negative char values, which non-ASCII
    // bytes can give.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool safePath(const std::string& p) {
    // A trailing '/' needs its own test, as getline() yields no empty last part for it. An empty
    // part in the middle, as in "a//b", is caught in the loop.
    if (p.empty() || p[0] == '/' || p.back() == '/') return false;
    std::istringstream parts(p);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// Most significant byte first, the order PNG uses for its integers.
void be32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void be16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}

void chunk(std::vector<uint8_t>& b, const char* type, const std::vector<uint8_t>& data) {
    be32(b, uint32_t(data.size()));
    // The length field counts the data alone, while the CRC covers the type and the data but not
    // the length. So the start is noted after the length is written.
    const size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    be32(b, uint32_t(crc32(0, b.data() + start, uInt(b.size() - start))));
}

std::vector<uint8_t> png(const GeneratedFile& f) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    be32(ihdr, uint32_t(f.width));
    be32(ihdr, uint32_t(f.height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});   // 8-bit RGB, no interlace
    chunk(b, "IHDR", ihdr);
    // Solid rows: filter byte 0, then the colour for every pixel.
    std::vector<uint8_t> raw;
    // One filter byte plus three colour bytes per pixel in each row: 32x32 gives 32 * (1 + 96) =
    // 3104 bytes.
    raw.reserve(size_t(f.height) * (1 + size_t(f.width) * 3));
    for (int y = 0; y < f.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < f.width; ++x) raw.insert(raw.end(), {uint8_t(f.rgb >> 16), uint8_t(f.rgb >> 8), uint8_t(f.rgb)});
    }
    // The buffer starts at zlib's worst-case size; compress2() then sets size to the bytes really
    // written, and the resize drops the unused tail before the chunk length is taken.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(size);
    compress2(z.data(), &size, raw.data(), uLong(raw.size()), 9);
    z.resize(size);
    chunk(b, "IDAT", z);
    chunk(b, "IEND", {});
    return b;
}

// SOI, a JFIF APP0, a baseline frame header with the size, EOI: all the layer reads of a JPEG.
std::vector<uint8_t> jpeg(const GeneratedFile& f) {
    std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0};
    // JPEG segment lengths include their own two bytes: 16 is 2 plus the 14 bytes below, and 17 in
    // the frame header is 2 + 1 + 2 + 2 + 10. Changing either segment means changing its length.
    be16(b, 16);
    b.insert(b.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {0xFF, 0xC0});
    be16(b, 17);
    b.push_back(8);
    // The frame header holds the height before the width, the reverse of the PNG header.
    be16(b, uint32_t(f.height));
    be16(b, uint32_t(f.width));
    b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// An ID3 tag header with no frames and a name: the audio stand-in only asks whether the file exists.
std::vector<uint8_t> sound() {
    std::vector<uint8_t> b = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
    const std::string tag = "placeholder sound";
    b.insert(b.end(), tag.begin(), tag.end());
    return b;
}

}  // namespace

bool parseManifest(const std::string& text, const std::string& name, std::vector<GeneratedFile>& out,
                   std::string& error) {
    std::istringstream lines(text);
    // Spans the whole manifest, so a path is refused whether it repeats on another line or within
    // one line's expansion.
    std::set<std::string> seen;
    int lineNo = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        // A word starting with '#' starts a comment, unless it is a colour (#rrggbb).
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            // "#336699" is kept as a word, while "#" or "#note" ends the line. A comment whose
            // first word has the form of a colour is therefore read as a word too.
            if (s[0] == '#' && !isColour(s)) break;
            w.push_back(s);
        }
        if (w.empty()) continue;
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        GeneratedFile f;
        f.line = lineNo;
        const std::string& pattern = w[0];
        std::vector<PathPattern::Range> ranges;
        size_t i = 1;
        // Starts at word 1 and leaves i on the first word after the ranges, which must be the size
        // or the kind.
        if (!PathPattern::readRanges(pattern, w, i, ranges, error)) {
            error = where + error;
            return false;
        }
        if (i >= w.size()) {
            error = where + "missing the size (WxH), 'font' or 'sound'";
            return false;
        }
        if (w[i] == "font") {
            f.kind = GeneratedFile::FONT;
            if (!endsWith(pattern, ".ttf")) {
                error = where + "a font must be a .ttf file";
                return false;
            }
        } else if (w[i] == "sound") {
            f.kind = GeneratedFile::SOUND;
            if (!endsWith(pattern, ".mp3")) {
                error = where + "a sound must be an .mp3 file";
                return false;
            }
        } else if (parseSize(w[i], f.width, f.height)) {
            // Testing the pattern once is enough for all its paths, since expansion replaces only
            // the slots and keeps the suffix.
            if (endsWith(pattern, ".png")) {
                f.kind = GeneratedFile::PNG;
            } else if (endsWith(pattern, ".jpg")) {
                f.kind = GeneratedFile::JPEG;
            } else {
                error = where + "an image must be a .png or .jpg file";
                return false;
            }
        } else {
            error = where + "bad size '" + w[i] + "' (WxH, 1-8192 each)";
            return false;
        }
        ++i;
        // Only images have a width above 0 here, so a colour after "font" or "sound" falls through
        // to the "unexpected" error.
        if (i < w.size() && f.width > 0 && isColour(w[i])) {
            f.rgb = uint32_t(std::strtoul(w[i].c_str() + 1, nullptr, 16));
            ++i;
        }
        if (i != w.size()) {
            error = where + "unexpected '" + w[i] + "'";
            return false;
        }
        std::vector<std::string> paths;
        PathPattern::expand(pattern, ranges, paths);
        for (const std::string& p : paths) {
            // Checked on the expanded paths, which are the names that end up in the list. Entries
            // added before an error stay in out, so a caller should use out only after true.
            if (!safePath(p)) {
                error = where + "bad path '" + p + "' (relative, no '.' or '..' parts)";
                return false;
            }
            if (!seen.insert(p).second) {
                error = where + "'" + p + "' is listed twice";
                return false;
            }
            f.path = p;
            out.push_back(f);
        }
    }
    return true;
}

std::vector<uint8_t> generate(const GeneratedFile& file) {
    // FONT leaves the switch and is built below, so the function has a return after the switch.
    switch (file.kind) {
        case GeneratedFile::PNG: return png(file);
        case GeneratedFile::JPEG: return jpeg(file);
        case GeneratedFile::SOUND: return sound();
        case GeneratedFile::FONT: break;
    }
    // The TrueType magic and a name, nothing a font reader could use: the layer only needs the file.
    std::vector<uint8_t> b = {0x00, 0x01, 0x00, 0x00};
    const std::string tag = "placeholder font";
    b.insert(b.end(), tag.begin(), tag.end());
    return b;
}

}  // namespace resbuild
