// The tree index: the resource tool lists a runtime tree's folders and files, and the file layer
// learns the tree from that list without walking it while the tree is as the list found it. A
// tree changed since (a file added or removed, a copy) is walked, silently; an index that is not
// whole (any damage: emptied, cut, random bytes, any one bit flipped) is walked and named once in
// the log. Either way the lookups answer as they do on the tree itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "RunResbuild.h"
#include "testing/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::Files;

using tools_test::runResbuild;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The regular files below a folder, relative, as a walk finds them (the index itself left out).
std::set<std::string> filesBelow(const std::string& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).string());
    out.erase(Files::kTreeIndex);
    return out;
}

// The index's file lines, relative.
std::set<std::string> filesListed(const std::string& index) {
    std::set<std::string> out;
    std::ifstream in(index);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("f ", 0) == 0) out.insert(line.substr(2));
    return out;
}

size_t linesWith(const std::string& part) {
    size_t n = 0;
    for (const std::string& l : eng::logLines()) n += l.find(part) != std::string::npos;
    return n;
}

class TreeIndex : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* d : {"r", "r/img", "r/ui", "r/ui/deep"}) ::mkdir(dir.file(d).c_str(), 0755);
        for (const char* f : {"a.txt", "img/b.png", "ui/menu.csb", "ui/deep/c.json", "ui/.hidden"})
            writeFile(root() + f, f);
        indexTree();
    }
    void TearDown() override {
        Files::shared()->reset();
        Files::shared()->purge();
        eng::LogOnce::forget();
        eng::clearLog();
    }
    std::string root() const { return dir.file("r/"); }
    void indexTree() {
        std::string out;
        ASSERT_EQ(runResbuild("index '" + root() + "'", out), 0) << out;
        ASSERT_EQ(out, "");
    }
    // Learns the tree afresh from `at` and answers the probe names; the counts tell how.
    std::vector<std::string> lookups(const std::string& at) {
        Files* f = Files::shared();
        f->purge();
        f->setResourceRoot(at);
        f->setSearchPaths({"", "ui"});
        std::vector<std::string> found;
        for (const char* name : {"a.txt", "img/b.png", "menu.csb", "deep/c.json", ".hidden", "ui/.hidden", "none.png",
                                 "img", ".tree", "img/../a.txt"})
            found.push_back(f->fullPath(name).empty() ? "-" : f->fullPath(name).substr(at.size()));
        return found;
    }
    const std::vector<std::string> kTruth = {"a.txt", "img/b.png", "ui/menu.csb", "ui/deep/c.json", "ui/.hidden",
                                             "ui/.hidden", "-", "-", "-", "img/../a.txt"};
    eng::testing::TempDir dir;
};

TEST_F(TreeIndex, AnUnchangedTreeIsLearntFromItsIndexWithoutAWalk) {
    EXPECT_EQ(filesListed(root() + Files::kTreeIndex), filesBelow(root()));
    EXPECT_EQ(lookups(root()), kTruth);
    EXPECT_EQ(Files::shared()->counts().indexed, 1);
    EXPECT_EQ(Files::shared()->counts().walks, 0);
    // A file's content may change (the index lists names only): still taken.
    writeFile(root() + "ui/menu.csb", "rewritten in place");
    EXPECT_EQ(lookups(root()), kTruth);
    EXPECT_EQ(Files::shared()->counts().indexed, 1);
    EXPECT_EQ(linesWith(Files::kTreeIndex), 0u);
}

TEST_F(TreeIndex, ATreeChangedSinceItsIndexIsWalkedAndAnsweredAsItIsNow) {
    struct Change {
        const char* what;
        void (*apply)(const std::string& root);
        std::string deepAnswer;   // what "deep/c.json" resolves to afterwards
    };
    const Change changes[] = {
        {"a file removed deep down", [](const std::string& r) { fs::remove(r + "ui/deep/c.json"); }, "-"},
        {"a file added deep down", [](const std::string& r) { writeFile(r + "ui/deep/new.json", "x"); }, "ui/deep/c.json"},
        {"a file renamed", [](const std::string& r) { fs::rename(r + "ui/deep/c.json", r + "ui/deep/d.json"); }, "-"},
        {"the index deleted", [](const std::string& r) { fs::remove(r + Files::kTreeIndex); }, "ui/deep/c.json"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root());
        SetUp();
        c.apply(root());
        std::vector<std::string> truth = kTruth;
        truth[3] = c.deepAnswer;
        EXPECT_EQ(lookups(root()), truth);
        EXPECT_EQ(Files::shared()->counts().walks, 1);
        EXPECT_EQ(Files::shared()->counts().indexed, 0);
    }
    // A copy of the tree carries the index, but not its folders' times.
    fs::remove_all(root());
    SetUp();
    const std::string copy = dir.file("copy/");
    fs::copy(root(), copy, fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(copy + Files::kTreeIndex));
    EXPECT_EQ(lookups(copy), kTruth);
    EXPECT_EQ(Files::shared()->counts().walks, 1);
    EXPECT_EQ(linesWith(Files::kTreeIndex), 0u);   // a stale index is no fault
}

TEST_F(TreeIndex, ADamagedIndexIsNamedOnceAndTheTreeWalked) {
    const std::string index = root() + Files::kTreeIndex;
    const std::string whole = readFile(index);
    ASSERT_GT(whole.size(), 40u);
    std::vector<std::pair<std::string, std::string>> damaged = {
        {"emptied", ""},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut after its last file line", whole.substr(0, whole.rfind("end "))},
        {"its last byte cut", whole.substr(0, whole.size() - 1)},
        {"random bytes", std::string(whole.size(), '\x5a')},
    };
    // Every single bit of it flipped in turn, one at a time.
    for (size_t i = 0; i < whole.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string b = whole;
            b[i] = char(b[i] ^ (1 << bit));
            damaged.push_back({"byte " + std::to_string(i) + " bit " + std::to_string(bit), b});
        }
    // Restoring the index rewrites it in place: its folder keeps its time, so only the damage counts.
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        writeFile(index, bytes);
        eng::clearLog();
        eng::LogOnce::forget();
        EXPECT_EQ(lookups(root()), kTruth);
        EXPECT_EQ(Files::shared()->counts().indexed, 0);
        EXPECT_EQ(Files::shared()->counts().walks, 1);
        EXPECT_EQ(linesWith("Files: \"" + index + "\" is damaged: "), 1u);
        if (HasFailure()) {
            for (const std::string& l : eng::logLines()) std::printf("LOG %s\n", l.c_str());
            break;
        }
    }
    writeFile(index, whole);
    eng::clearLog();
    EXPECT_EQ(lookups(root()), kTruth);
    EXPECT_EQ(Files::shared()->counts().indexed, 1);
    EXPECT_EQ(linesWith(Files::kTreeIndex), 0u);
}

TEST_F(TreeIndex, ATreeTheIndexCannotDescribeGetsNone) {
    ASSERT_EQ(::symlink("a.txt", (root() + "img/link.txt").c_str()), 0);
    std::string out;
    EXPECT_EQ(runResbuild("index '" + root() + "'", out), 0);
    EXPECT_NE(out.find("no index: " + root() + "img/link.txt is neither a plain file nor a folder"), std::string::npos)
        << out;
    EXPECT_FALSE(fs::exists(root() + Files::kTreeIndex));
    EXPECT_EQ(lookups(root()), kTruth);
    EXPECT_EQ(Files::shared()->counts().walks, 1);
    EXPECT_NE(runResbuild("index '" + dir.file("none/") + "'", out), 0);
}

// The build's own tree: its index lists every file, and the app takes it.
TEST(ShippedTreeIndex, ListsEveryFileAndIsTaken) {
    const std::string res = std::string(TAZZLE_RES_DIR) + "/";
    EXPECT_EQ(filesListed(res + Files::kTreeIndex), filesBelow(res));
    Files* f = Files::shared();
    f->purge();
    f->setResourceRoot(res);
    const std::set<std::string> shipped = filesBelow(res);
    ASSERT_GT(shipped.size(), 800u);
    for (const std::string& name : shipped) EXPECT_EQ(f->fullPath(name), res + name);
    EXPECT_EQ(f->fullPath("no/such/file.png"), "");
    EXPECT_EQ(f->counts().indexed, 1);
    EXPECT_EQ(f->counts().walks, 0);
    f->reset();
    f->purge();
}

}  // namespace
