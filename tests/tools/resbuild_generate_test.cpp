// The resource tool's manifest of generated stand-ins: ranges, sizes and colours become files
// whose headers the engine layer reads back; fonts are placeholders; malformed lines are errors
// naming the file and line; sounds are placeholders; the shipped manifest's files are in the
// runtime tree with their sizes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "eng/ImageHeader.h"
#include "RunResbuild.h"
#include "testing/TempDir.h"

namespace {

// Runs "resbuild generate" on a manifest text; the exit status and the tool's messages.
int generate(const eng::testing::TempDir& dir, const std::string& manifest, std::string& out) {
    // The stream is a temporary, so it is closed at the end of this statement and the manifest is
    // on disk before the tool reads it. The result of mkdir is not looked at, because a second
    // call on the same folder finds "out" already there.
    std::ofstream(dir.file("m.txt")) << manifest;
    ::mkdir(dir.file("out").c_str(), 0755);
    return tools_test::runResbuild("generate '" + dir.file("m.txt") + "' '" + dir.file("out") + "'", out);
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison, not as an exception.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// These are EXPECTs with the path in the message, so one bad image does not hide the state of the
// ones after it.
void expectSize(const std::string& path, int w, int h) {
    int rw = 0, rh = 0;
    EXPECT_TRUE(eng::ImageHeader::readSize(path, rw, rh)) << path;
    EXPECT_EQ(rw, w) << path;
    EXPECT_EQ(rh, h) << path;
}

TEST(ResBuildGenerate, WritesSizedImagesRangesAndFonts) {
    eng::testing::TempDir dir;
    std::string out;
    ASSERT_EQ(generate(dir,
                       "# a comment\n"
                       "img/snake/skin_%d.png 0..2 256x64   # trailing comment\n"
                       "img/fruit/fruit_%d_%d.png 0..1 1..2 100x50 #336699\n"
                       "loading/health.jpg 1024x576\n"
                       "word/arial.ttf font\n"
                       "music/ef_ui_button.mp3 sound\n"
                       "img/knife/target_%02d.png 8..10 150x150\n",
                       out),
              0)
        << out;
    const std::string o = dir.file("out/");
    // Ranges take in both ends: 0..2 gives skin_0, skin_1 and skin_2, and the check for skin_3
    // below shows that nothing is written past the last.
    for (int i = 0; i <= 2; ++i) expectSize(o + "img/snake/skin_" + std::to_string(i) + ".png", 256, 64);
    // Two ranges give every pairing: 0..1 with 1..2 makes four files.
    for (const char* name : {"fruit_0_1", "fruit_0_2", "fruit_1_1", "fruit_1_2"})
        expectSize(o + "img/fruit/" + name + ".png", 100, 50);
    EXPECT_FALSE(std::ifstream(o + "img/snake/skin_3.png").good());
    expectSize(o + "loading/health.jpg", 1024, 576);
    // The length 4 is needed because the literal holds NUL bytes; without it the string would end
    // at the first one and be empty.
    EXPECT_EQ(readAll(o + "word/arial.ttf").substr(0, 4), std::string("\0\1\0\0", 4));
    EXPECT_EQ(readAll(o + "music/ef_ui_button.mp3").substr(0, 3), "ID3");
    // %02d pads to two digits, so 8 becomes "08" while 10 stays as it is.
    for (const char* name : {"target_08", "target_09", "target_10"}) expectSize(o + "img/knife/" + name + ".png", 150, 150);

    // Byte-stable: the same manifest gives the same bytes.
    const std::string first = readAll(o + "img/fruit/fruit_0_1.png");
    // The second run writes over the first one's file from a plain path where the first used a
    // pattern, so the two ways of naming a file must give the same bytes.
    out.clear();
    ASSERT_EQ(generate(dir, "img/fruit/fruit_0_1.png 100x50 #336699\n", out), 0) << out;
    EXPECT_EQ(readAll(o + "img/fruit/fruit_0_1.png"), first);
}

TEST(ResBuildGenerate, MalformedLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"img/a.png\n", "missing the size"},
        {"img/a.png 0x10\n", "bad size"},
        {"img/a.gif 10x10\n", "must be a .png or .jpg"},
        {"img/a_%d.png 10x10\n", "1 %d but 0 range(s)"},
        {"img/a.png 0..3 10x10\n", "0 %d but 1 range(s)"},
        {"img/a_%d.png 3..1 10x10\n", "bad range"},
        {"../a.png 10x10\n", "bad path"},
        {"/abs/a.png 10x10\n", "bad path"},
        {"word/a.otf font\n", "must be a .ttf"},
        {"music/a.ogg sound\n", "must be an .mp3"},
        {"music/a.mp3 sound #336699\n", "unexpected '#336699'"},
        {"img/a.png 10x10 extra\n", "unexpected 'extra'"},
        {"img/a_%d.png 0..1 10x10\nimg/a_1.png 5x5\n", "'img/a_1.png' is listed twice"},
    };
    // Each case gets a fresh folder, so no earlier output can affect it. The last case shows that
    // duplicates are found after expansion: a_%d with 0..1 already yields a_1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        eng::testing::TempDir dir;
        std::string out;
        EXPECT_EQ(generate(dir, std::string("# header\n") + c.line, out), 1);
        EXPECT_NE(out.find("m.txt:"), std::string::npos) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST(ResBuildGenerate, TheShippedManifestIsInTheRuntimeTree) {
    std::istringstream lines(readAll(std::string(TAZZLE_SOURCE_DIR) + "/res/generated.txt"));
    int images = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string path, size;
        // The path is not empty once the read succeeds, so path[0] is valid. Lines with %d carry a
        // range where the size is expected here, and are passed over.
        if (!(words >> path >> size) || path[0] == '#' || path.find("%d") != std::string::npos) continue;
        const std::string full = std::string(TAZZLE_RES_DIR) + "/" + path;
        if (size == "font" || size == "sound") {
            EXPECT_TRUE(std::ifstream(full).good()) << full;
            continue;
        }
        // "256x64" splits at index 3 into "256" and "64".
        const size_t x = size.find('x');
        expectSize(full, std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
        ++images;
    }
    // An unreadable manifest reads as empty and would pass the loop with nothing checked; this
    // minimum makes that fail.
    EXPECT_GE(images, 9);
}

}  // namespace
