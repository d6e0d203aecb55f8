// Resource lookups: image headers, textures and their cache, sprites and frames, the search
// paths, the writable folder and zip archives.
#include <minizip/zip.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "eng/Files.h"
#include "eng/ImageHeader.h"
#include "eng/Particles.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "eng/ZipReader.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace eng;
using eng::testing::TempDir;

namespace {

// Writes small files into a temporary folder and looks them up through Files, the texture and
// frame caches, sprites, particles and ZipReader. SetUp lets the base fixture go first and then
// makes the folder the resource root, so a bare name resolves inside it, while at() gives the full
// name of the same file for writing and comparing. Failed lookups are expected to come back as
// null, false or empty. Where a test asks a cache to drop unused entries it steps a frame first,
// since objects waiting in the autorelease pool still count as used.
class Resources : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Files::shared()->setResourceRoot(dir.path());
    }
    std::string at(const std::string& name) const { return dir.file(name); }
    TempDir dir;
};

// Takes ints because a value such as 0xFF in a braced list would be a narrowing error for a signed
// char. Zero bytes are kept, as nothing here stops at a terminator.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

TEST_F(Resources, ImageHeadersGiveSizesAndEverythingElseIsUnreadable) {
    ASSERT_TRUE(eng::testing::writePng(at("a.png"), 300, 200));
    ASSERT_TRUE(eng::testing::writeJpeg(at("b.jpg"), 640, 480));
    // Progressive frame after a Huffman table (C4 is not a frame header) and a restart-free APP1.
    eng::testing::writeFile(at("c.jpg"), bytes({0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC4, 0x00, 0x03,
                                                0x00, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x01, 0x2C, 0x00, 0x64, 0x01, 0x01,
                                                0x11, 0x00}));
    // The explicit length keeps the two zero bytes at the end. The file has the PNG signature but
    // stops before any size.
    eng::testing::writeFile(at("short.png"), std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    eng::testing::writeFile(at("noframe.jpg"), bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xD9}));
    eng::testing::writeFile(at("text.png"), "not an image at all, but long enough to be read");
    eng::testing::writeFile(at("empty.png"), "");
    struct Case {
        const char* file;
        bool ok;
        int w, h;
    };
    const Case cases[] = {{"a.png", true, 300, 200},   {"b.jpg", true, 640, 480},  {"c.jpg", true, 100, 300},
                          {"short.png", false, 0, 0}, {"noframe.jpg", false, 0, 0}, {"text.png", false, 0, 0},
                          {"empty.png", false, 0, 0}, {"missing.png", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Starting from -1 shows that a failed read sets both outputs to 0 and does not leave them
        // untouched.
        int w = -1, h = -1;
        EXPECT_EQ(ImageHeader::readSize(at(c.file), w, h), c.ok);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // readSize gets the full path, while the cache and the sprite get the bare name and have
        // to find the file through the resource root.
        Texture* t = TextureCache::shared()->add(c.file);
        EXPECT_EQ(t != nullptr, c.ok);
        EXPECT_EQ(Sprite::create(c.file) != nullptr, c.ok);
        if (t) {
            EXPECT_EQ(t->size(), (Size{static_cast<float>(c.w), static_cast<float>(c.h)}));
        }
    }
    // Each factory answers missing input with null, so callers have to check before they use the
    // result.
    EXPECT_EQ(Sprite::create("") , nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithFrame(nullptr), nullptr);
    EXPECT_EQ(SpriteFrame::create(nullptr, Rect{}), nullptr);
}

TEST_F(Resources, TextureCacheSharesOneTexturePerPathAndDropsUnused) {
    eng::testing::writePng(at("img/x.png"), 8, 8);
    eng::testing::writePng(at("img/y.png"), 4, 4);
    Texture* x = TextureCache::shared()->add("img/x.png");
    EXPECT_EQ(TextureCache::shared()->add(at("img/x.png")), x);   // absolute name, same full path
    EXPECT_EQ(TextureCache::shared()->find(at("img/x.png")), x);
    Sprite* s = Sprite::create("img/y.png");
    scene->addChild(s);
    // Drains the pool, so that no pending release makes x look used when removeUnused runs.
    step(1);
    EXPECT_EQ(TextureCache::shared()->count(), 2u);
    TextureCache::shared()->removeUnused();   // x is only the cache's; y is the sprite's too
    EXPECT_EQ(TextureCache::shared()->count(), 1u);
    EXPECT_EQ(TextureCache::shared()->find(at("img/x.png")), nullptr);
    Director::instance()->end();
    // end() only asks for the end; the teardown that empties the cache runs in the next frame. It
    // takes y as well, which a sprite in the scene was using.
    step(1);
    EXPECT_EQ(TextureCache::shared()->count(), 0u);   // purged at teardown
}

TEST_F(Resources, SpriteTextureAndRectRules) {
    eng::testing::writePng(at("a.png"), 64, 32);
    eng::testing::writePng(at("b.png"), 16, 16);
    Sprite* s = Sprite::create("a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{64, 32}));
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_STREQ(s->drawKind(), "sprite");
    // Values a fresh sprite would not have, so a second init that reset any of them would be
    // noticed.
    s->setPosition(10, 20);
    s->setScale(2);
    s->setTag(7);
    s->setLocalZOrder(3);
    s->setVisible(false);
    EXPECT_TRUE(s->initWithFile("b.png"));   // swaps texture and rect, keeps the rest
    EXPECT_EQ(s->getContentSize(), (Size{16, 16}));
    EXPECT_EQ(s->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(s->getScale(), 2);
    EXPECT_EQ(s->getTag(), 7);
    EXPECT_EQ(s->getLocalZOrder(), 3);
    EXPECT_FALSE(s->isVisible());
    // A failed init does not fall back to b.png: the sprite ends up with no texture and a zero
    // size.
    EXPECT_FALSE(s->initWithFile("none.png"));
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{0, 0}));

    Sprite* tiled = Sprite::create("a.png", Rect{0, 0, 640, 32});   // beyond the texture: kept
    EXPECT_EQ(tiled->getContentSize(), (Size{640, 32}));
    // The rect is ten times as wide as the texture. The content size follows the rect, while the
    // texture keeps its 64 pixels.
    EXPECT_EQ(tiled->getTexture()->pixelsWide(), 64);
    // A negative width is stored as given too, neither clamped nor turned positive.
    tiled->setTextureRect(Rect{0, 0, -5, 32});
    EXPECT_EQ(tiled->getContentSize(), (Size{-5, 32}));
    tiled->setTexture("b.png");   // a non-zero rect stays
    EXPECT_EQ(tiled->getTextureRect(), (Rect{0, 0, -5, 32}));

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    empty->setTexture("a.png");   // zero rect: the full texture
    EXPECT_EQ(empty->getContentSize(), (Size{64, 32}));
    // A name that is not found clears the texture; a.png does not stay.
    empty->setTexture("none.png");
    EXPECT_EQ(empty->getTexture(), nullptr);

    SpriteFrame* f = SpriteFrame::create(TextureCache::shared()->add("a.png"), Rect{8, 0, 8, 8});
    SpriteFrameCache::shared()->add("frame", f);
    Sprite* fromFrame = Sprite::createWithFrame(SpriteFrameCache::shared()->find("frame"));
    EXPECT_EQ(fromFrame->getTextureRect(), (Rect{8, 0, 8, 8}));
    EXPECT_EQ(SpriteFrameCache::shared()->find("nope"), nullptr);
    // Frees the sprites that have no parent and ends the pool's hold on the frame. The cache is
    // then its only owner, so removeUnused empties it.
    step(1);
    SpriteFrameCache::shared()->removeUnused();
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 0u);
}

TEST_F(Resources, PlistFixturesCarryTheirDuration) {
    ASSERT_TRUE(eng::testing::writePlist(at("fx/a.plist"), 0.5));
    ASSERT_TRUE(eng::testing::writePlist(at("fx/forever.plist"), -1));
    // Well-formed, but with no duration to read, so creation fails just as it does for a missing
    // file. A negative duration, by contrast, is a valid value and is passed through unchanged.
    eng::testing::writeFile(at("fx/none.plist"), "<plist version=\"1.0\"><dict></dict></plist>");
    Particles* a = Particles::create("fx/a.plist");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.5f);
    Particles* forever = Particles::create("fx/forever.plist");
    ASSERT_NE(forever, nullptr);
    EXPECT_FLOAT_EQ(forever->getDuration(), -1.0f);
    EXPECT_EQ(Particles::create("fx/none.plist"), nullptr);
    EXPECT_EQ(Particles::create("fx/missing.plist"), nullptr);
}

TEST_F(Resources, SearchPathsResolveInOrder) {
    Files* files = Files::shared();
    eng::testing::writeFile(at("lang/en/t.txt"), "en");
    eng::testing::writeFile(at("lang/cn/t.txt"), "cn");
    eng::testing::writeFile(at("lang/cn/only.txt"), "cn only");
    eng::testing::writeFile(at("root.txt"), "root");
    // A folder with a file-like name inside the first added path, so the lookup of adir.txt
    // further down really meets it.
    files->createDirectory(at("lang/en/adir.txt"));
    files->addSearchPath("lang/en");
    files->addSearchPath("lang/cn/");
    // The root comes first, then the added paths in the order they were added. Relative entries
    // are stored as full paths, and each ends in one slash whether or not it was given with one.
    EXPECT_EQ(files->searchPaths(), (std::vector<std::string>{dir.path(), at("lang/en/"), at("lang/cn/")}));
    EXPECT_EQ(files->readText("t.txt"), "en");   // the first existing file wins
    EXPECT_EQ(files->readText("only.txt"), "cn only");
    // Found because the root itself stays on the list when other paths are added.
    EXPECT_EQ(files->readText("root.txt"), "root");
    EXPECT_EQ(files->fullPath("adir.txt"), "");   // a folder is not a file
    EXPECT_EQ(files->fullPath(""), "");
    EXPECT_EQ(files->fullPath("none.txt"), "");
    // readBytes gives an empty result for a missing file, so a caller cannot tell it from an empty
    // one by this alone.
    EXPECT_TRUE(files->readBytes("none.txt").empty());
    EXPECT_EQ(files->fullPath(at("lang/cn/t.txt")), at("lang/cn/t.txt"));   // absolute names as given
    EXPECT_EQ(files->fullPath(at("lang/xx/t.txt")), "");
    eng::testing::writeFile(at("lang/cn/late.txt"), "late");   // no lookup cache
    EXPECT_EQ(files->readText("late.txt"), "late");
    TempDir other;
    files->addSearchPath(other.path());   // absolute entries as given
    eng::testing::writeFile(other.file("abs.txt"), "abs");
    EXPECT_EQ(files->fullPath("abs.txt"), other.file("abs.txt"));
}

TEST_F(Resources, WritablePathEndsWithSlashAndIsCreated) {
    Files* files = Files::shared();
    // Given without a slash and with a parent that does not exist yet. The getter's result ends in
    // one, so a file name can be appended directly.
    files->setWritablePath(at("w/deep"));
    const std::string w = files->getWritablePath();
    EXPECT_EQ(w, at("w/deep/"));
    EXPECT_TRUE(files->directoryExists(w));
    EXPECT_TRUE(files->createDirectory(at("a/b/c")));
    // Repeated on purpose: a folder that already exists counts as success.
    EXPECT_TRUE(files->createDirectory(at("a/b/c")));
}

TEST_F(Resources, RelativeFoldersGiveFullPathsThatReadBack) {
    Files* files = Files::shared();
    eng::testing::writeFile(at("rel/res/ui/scene.txt"), "scene");
    char cwd[4096];
    // Saved before the change, because the working directory belongs to the whole process and
    // later tests run in it too.
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    files->setResourceRoot("rel/res");
    files->addSearchPath("ui/");
    // The leading "./" does not show up in the path that comes back.
    files->setWritablePath("./rel/w");
    // Looked up from inside the folder but used after going back, where a relative result would no
    // longer lead to the file.
    const std::string full = files->fullPath("scene.txt");
    const std::string writable = files->getWritablePath();
    ASSERT_EQ(::chdir(cwd), 0);   // the folders stay where they were when they were set
    EXPECT_EQ(full, at("rel/res/ui/scene.txt"));
    EXPECT_EQ(files->readText(full), "scene");   // a full path is not searched again
    EXPECT_EQ(writable, at("rel/w/"));
    eng::testing::writeFile(writable + "gd.sav", "saved");
    EXPECT_EQ(files->readText(writable + "gd.sav"), "saved");
}

// Entry names are read at their stored length; a name no path can hold refuses the archive.
TEST_F(Resources, ZipNamesAreReadWholeAndOverlongNamesRefused) {
    struct Case {
        size_t length;
        bool opens;
    };
    // 4095 and 4096 pin the limit from both sides; the shortest and the longest show that it holds
    // well away from the edge.
    for (const Case c : {Case{300, true}, Case{4095, true}, Case{4096, false}, Case{9000, false}}) {
        SCOPED_TRACE(c.length);
        // Named by the length and not by the entry, so the archive's own file name stays short and
        // each case has its own file.
        const std::string zipPath = at("long" + std::to_string(c.length) + ".zip");
        const std::string name(c.length, 'n');
        zipFile zf = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zf, nullptr);
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1), ZIP_OK);
        zipWriteInFileInZip(zf, "x", 1);
        zipCloseFileInZip(zf);
        zipClose(zf, nullptr);
        std::unique_ptr<ZipReader> zip = ZipReader::open(zipPath);
        // An overlong name already makes open fail, before any entry is read. The ASSERT also
        // keeps a wrong result from reaching the checks below.
        ASSERT_EQ(zip != nullptr, c.opens);
        if (zip) {
            ASSERT_EQ(zip->count(), 1u);
            // Compares the whole string, so a name cut at some buffer size would fail.
            EXPECT_EQ(zip->name(0), name);
        }
    }
}

TEST_F(Resources, ZipEntriesComeInArchiveOrder) {
    const std::string zipPath = at("pack.zip");
    zipFile zf = zipOpen64(zipPath.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    // The names are not in alphabetical order, so a sorted listing would fail the test. The folder
    // entry has no data, and inner.bin starts with a zero byte, which the explicit length of 3
    // keeps in the string.
    const std::pair<std::string, std::string> entries[] = {
        {"z_last_by_name.txt", "first"}, {"folder/", ""}, {"folder/inner.bin", std::string("\0\1\2", 3)}, {"a.txt", "third"}};
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        // The folder entry is only opened and closed; there is nothing to write for it.
        if (!data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    // Closing writes the archive's central directory, without which it could not be opened again.
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);

    auto zip = ZipReader::open(zipPath);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip->count(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(entries[i].first);
        EXPECT_EQ(zip->name(i), entries[i].first);
        std::vector<uint8_t> out;
        ASSERT_TRUE(zip->read(i, out));
        EXPECT_EQ(std::string(out.begin(), out.end()), entries[i].second);
    }
    std::vector<uint8_t> out;
    // Four entries have the indexes 0 to 3, so 4 is the first one out of range; read answers
    // false.
    EXPECT_FALSE(zip->read(4, out));
    // Begins with the letters of a zip signature but has no archive structure behind them. It
    // gives null, just like a file that does not exist.
    eng::testing::writeFile(at("bad.zip"), "PK not really");
    EXPECT_EQ(ZipReader::open(at("bad.zip")), nullptr);
    EXPECT_EQ(ZipReader::open(at("missing.zip")), nullptr);
}

}  // namespace
