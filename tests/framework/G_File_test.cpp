/*
 * These tests write bytes to disk and read them back to pin down the binary format, the cursor and
 * the path lookup of the file class. Expected bytes are compared with the whole file on disk, and
 * reads run over small hand-made buffers. Writing tests let the writer go out of scope before its
 * file is opened again. The path tests work on the shared file service, whose root and writable
 * folder the fixture points at a temporary folder before each test.
 */
#include "framework/G_File.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/DataTestSupport.h"

using Y_Arcade::G_File;
using datatest::Bytes;

namespace {

// GoogleTest builds a new fixture object for each test, so a test cannot depend on files another
// one put in its folder.
class GFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path();
        eng::Files::shared()->setResourceRoot(dir);
        eng::Files::shared()->setWritablePath(dir);
    }
    // Takes a name relative to the temporary folder and returns the full path. Names are appended
    // directly, so dir has to end with a separator.
    std::string put(const std::string& name, const std::vector<uint8_t>& bytes) {
        datatest::writeFile(dir + name, bytes);
        return dir + name;
    }
    eng::testing::TempDir tmp;
    std::string dir;
};

// Every value kind is written in the encoding the tables and save files use.
TEST_F(GFileTest, WritesTheEncodingOfEveryValueKind) {
    // bytes is the complete expected file, so a stray length prefix, type tag or padding byte
    // would fail the comparison as well.
    struct Case {
        const char* what;
        std::function<void(G_File&)> write;
        std::vector<uint8_t> bytes;
    };
    // Numbers are big-endian: 300 is 0x012C and lands as 00 00 01 2C, while the short -2 is
    // 0xFFFE. Floats and doubles are their IEEE 754 bits in the same order. A string ends at its
    // first NUL, so the three bytes a, NUL, b leave only 61 00, and a zero-length writeData adds
    // nothing.
    const Case cases[] = {
        {"int -1", [](G_File& f) { f.writeInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"int 300", [](G_File& f) { f.writeInt(300); }, {0x00, 0x00, 0x01, 0x2C}},
        {"float 1.0", [](G_File& f) { f.writeFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"string gd", [](G_File& f) { f.writeString("gd"); }, {0x67, 0x64, 0x00}},
        {"empty string", [](G_File& f) { f.writeString(""); }, {0x00}},
        {"bools", [](G_File& f) { f.writeBool(true); f.writeBool(false); }, {0x01, 0x00}},
        {"short -2", [](G_File& f) { f.writeShort(-2); }, {0xFF, 0xFE}},
        {"double 1.0", [](G_File& f) { f.writeDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"raw data", [](G_File& f) { const uint8_t d[] = {9, 8}; f.writeData(d, 2); f.writeData(d, 0); }, {9, 8}},
        {"embedded NUL", [](G_File& f) { f.writeString(std::string("a\0b", 3)); }, {0x61, 0x00}},
    };
    for (const Case& c : cases) {
        // One path serves all the cases; this works because opening a writer empties the file.
        std::string path = dir + "enc.bin";
        {
            // The writer lives in an inner scope, so it is gone before the bytes are read back.
            G_File f(path, G_File::FILE_OPEN_WRITE);
            ASSERT_TRUE(f.isOpenSucc()) << c.what;
            c.write(f);
            EXPECT_TRUE(f.isWriteSucc()) << c.what;
        }
        EXPECT_EQ(datatest::readFile(path), c.bytes) << c.what;
    }
}

// The format carries no type information, so the reads must repeat the exact order of the writes.
// The exact comparison of the doubles holds because all 64 bits are stored.
TEST_F(GFileTest, ReadsBackEveryValueKind) {
    std::string path = dir + "all.bin";
    {
        G_File f(path, G_File::FILE_OPEN_WRITE);
        f.writeBool(true);
        f.writeShort(-12345);
        f.writeInt(INT32_MIN);
        f.writeFloat(-2.5f);
        f.writeDouble(3.141592653589793);
        f.writeString("hello");
        f.writeString("");
        const uint8_t raw[] = {1, 2, 3};
        f.writeData(raw, 3);
    }
    G_File r(path, G_File::FILE_OPEN_READ);
    ASSERT_TRUE(r.isOpenSucc());
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readShort(), -12345);
    EXPECT_EQ(r.readInt(), INT32_MIN);
    EXPECT_EQ(r.readFloat(), -2.5f);
    EXPECT_EQ(r.readDouble(), 3.141592653589793);
    EXPECT_EQ(r.readString(), "hello");
    EXPECT_EQ(r.readString(), "");
    uint8_t raw[8] = {};
    // A short readData moves the cursor only by the 3 bytes it delivered, not the 8 requested, so
    // the file ends as read over but not overloaded.
    EXPECT_EQ(r.readData(raw, 8), 3);   // only what is left
    EXPECT_EQ(raw[2], 3);
    EXPECT_TRUE(r.isReadOver());
    EXPECT_FALSE(r.isOverLoad());
}

// The reading edge cases, each on its own small buffer.
TEST_F(GFileTest, ReadEdgeCases) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(G_File&)> check;
    };
    const Case cases[] = {
        {"3-byte int is an over-read", {1, 2, 3},
         [](G_File& f) {
             // A number that does not fit yields 0, yet the cursor still moves by the full width:
             // 0 + 4 = 4, past the size of 3. That overshoot separates an over-read from a cursor
             // resting exactly at the end.
             EXPECT_EQ(f.readInt(), 0);
             EXPECT_TRUE(f.isReadOver());
             EXPECT_TRUE(f.isOverLoad());
             EXPECT_EQ(f.getCursor(), 4u);
         }},
        {"4-byte int consumes the file", {0, 0, 1, 0x2C},
         [](G_File& f) {
             EXPECT_EQ(f.readInt(), 300);
             EXPECT_TRUE(f.isReadOver());
             EXPECT_FALSE(f.isOverLoad());
         }},
        {"after an over-read a bool fails too", {1, 1, 1},
         [](G_File& f) {
             // The failed int leaves the cursor at 4 of 3, so the bool is false although each byte
             // in the buffer is 1.
             f.readInt();
             EXPECT_FALSE(f.readBool());
             EXPECT_TRUE(f.isOverLoad());
         }},
        {"only the byte 1 is true", {2, 1, 0xFF},
         [](G_File& f) {
             EXPECT_FALSE(f.readBool());
             EXPECT_TRUE(f.readBool());
             EXPECT_FALSE(f.readBool());
         }},
        {"string without NUL at the end", {0x61, 0x62},
         [](G_File& f) {
             // The end of the buffer also terminates a string; only the next read, which starts
             // with nothing left, counts as an over-read.
             EXPECT_EQ(f.readString(), "ab");
             EXPECT_FALSE(f.isOverLoad());
             EXPECT_EQ(f.readString(), "");
             EXPECT_TRUE(f.isOverLoad());
         }},
        {"skip clamps to the last byte", std::vector<uint8_t>(10, 7),
         [](G_File& f) {
             f.skip(0);
             EXPECT_EQ(f.getCursor(), 0u);
             // The furthest skip can reach is size - 1, here 9, so one byte always remains and
             // skipping alone does not finish this file.
             f.skip(100);
             EXPECT_EQ(f.getCursor(), 9u);
             EXPECT_FALSE(f.isReadOver());
         }},
        {"readData of 0 is an over-read", {1, 2},
         [](G_File& f) {
             uint8_t d[2];
             EXPECT_EQ(f.readData(d, 0), -1);
             EXPECT_TRUE(f.isOverLoad());
         }},
        {"readData at the end gives 0, past it -1", {1, 2},
         [](G_File& f) {
             uint8_t d[4];
             EXPECT_EQ(f.readData(d, 2), 2);
             EXPECT_EQ(f.readData(d, 2), 0);
             EXPECT_FALSE(f.isOverLoad());
             // The cursor sits at 2 of 2, where readData still answers 0. This extra read pushes
             // it past the end and turns the answer into -1.
             f.readBool();
             EXPECT_EQ(f.readData(d, 2), -1);
         }},
        {"a cursor moved far away never reads outside", {1, 2, 3, 4},
         [](G_File& f) {
             // Adding 4 to this cursor wraps around to 2, which a plain "cursor + width <= size"
             // check would accept for a 4-byte buffer. Unlike skip, skipTo does not clamp, and
             // moving back to 2 makes reads work again.
             f.skipTo(UINT64_MAX - 1);
             EXPECT_EQ(f.readInt(), 0);
             EXPECT_EQ(f.readDouble(), 0.0);
             EXPECT_TRUE(f.isOverLoad());
             f.skipTo(2);
             EXPECT_EQ(f.readShort(), 0x0304);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = put("edge.bin", c.bytes);
        G_File f(path, G_File::FILE_OPEN_READ);
        ASSERT_TRUE(f.isOpenSucc());
        c.check(f);
    }
}

TEST_F(GFileTest, MissingOrEmptyFilesDoNotOpenAndReadSafely) {
    put("empty.bin", {});
    for (const std::string& name : {dir + "missing.bin", dir + "empty.bin", std::string()}) {
        G_File f(name, G_File::FILE_OPEN_READ);
        EXPECT_FALSE(f.isOpenSucc()) << name;
        f.skip(5);   // an empty buffer keeps its cursor at 0
        // Clamping to the last byte has no valid result when the size is 0, so this case needs its
        // own handling.
        EXPECT_EQ(f.getCursor(), 0u);
        EXPECT_EQ(f.readInt(), 0);
        EXPECT_EQ(f.readString(), "");
        EXPECT_TRUE(f.isOverLoad());
    }
    G_File other(dir + "missing.bin", 7);
    EXPECT_FALSE(other.isOpenSucc());
}

TEST_F(GFileTest, RelativeNamesResolveThroughSearchPathsAndWritersEmptyTheirFile) {
    eng::Files::shared()->createDirectory(dir + "data");
    put("data/t.bin", Bytes().i(42).v);
    // The relative name is found through the resource root that SetUp installed.
    G_File r("data/t.bin", G_File::FILE_OPEN_READ);
    ASSERT_TRUE(r.isOpenSucc());
    EXPECT_EQ(r.readInt(), 42);
    EXPECT_TRUE(G_File::isFileExist("data/t.bin"));
    EXPECT_FALSE(G_File::isFileExist("data/none.bin"));
    EXPECT_EQ(G_File::getFullFilePath("data/t.bin"), dir + "data/t.bin");

    { G_File w(dir + "data/t.bin", G_File::FILE_OPEN_WRITE); }
    // Constructing a writer and dropping it without a single write is enough to truncate the file.
    EXPECT_TRUE(datatest::readFile(dir + "data/t.bin").empty());
    // Reads on a writer and writes on a reader do nothing.
    G_File w(dir + "w.bin", G_File::FILE_OPEN_WRITE);
    EXPECT_EQ(w.readInt(), 0);
    EXPECT_TRUE(w.isOverLoad());
    G_File r2(dir + "none.bin", G_File::FILE_OPEN_READ);
    r2.writeInt(5);
    EXPECT_FALSE(r2.isWriteSucc());
}

TEST_F(GFileTest, WriteStatusReportsAFullDisk) {
    // On Linux this device opens normally but refuses writes for lack of space. The status must
    // show that right after writeInt, while the writer is still open, so a failure held back in a
    // buffer until closing would not pass.
    G_File f("/dev/full", G_File::FILE_OPEN_WRITE);
    ASSERT_TRUE(f.isOpenSucc());
    f.writeInt(1);
    EXPECT_FALSE(f.isWriteSucc());
}

TEST_F(GFileTest, SearchPathsByLanguage) {
    struct Case {
        int language;
        const char* lang;
        const char* plant;
    };
    // Languages 3 and 4 have their own lang folder but share hvq_en with English. Values outside 0
    // to 4, such as 7 and -1, fall back to the same folders as 1.
    const Case cases[] = {{0, "cn", "hvq_cn"}, {1, "cn_t", "hvq_cn"}, {2, "en", "hvq_en"}, {3, "vie", "hvq_en"},
                          {4, "idn", "hvq_en"}, {7, "cn_t", "hvq_cn"}, {-1, "cn_t", "hvq_cn"}};
    for (const Case& c : cases) {
        eng::Files::shared()->setResourceRoot(dir);
        G_File::initSearchPath(c.language);
        // The vectors are compared whole and in order, so entries left from the previous language
        // would fail the test.
        std::vector<std::string> expect = {dir,
                                           dir + "loading/",
                                           dir + "ani/",
                                           dir + "ui/",
                                           dir + "res_plant/",
                                           dir + "res_plant/uis/",
                                           dir + "lang/" + c.lang + "/",
                                           dir + "lang/" + c.plant + "/"};
        EXPECT_EQ(eng::Files::shared()->searchPaths(), expect) << c.language;
    }
}

TEST_F(GFileTest, ZipResourcesPutTheWritableFolderIntoTheSearch) {
    G_File::UseZipRes = true;
    G_File::initSearchPath(2);
    // The flag is static and would otherwise stay on for later tests, so it is reset as soon as
    // the paths are built.
    G_File::UseZipRes = false;
    // The second dir is the writable folder, placed after loading/ and ahead of the other resource
    // folders. It equals the first entry only because SetUp uses one folder for both roles.
    std::vector<std::string> expect = {dir,           dir + "loading/",       dir,
                                       dir + "ani/",  dir + "ui/",            dir + "res_plant/",
                                       dir + "res_plant/uis/", dir + "lang/en/", dir + "lang/hvq_en/"};
    EXPECT_EQ(eng::Files::shared()->searchPaths(), expect);
    EXPECT_EQ(G_File::getWritablePath(), dir);
}

}  // namespace
