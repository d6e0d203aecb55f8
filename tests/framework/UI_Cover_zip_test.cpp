// The cover page's archive path (zip-resource setting on): which archives "resConfig.json" lists
// against the versions in "resConfig.sav", the unpacking schedule, a refused entry that tries to
// leave the writable folder, and the version kept for an archive that did not unpack.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "framework/data/G_GameRun.h"
#include "framework/G_UIMgr.h"
#include "framework/UI_Cover.h"
#include "testing/TempDir.h"
#include "framework/data/G_GDResConfig.h"

using namespace Y_Arcade;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;   // name, content ("" for a folder)

// True for folders as well as files, since stat succeeds on both.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A missing file reads as an empty string, so a content comparison fails instead of the helper.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces what the file held. The folder has to exist already, because a stream does not create
// one.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Writes a zip archive with minizip; entry names are stored exactly as given.
void writeZip(const std::string& path, const Entries& entries) {
    // The fatal asserts return from this helper only; the calling test goes on after a failure
    // here.
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        // Folder entries have no content, so they are opened and closed without a write.
        if (!content.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, content.data(), unsigned(content.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    // Closing writes the central directory, without which the archive cannot be read back.
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

// Each test gets its own writable folder with the archive setting on and a running scene that
// holds the page manager. Tests put archives and the list into that folder first, then show the
// page and step frames, or call its check directly.
class CoverZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = tmp.path();
        // Two levels below the temporary folder, so an entry named "../escape.txt" would land in
        // "run/", where the test can look for it.
        writable = base + "run/w/";
        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        cfg.writablePath = writable;
        eng::host::configure(cfg);
        G_File::UseZipRes = true;
        G_File::initSearchPath(0);
        // Read back from G_File, so the tests build their paths from the same string the game code
        // gets.
        writable = G_File::getWritablePath();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(G_UIMgr::getShared());
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    void TearDown() override {
        // The setting is a static that outlives the test, so it is put back by hand.
        G_File::UseZipRes = false;
        eng::host::resetAll();
    }
    eng::testing::TempDir tmp;

    static uint64_t frame() { return eng::Director::instance()->frameNumber(); }
    // Runs up to and including frame f, and does nothing if that frame has already passed.
    static void stepTo(uint64_t f) {
        while (frame() < f) ASSERT_TRUE(eng::host::step(1));
    }
    // Loads a fresh record on each call, so the result is what was saved and not what the page
    // holds in memory. A name without a stored version gives 0.
    static int storedVersion(const std::string& name) {
        G_GDResConfig record;
        record.load();
        return record.GetVersion(name);
    }
    // No save call follows, so the tests count on SetVersion writing the record itself. An empty
    // list writes nothing.
    static void storeVersions(const std::vector<std::pair<std::string, int>>& versions) {
        G_GDResConfig record;
        for (const auto& [name, version] : versions) record.SetVersion(name, version);
    }
    void writeResConfig(const std::string& json) { writeFile(writable + UI_Cover::kResConfigFile, json); }

    std::string base, writable;
};

// With two archives each has 100 / 2 = 50 % of the bar. The first is unpacked at 0 in frame n + 3,
// the second at 50 in n + 53, and the bar is full in n + 103.
TEST_F(CoverZipTest, UnpacksListedArchivesOneShareOfTheBarEach) {
    // "sub/" has its own folder entry while "deep/er/" has none, so both ways of creating a folder
    // are covered.
    writeZip(writable + "pack_a.zip", {{"a.txt", "alpha"}, {"sub/", ""}, {"sub/b.txt", "beta"}, {"deep/er/c.txt", "gamma"}});
    writeZip(writable + "pack_b.zip", {{"ok.txt", "fine"}, {"../escape.txt", "evil"}});
    writeResConfig(R"([{"name": "pack_a", "version": 2, "file": "pack_a.zip"},
                       {"name": "pack_b", "version": 1, "file": "pack_b.zip"}])");
    // pack_a is stored as 1 and listed as 2, pack_b is not stored at all; both differ from the
    // list and are due.
    storeVersions({{"pack_a", 1}});

    UI_Cover* cover = UI_Cover::getShared();
    ASSERT_NE(cover, nullptr);
    // Taken before the page is shown, as the schedule counts from this frame.
    const uint64_t n = frame();
    cover->setIn(0, true);

    stepTo(n + 2);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_UNZIP);
    ASSERT_EQ(cover->getUnzipList().size(), 2u);
    EXPECT_EQ(cover->getUnzipList()[0].name, "pack_a");
    EXPECT_EQ(cover->getUnzipList()[0].file, "pack_a.zip");
    EXPECT_EQ(cover->getUnzipList()[0].version, 2);
    EXPECT_FALSE(exists(writable + "a.txt"));

    // First step: the bar stays at 0, which is the first archive's target: it is unpacked.
    stepTo(n + 3);
    EXPECT_EQ(cover->getProgress(), 0);
    EXPECT_EQ(readFile(writable + "a.txt"), "alpha");
    EXPECT_EQ(readFile(writable + "sub/b.txt"), "beta");
    EXPECT_EQ(readFile(writable + "deep/er/c.txt"), "gamma");
    EXPECT_EQ(storedVersion("pack_a"), 2);
    // The index already points at the second archive, whose target is 1 * 100 / 2 = 50.
    EXPECT_EQ(cover->getUnzipIndex(), 1);
    EXPECT_EQ(cover->getUnzipTarget(), 50);

    // The bar climbs 1 % per frame to 50, where the second archive is tried. Its entry that
    // leaves the writable folder is refused, so its version is not stored (retried next start).
    stepTo(n + 52);
    // During unpacking the progress is the frame minus n + 3, so n + 52 gives 49, one short of the
    // second target.
    EXPECT_EQ(cover->getProgress(), 49);
    EXPECT_EQ(cover->getUnzipIndex(), 1);
    stepTo(n + 53);
    EXPECT_EQ(cover->getProgress(), 50);
    EXPECT_EQ(cover->getUnzipIndex(), 2);
    EXPECT_EQ(cover->getUnzipTarget(), 100);
    // The first path is where "../" leads from the writable folder; the second is where the entry
    // would land if only the "../" were dropped.
    EXPECT_FALSE(exists(base + "run/escape.txt"));
    EXPECT_FALSE(exists(writable + "escape.txt"));
    EXPECT_EQ(storedVersion("pack_b"), 0);
    EXPECT_EQ(storedVersion("pack_a"), 2);

    // Then to 100, done on the next frame, and the loading starts from 0.
    stepTo(n + 103);
    // A full bar does not end the state in the same frame; loading begins one frame later.
    EXPECT_EQ(cover->getProgress(), 100);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_UNZIP);
    stepTo(n + 104);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
    EXPECT_EQ(cover->getProgress(), 0);
    // Nine frames after loading began at 0, the same distance as without archives, so unpacking
    // only shifts the loading schedule.
    stepTo(n + 113);
    EXPECT_EQ(cover->getProgress(), 9);
    EXPECT_EQ(G_GameRun::getShared()->m_bootPhase, 3);
}

// A failed archive must not block the start. With one archive the next target is 100 at once, so
// the bar climbs from n + 3 to n + 103 and loading follows, while the stored version stays 4 and
// the archive is due again.
TEST_F(CoverZipTest, MissingArchiveKeepsItsOldVersion) {
    writeResConfig(R"([{"name": "gone", "version": 5, "file": "gone.zip"}])");
    storeVersions({{"gone", 4}});
    UI_Cover* cover = UI_Cover::getShared();
    const uint64_t n = frame();
    cover->setIn(0, true);
    stepTo(n + 3);
    EXPECT_EQ(cover->getUnzipIndex(), 1);
    EXPECT_EQ(storedVersion("gone"), 4);
    stepTo(n + 103);
    EXPECT_EQ(cover->getProgress(), 100);
    stepTo(n + 104);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
}

// The archive and the list would be due with the setting on, so only the setting keeps them from
// being unpacked.
TEST_F(CoverZipTest, SettingOffChecksNothing) {
    writeZip(writable + "pack_a.zip", {{"a.txt", "alpha"}});
    writeResConfig(R"([{"name": "pack_a", "version": 2, "file": "pack_a.zip"}])");
    G_File::UseZipRes = false;
    UI_Cover* cover = UI_Cover::getShared();
    const uint64_t n = frame();
    cover->setIn(0, true);
    // The frame in which the page would otherwise enter the unpacking state.
    stepTo(n + 2);
    EXPECT_EQ(cover->getCoverState(), UI_Cover::COVER_LOAD);
    EXPECT_TRUE(cover->getUnzipList().empty());
    EXPECT_EQ(cover->getResConfig(), nullptr);
    EXPECT_FALSE(exists(writable + "a.txt"));
}

// One list file, the versions stored beforehand, and the names expected in the unpacking list, in
// file order.
struct ListCase {
    const char* name;
    const char* json;   // null: no "resConfig.json"
    std::vector<std::pair<std::string, int>> stored;
    std::vector<std::string> listed;
};

// Makes gtest print the case name in place of the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class CoverResListTest : public CoverZipTest, public ::testing::WithParamInterface<ListCase> {};

// Calls the check directly, without showing the page or running frames. Its result has to agree
// with the list: true exactly when something is listed.
TEST_P(CoverResListTest, ListsArchivesWhoseVersionDiffers) {
    const ListCase& c = GetParam();
    if (c.json) writeResConfig(c.json);
    storeVersions(c.stored);
    UI_Cover* cover = UI_Cover::getShared();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->checkRes(), !c.listed.empty());
    std::vector<std::string> names;
    for (const UI_Cover::UnzipEntry& e : cover->getUnzipList()) names.push_back(e.name);
    EXPECT_EQ(names, c.listed);
}

// Any difference counts, so version 1 against a stored 3 is listed too. In MissingFieldsDefault an
// absent version is 0 and equals the 0 of an unknown name, so the first two entries are dropped;
// the third has version 1 and an absent name, and is listed under the empty name.
INSTANTIATE_TEST_SUITE_P(
    Cover, CoverResListTest,
    ::testing::Values(
        ListCase{"NoFile", nullptr, {}, {}},
        ListCase{"Malformed", R"([{"name": "a", "version": 1)", {}, {}},
        ListCase{"NotAnArray", R"({"name": "a", "version": 1, "file": "a.zip"})", {}, {}},
        ListCase{"EmptyArray", "[]", {}, {}},
        ListCase{"SameVersion", R"([{"name": "a", "version": 3, "file": "a.zip"}])", {{"a", 3}}, {}},
        ListCase{"NewerAndUnknown",
                 R"([{"name": "a", "version": 4, "file": "a.zip"}, {"name": "b", "version": 1, "file": "b.zip"},
                     {"name": "c", "version": 2, "file": "c.zip"}])",
                 {{"a", 3}, {"c", 2}}, {"a", "b"}},
        ListCase{"OlderVersionToo", R"([{"name": "a", "version": 1, "file": "a.zip"}])", {{"a", 3}}, {"a"}},
        ListCase{"MissingFieldsDefault", R"([{"file": "x.zip"}, {"name": "c"}, {"version": 1}])", {}, {""}},
        ListCase{"NonObjectsSkipped", R"([1, "x", null, {"name": "d", "version": 2, "file": "d.zip"}])", {}, {"d"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
