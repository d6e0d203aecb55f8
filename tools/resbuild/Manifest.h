// The manifest of generated stand-in resources: images that are only sized rectangles and
// placeholder font and sound files, one entry a line, so none of them is committed as a binary.
//
//     # comment
//     img/eff_move_light.png 32x32             a PNG of that size
//     loading/health.jpg 1024x576              a JPEG (header-correct) of that size
//     img/snake/skin_%d.png 0..21 256x64       a range: one file per value of %d
//     img/fruit/fruit_%d_%d.png 0..10 0..2 100x100   ranges in the order of the %d
//     img/bg_pair_%d.png 0..1 1024x576 #336699 an optional solid colour (#rrggbb; default grey)
//     word/arial.ttf font                      a placeholder font (TrueType magic, fixed bytes)
//     music/bg_main.mp3 sound                  a placeholder sound (an empty ID3 header, fixed bytes)
//
// Paths are relative to the runtime tree, never absolute, never with "..". A path given twice is
// an error. The output is byte-stable: fixed compression level, no time stamps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resbuild {

struct GeneratedFile {
    std::string path;
    enum Kind { PNG, JPEG, FONT, SOUND } kind = PNG;
    int width = 0, height = 0;
    uint32_t rgb = 0x808080;
    int line = 0;
};

// Parses a manifest (named `name` in errors: "<name>:<line>: <message>"); false on the first error.
bool parseManifest(const std::string& text, const std::string& name, std::vector<GeneratedFile>& out,
                   std::string& error);

// The bytes of one generated file.
std::vector<uint8_t> generate(const GeneratedFile& file);

}  // namespace resbuild
