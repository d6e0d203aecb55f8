// The resource tool's check of a runtime tree against a catalogue: each missing file, missing or
// misplaced animation, wrong length, loop flag, frame event, bone, size the code reads and particle
// duration is one line naming the file, and the exit status is 1; a tree that matches passes;
// malformed catalogue lines are errors naming the line. (The shipped tree is checked by the CTest
// res_catalogue.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "RunResbuild.h"
#include "testing/TempDir.h"

namespace {

using tools_test::runResbuild;

// A small tree: two images (one by range), a particle, an armature and a DragonBones pair.
class Tree {
public:
    Tree() {
        for (const char* d : {"r", "r/img", "r/ani", "r/db"}) ::mkdir(m_dir.file(d).c_str(), 0755);
        std::string manifest = "img/a_%02d.png 0..1 256x64\nimg/b.png 64x64\n";
        std::ofstream(m_dir.file("m.txt")) << manifest;
        std::string out;
        runResbuild("generate '" + m_dir.file("m.txt") + "' '" + m_dir.file("r") + "'", out);
        write("img/p.plist", "<plist><dict><key>duration</key><real>0.3</real></dict></plist>");
        write("ani/fig.ExportJson",
              R"({"format":"eng.armature/1","armatures":[{"name":"fig","fps":60,
                  "bones":[{"name":"digit1","displays":[{"box":[0,0,1,1]},{"box":[0,0,1,1]}]}],
                  "animations":[{"name":"idle","frames":30,"loop":true},
                                {"name":"hit","frames":12,"loop":false,"events":[{"frame":4,"name":"hit"}]}]}]})");
        write("db/z_ske.json",
              R"({"format":"eng.dbskeleton/1","name":"z","fps":10,"armatures":[{"name":"z","bones":[{"name":"root"}],
                  "animations":[{"name":"run","frames":10,"times":0},{"name":"die","frames":6,"times":1}]}]})");
        write("db/z_tex.json", R"({"format":"eng.dbatlas/1","name":"z"})");
    }
    std::string path(const std::string& file) const { return m_dir.file("r/" + file); }
    void write(const std::string& path, const std::string& text) { std::ofstream(m_dir.file("r/" + path)) << text; }
    // Runs the check with the catalogue text: the exit status; the printed lines in `out`.
    int check(const std::string& catalogue, std::string& out) {
        std::ofstream(m_dir.file("c.txt")) << catalogue;
        return runResbuild("check '" + m_dir.file("c.txt") + "' '" + m_dir.file("r") + "'", out);
    }

private:
    eng::testing::TempDir m_dir;
};

const char* const kMatching =
    "# the tree as it is\n"
    "image img/a_%02d.png 0..1 =256x64\n"
    "image img/b.png 32x32          # a proposed size: not checked\n"
    "particle img/p.plist 0.3\n"
    "armature fig idle/loop hit/12{hit:4} bone:digit%d:2@1..1\n"
    "dragonbones db/z run/loop die/0.6s\n";

TEST(ResBuildCatalogue, ATreeThatMatchesPasses) {
    Tree tree;
    std::string out;
    EXPECT_EQ(tree.check(kMatching, out), 0) << out;
    EXPECT_NE(out.find("7 files checked"), std::string::npos) << out;
    EXPECT_NE(out.find(": 0 fault(s)"), std::string::npos) << out;
}

TEST(ResBuildCatalogue, EachDifferenceIsAFaultNamingTheFile) {
    struct Case {
        const char* line;    // the catalogue line that the tree does not match
        const char* fault;   // the line the check prints
        int count = 1;       // faults in all
    } cases[] = {
        {"file img/c.png", "img/c.png: missing"},
        {"image img/a_%02d.png 0..2 =256x64", "img/a_02.png: missing"},
        {"image img/b.png =64x32", "img/b.png: 64x64, the code reads 64x32"},
        {"image img/p.plist 1x1", "img/p.plist: not a PNG or JPEG image"},
        {"particle img/p.plist -1", "img/p.plist: lasts 0.3 s, the catalogue says -1"},
        {"particle img/q.plist 0.3", "img/q.plist: missing"},
        {"armature nofig */loop", "ani/nofig.ExportJson: missing"},
        {"armature fig idle/loop hit/12 */loop", "ani/fig.ExportJson: 2 animations, the catalogue lists 3"},
        {"armature fig idle/loop hit/18", "animation 1 \"hit\" lasts 12 frames, the catalogue says 18"},
        {"armature fig idle/30 hit/12", "animation 0 \"idle\" loops, the catalogue says it plays once"},
        {"armature fig idle/loop hit/loop", "animation 1 \"hit\" plays once, the catalogue says it loops"},
        {"armature fig stand/loop hit/12", "animation 0 \"idle\" should be \"stand\""},
        {"armature fig idle/loop hit/12{hit:8}", "animation 1 \"hit\" has the events {hit:4}"},
        {"armature fig idle/loop hit/12 bone:digit1:11", "bone \"digit1\" has 2 displays, the catalogue says 11"},
        {"armature fig idle/loop hit/12 bone:digit%d@1..2", "ani/fig.ExportJson: no bone \"digit2\""},
        {"dragonbones db/z run/loop die/0.5s", "db/z_ske.json: animation 1 \"die\" lasts 0.6 s, the catalogue says 0.5"},
        {"dragonbones db/z run/once die/-", "animation 0 \"run\" loops, the catalogue says it plays once"},
        {"dragonbones db/y stand/loop", "db/y_ske.json: missing", 2},   // and its atlas
    };
    Tree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string out;
        EXPECT_EQ(tree.check(std::string(kMatching) + c.line + "\n", out), 1);
        EXPECT_NE(out.find(c.fault), std::string::npos) << out;
        EXPECT_NE(out.find(": " + std::to_string(c.count) + " fault(s)"), std::string::npos) << out;
    }
}

// A removed file and a removed animation, as a broken build would leave them: both are caught.
TEST(ResBuildCatalogue, ARemovedFileAndARemovedAnimationFail) {
    Tree tree;
    std::string out;
    ASSERT_EQ(tree.check(kMatching, out), 0) << out;
    ASSERT_EQ(std::remove(tree.path("img/a_01.png").c_str()), 0);
    tree.write("ani/fig.ExportJson",
               R"({"format":"eng.armature/1","armatures":[{"name":"fig","fps":60,
                   "bones":[{"name":"digit1","displays":[{"box":[0,0,1,1]},{"box":[0,0,1,1]}]}],
                   "animations":[{"name":"idle","frames":30,"loop":true}]}]})");
    out.clear();
    EXPECT_EQ(tree.check(kMatching, out), 1);
    EXPECT_NE(out.find("img/a_01.png: missing\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ani/fig.ExportJson: 1 animations, the catalogue lists 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find(": 2 fault(s)"), std::string::npos) << out;
}

TEST(ResBuildCatalogue, MalformedLinesAreErrorsNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"picture img/a.png 1x1", "c.txt:2: unknown kind 'picture'"},
        {"file", "c.txt:2: no path"},
        {"file img/a_%d.png", "c.txt:2: the path has 1 %d but 0 range(s)"},
        {"image img/a.png", "c.txt:2: bad size ''"},
        {"image img/a.png 10by10", "c.txt:2: bad size '10by10'"},
        {"particle img/p.plist", "c.txt:2: no duration"},
        {"armature fig", "c.txt:2: no animations listed"},
        {"armature fig idle", "c.txt:2: bad animation 'idle'"},
        {"armature fig idle/sometimes", "c.txt:2: bad animation spec 'sometimes'"},
        {"armature fig idle/loop@3..1", "c.txt:2: bad repeat '@3..1'"},
        {"armature fig idle/12{hit}", "c.txt:2: bad event 'hit'"},
        {"armature fig idle/loop bone:", "c.txt:2: bad bone 'bone:'"},
        {"file img/b.png extra", "c.txt:2: unexpected 'extra'"},
    };
    Tree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string out;
        EXPECT_EQ(tree.check(std::string("# header\n") + c.line + "\n", out), 1);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

}  // namespace
