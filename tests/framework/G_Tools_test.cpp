/*
 * Pins what the static helpers of G_Tools return for chosen inputs, mostly the edge values: random
 * draws, angles, plane geometry, text, packed colours, dates, zip extraction and screen capture.
 * The pure helpers are checked by direct calls, several through tables of cases. The date, zip and
 * capture tests first set up state shared by the process (the clock, the file service, the
 * director), so their set-up has to run before the calls it serves. The zip tests build their
 * archives with minizip in a temporary folder, extract them below it, and then look at which files
 * exist.
 */
#include "framework/G_Tools.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cmath>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "framework/data/DataTestSupport.h"

using Y_Arcade::G_Tools;
using eng::Vec2;

namespace {

constexpr float kPi = 3.1415927f;

TEST(GToolsRandom, RangesExcludeTheirUpperBound) {
    EXPECT_EQ(G_Tools::getRandom(0u), 0);
    EXPECT_EQ(G_Tools::getRandom(1u), 0);
    // An empty or reversed range gives back its lower bound, so (5, 5) and (5, 3) both yield 5.
    EXPECT_EQ(G_Tools::getRandom(5, 5), 5);
    EXPECT_EQ(G_Tools::getRandom(5, 6), 5);
    EXPECT_EQ(G_Tools::getRandom(5, 3), 5);
    // Both values of the range have to turn up in the 2000 draws; a draw stuck on the lower bound
    // would pass the range check alone.
    bool saw3 = false, saw4 = false;
    for (int k = 0; k < 2000; ++k) {
        int v = G_Tools::getRandom(3, 5);
        ASSERT_TRUE(v == 3 || v == 4) << v;
        saw3 = saw3 || v == 3;
        saw4 = saw4 || v == 4;
        int n = G_Tools::getRandom(7u);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        ASSERT_LE(G_Tools::getRandom(), 0x7FFFF);
        // The span is 4294967295, which overflows a signed int. The draw itself has 19 bits, so
        // the result stays within 524287 of the lower bound and never comes near the upper one.
        int w = G_Tools::getRandom(INT32_MIN, INT32_MAX);   // a span wider than int
        ASSERT_GE(w, INT32_MIN);
        ASSERT_LE(w, INT32_MIN + 0x7FFFF);
    }
    EXPECT_TRUE(saw3 && saw4);
    // A negative n is a huge unsigned bound, so the draw is the raw 19 bits.
    for (int k = 0; k < 100; ++k) ASSERT_LE(G_Tools::getRandom(static_cast<unsigned>(-1)), 0x7FFFF);
}

TEST(GToolsAngles, DirectionsSnapToTheAxes) {
    // The zero vector has no direction, yet it gives a fixed answer, three quarters of a turn.
    EXPECT_FLOAT_EQ(G_Tools::getAngle_Hor_R(Vec2(0, 0)), 3 * kPi / 2);
    EXPECT_FLOAT_EQ(G_Tools::getAngle_Hor_R(Vec2(-1, 0)), kPi);
    EXPECT_FLOAT_EQ(G_Tools::getAngle_Hor_R(Vec2(0, 1)), kPi / 2);
    EXPECT_FLOAT_EQ(G_Tools::getAngle_Hor_R(Vec2(1, 0)), 0.0f);
    EXPECT_NEAR(G_Tools::getAngle_Hor_R(Vec2(1, -1)), 7 * kPi / 4, 1e-5);
    // With two points the angle is that of the second minus the first: (1, 4) - (2, 3) = (-1, 1),
    // which is 135 degrees.
    EXPECT_NEAR(G_Tools::getAngle_Hor_R(Vec2(2, 3), Vec2(1, 4)), 3 * kPi / 4, 1e-5);
}

TEST(GToolsAngles, TurningAndDifferences) {
    struct Case {
        float cur, target, step;
        // 1 means the angles and the step are in degrees, 0 in radians.
        int deg;
        float expect;
    };
    // The turn takes the shorter way and stops at the target. 350 to 10 is a gap of 20, less than
    // the step of 30, so it lands on 10; 350 to 90 goes up 30 to 380, wrapped to 20; 10 to 300
    // goes down 15 to -5, wrapped to 355. A half turn, 0 to 180, goes up. Inputs outside one turn
    // are wrapped first: -30 to 720 is 330 to 0, hence 335.
    const Case turns[] = {{350, 10, 30, 1, 10},   {350, 90, 30, 1, 20},   {10, 300, 15, 1, 355},
                          {0, 180, 10, 1, 10},    {90, 80, 30, 1, 80},    {-30, 720, 5, 1, 335},
                          {0.1f, 6.2f, 0.5f, 0, 6.2f}, {1.0f, 2.0f, 0.25f, 0, 1.25f}};
    for (const Case& c : turns)
        EXPECT_NEAR(G_Tools::updateAngle(c.cur, c.target, c.step, c.deg), c.expect, 1e-4)
            << c.cur << " -> " << c.target;
    EXPECT_NEAR(G_Tools::getAngleDiff(0.1f, 6.2f, 0), 6.1f - kPi, 1e-4);
    // A gap above half a turn has half a turn taken off: 350 - 10 = 340, and 340 - 180 = 160. The
    // shorter arc would be 20, so this result is not the one updateAngle turns by. A gap of 30
    // comes back as it is.
    EXPECT_NEAR(G_Tools::getAngleDiff(10, 350, 1), 160, 1e-4);
    EXPECT_NEAR(G_Tools::getAngleDiff(10, 40, 1), 30, 1e-4);
    EXPECT_NEAR(G_Tools::adjustAngle(-90, 1), 270, 1e-4);
    EXPECT_NEAR(G_Tools::adjustAngle(725, 1), 5, 1e-4);
    // Adding a full turn to -1e-9 rounds in float to the full turn itself, which is outside the
    // half-open range, so the wrapped result has to be brought below it.
    float tiny = G_Tools::adjustAngle(-1e-9f, 0);
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 6.2831855f);
}

TEST(GToolsGeometry, SegmentAndCircle) {
    Vec2 a(0, -10), b(0, 10);
    // The segment runs along x = 0, so the centre's distance is its x: 3 is within the radius of
    // 5, and 6 in the next check is not.
    EXPECT_TRUE(G_Tools::isLineIntersectCircle(Vec2(3, 0), 5, a, b));
    EXPECT_FALSE(G_Tools::isLineIntersectCircle(Vec2(6, 0), 5, a, b));
    EXPECT_TRUE(G_Tools::isLineIntersectCircle(Vec2(0, 0), 5, Vec2(-4, 0), Vec2(0, 4)));   // both ends inside
    // The endless line passes through this centre, but the nearest point of the segment is b, 10
    // away.
    EXPECT_FALSE(G_Tools::isLineIntersectCircle(Vec2(0, 20), 5, a, b));   // the foot lies beyond b
    // The centre is about 0.71 from the line y = x, and its foot lies between the ends.
    EXPECT_TRUE(G_Tools::isLineIntersectCircle(Vec2(10, 11), 5, Vec2(0, 0), Vec2(20, 20)));
    EXPECT_FALSE(G_Tools::isLineIntersectCircle(Vec2(100, 100), 5, Vec2(0, 0), Vec2(0.0001f, 0)));
}

TEST(GToolsGeometry, SegmentsRectanglesAndSides) {
    EXPECT_TRUE(G_Tools::isTwoLineIntersect(Vec2(0, 0), Vec2(10, 10), Vec2(0, 10), Vec2(10, 0)));
    EXPECT_FALSE(G_Tools::isTwoLineIntersect(Vec2(0, 0), Vec2(1, 1), Vec2(0, 10), Vec2(10, 0)));
    EXPECT_TRUE(G_Tools::isTwoLineIntersect(Vec2(0, 0), Vec2(5, 0), Vec2(5, 0), Vec2(5, 5)));   // touching
    // Two pieces of the same line count as crossing even with a gap between them, here from x = 1
    // to x = 5.
    EXPECT_TRUE(G_Tools::isTwoLineIntersect(Vec2(0, 0), Vec2(1, 0), Vec2(5, 0), Vec2(9, 0)));   // one line
    eng::Rect r(0, 0, 10, 10);
    // One end inside is enough; the next segment has both ends outside and crosses two sides.
    EXPECT_TRUE(G_Tools::isLineIntersectRect(r, Vec2(5, 5), Vec2(50, 50)));
    EXPECT_TRUE(G_Tools::isLineIntersectRect(r, Vec2(-5, 5), Vec2(15, 5)));
    EXPECT_FALSE(G_Tools::isLineIntersectRect(r, Vec2(-5, 20), Vec2(15, 30)));
    // 1 is the left side when looking from the first point to the second, -1 the right. A point
    // 0.001 off the line counts as on it and gives 0.
    EXPECT_EQ(G_Tools::pointAtLine_LR(Vec2(0, 0), Vec2(10, 0), Vec2(5, 1)), 1);
    EXPECT_EQ(G_Tools::pointAtLine_LR(Vec2(0, 0), Vec2(10, 0), Vec2(5, -1)), -1);
    EXPECT_EQ(G_Tools::pointAtLine_LR(Vec2(0, 0), Vec2(10, 0), Vec2(5, 0.001f)), 0);
    // The result has three values and is no truth value: -1 inside, 0 on the edge, 1 outside. The
    // edge has some width, since 5.01 against a radius of 5 still gives 0.
    EXPECT_EQ(G_Tools::isPointInCircle(Vec2(0, 0), Vec2(3, 0), 5), -1);
    EXPECT_EQ(G_Tools::isPointInCircle(Vec2(0, 0), Vec2(5.01f, 0), 5), 0);
    EXPECT_EQ(G_Tools::isPointInCircle(Vec2(0, 0), Vec2(6, 0), 5), 1);
    EXPECT_FLOAT_EQ(G_Tools::getLineLenght(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(G_Tools::getFibonacci(2), 1.0);
    EXPECT_NEAR(G_Tools::getFibonacci(10), 55.0, 1e-9);
}

TEST(GToolsStrings, FormattingAndParsing) {
    std::string longText(600, 'x');
    // The text is cut at 511 characters without an error, so longer strings cannot be built this
    // way.
    EXPECT_EQ(G_Tools::makeStr("%s", longText.c_str()), std::string(511, 'x'));
    EXPECT_EQ(G_Tools::makeStr("%d-%s", 7, "a"), "7-a");

    struct NumCase {
        int value, kind;
        const char* text;
    };
    // Kind 2 steps at thousands (K, M, B), kind 1 at 10000 (W) and 100000000 (Y), kind 0 leaves
    // the number plain. One decimal is kept, and a zero tenth is dropped, as in 1050 to 1K. 1999
    // is rounded up while printing and so keeps its zero as 2.0K. Numbers below the first step and
    // the negative one stay as they are.
    const NumCase nums[] = {{1050, 2, "1K"},        {1500, 2, "1.5K"}, {2500000, 2, "2.5M"}, {1999, 2, "2.0K"},
                            {999, 2, "999"},        {12000, 1, "1.2W"}, {9999, 1, "9999"},  {10000, 1, "1W"},
                            {300000000, 1, "3Y"},   {2000000000, 2, "2B"}, {5000, 0, "5000"}, {-5000, 2, "-5000"}};
    for (const NumCase& c : nums) EXPECT_EQ(G_Tools::numberStr(c.value, c.kind), c.text) << c.value;

    EXPECT_EQ(G_Tools::getNumDigit(0), 1);
    EXPECT_EQ(G_Tools::getNumDigit(-123), 3);
    // -2147483648 has no positive counterpart in int, so its digits cannot be counted by negating
    // it as an int.
    EXPECT_EQ(G_Tools::getNumDigit(INT32_MIN), 10);
    EXPECT_EQ(G_Tools::strToInt(nullptr), 0);
    EXPECT_EQ(G_Tools::strToInt("-42x7"), -42);
    EXPECT_EQ(G_Tools::strToInt("abc"), 0);

    // Letters before the first digit are skipped, then digits and minus signs are gathered up to
    // the x. A minus between digits makes the whole number negative, so 12-34 reads as -1234. The
    // true flag cuts what was read from the string.
    std::string s = "ab12-34x9";
    EXPECT_EQ(G_Tools::getIntValue(s, true), -1234);
    EXPECT_EQ(s, "x9");
    std::string t = "-7q";
    // A minus before the first digit is skipped like any other character, so the result is 7; with
    // false the string is left whole.
    EXPECT_EQ(G_Tools::getIntValue(t, false), 7);
    EXPECT_EQ(t, "-7q");
    std::string u = "12 hello world";
    // Leading digits and spaces are skipped and the word ends at the next space, which stays in
    // the remainder.
    EXPECT_EQ(G_Tools::getStringValue(u, true), "hello");
    EXPECT_EQ(u, " world");
    std::string v = "1234";
    EXPECT_EQ(G_Tools::getStringValue(v, true), "");
    EXPECT_EQ(v, "");

    // Only the first match is replaced; the second dot stays.
    EXPECT_EQ(G_Tools::replaceStr("a.b.c", '.', "--"), "a--b.c");
    EXPECT_EQ(G_Tools::replaceStr("abc", 'z', "--"), "abc");
    EXPECT_EQ(G_Tools::replaceStr("x%dy", std::string("%d"), "5"), "x5y");
    EXPECT_EQ(G_Tools::replaceStr("xy%", std::string("%d"), "5"), "xy5");
    EXPECT_EQ(G_Tools::replaceStr("xy", std::string(""), "5"), "xy");
}

TEST(GToolsColours, PackedColours) {
    EXPECT_EQ(G_Tools::makeColor3B(0x7F102030), eng::Color3B(0x10, 0x20, 0x30));
    // The top byte is transparency, the reverse of alpha: 0x00 gives 255 and 0xFF gives 0. A plain
    // 0xRRGGBB constant is therefore opaque.
    EXPECT_EQ(G_Tools::makeColor4B(0x00102030), eng::Color4B(0x10, 0x20, 0x30, 255));
    EXPECT_EQ(G_Tools::makeColor4B(static_cast<int>(0xFF102030)), eng::Color4B(0x10, 0x20, 0x30, 0));
    EXPECT_FLOAT_EQ(G_Tools::makeColor4F(0x00FF0000).r, 1.0f);
    // The first argument goes into the top byte unchanged, without the reversal makeColor4B
    // applies when reading.
    EXPECT_EQ(G_Tools::makeColorInt(0x80, 1, 2, 3), static_cast<int>(0x80010203u));
}

TEST(GToolsDates, LocalDatesFromTheClock) {
    datatest::fixDate(2023, 12, 31);
    int lastDay = G_Tools::getCurrentDate(0);
    EXPECT_EQ(lastDay, 20231231);
    EXPECT_EQ(G_Tools::getCurrentWeek(), 0);   // a Sunday
    EXPECT_EQ(G_Tools::getCurrentTime(0), 120000);
    // The argument is an offset in seconds: noon plus 61 is 12:01:01.
    EXPECT_EQ(G_Tools::getCurrentTime(61), 120101);
    EXPECT_LT(lastDay, G_Tools::getCurrentDate(86400));
    int d, t;
    G_Tools::getCurrent_DT(d, t);
    EXPECT_EQ(d, 20231231);
    EXPECT_EQ(t, 120000);
    // Taken before the clock is moved; the two seconds added next are the difference expected.
    struct timeval tv = G_Tools::getSystemTime2();
    eng::clock::setFixed(eng::clock::now() + 2);
    EXPECT_NEAR(G_Tools::calculateDeltaTime(tv), 2.0f, 1e-3);
    // The clock is shared, so it is put back for the tests that follow.
    eng::clock::useReal();

    // First date minus second, in days, so an earlier first date gives a negative count.
    EXPECT_EQ(G_Tools::getDurDate(20240301, 20240228), 2);   // leap year
    EXPECT_EQ(G_Tools::getDurDate(20230301, 20230228), 1);
    EXPECT_EQ(G_Tools::getDurDate(20230101, 20231231), -364);
    EXPECT_EQ(G_Tools::getDurDate(20240101, 20240101), 0);
    EXPECT_TRUE(G_Tools::isLeap(2000));
    EXPECT_FALSE(G_Tools::isLeap(1900));
    EXPECT_EQ(G_Tools::getMonthDayCnt(20240215), 29);
    EXPECT_EQ(G_Tools::getMonthDayCnt(2023, 2), 28);
    EXPECT_EQ(G_Tools::getMonthDayCnt(2023, 4), 30);
    // A month outside 1-12 gives 30 and is not refused.
    EXPECT_EQ(G_Tools::getMonthDayCnt(2023, 13), 30);
}

// ---- zip extraction --------------------------------------------------------------------------

struct Entry {
    // A name ending in a slash makes a folder entry.
    std::string name;
    std::string data;
};

// A failed ASSERT here returns from this helper only; the calling test goes on.
void makeZip(const std::string& path, const std::vector<Entry>& entries) {
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        if (!e.data.empty()) zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    eng::Files::shared()->purge();   // an archive written after the resource tree was learnt
}

class GToolsUnzip : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path();
        // Lets the tests name their archives relative to dir, as in "ok.zip".
        eng::Files::shared()->setResourceRoot(dir);
        dest = dir + "out";
        eng::Files::shared()->createDirectory(dest);
    }
    // gtest builds a new fixture object for each test, so no test sees another's extracted files.
    eng::testing::TempDir tmp;
    std::string dir, dest;
};

TEST_F(GToolsUnzip, ExtractsFoldersAndFilesAndCreatesMissingParents) {
    makeZip(dir + "ok.zip", {{"ui/", ""}, {"ui/a.csb", "AAA"}, {"deep/er/b.png", "BB"}, {"empty.txt", ""}});
    EXPECT_TRUE(G_Tools::unzip("ok.zip", "", dest));
    EXPECT_EQ(datatest::readFile(dest + "/ui/a.csb"), std::vector<uint8_t>({'A', 'A', 'A'}));
    EXPECT_EQ(datatest::readFile(dest + "/deep/er/b.png"), std::vector<uint8_t>({'B', 'B'}));
    EXPECT_FALSE(datatest::fileExists(dest + "/empty.txt"));   // an empty entry is skipped
}

TEST_F(GToolsUnzip, RefusesNamesLeavingTheFolderAndReportsFailure) {
    // The second name goes down one folder and up two, ending beside dest, where the check on
    // evil.txt looks. The backslash form is refused on this platform too.
    const char* bad[] = {"../evil.txt", "a/../../evil.txt", "/tmp/tazzle_abs_evil.txt", "..\\evil.txt"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        std::string zip = dir + "bad.zip";
        std::remove(zip.c_str());
        makeZip(zip, {{"first.txt", "1"}, {name, "EVIL"}, {"after.txt", "2"}});
        EXPECT_FALSE(G_Tools::unzip("bad.zip", "", dest));
        // Names are judged as extraction reaches them: the entry before the bad one is already
        // written, and the one after it is never reached.
        EXPECT_TRUE(datatest::fileExists(dest + "/first.txt"));   // what was written stays
        EXPECT_FALSE(datatest::fileExists(dest + "/after.txt"));
        EXPECT_FALSE(datatest::fileExists(dir + "evil.txt"));
        EXPECT_FALSE(datatest::fileExists("/tmp/tazzle_abs_evil.txt"));
    }
}

// An archive that would unpack into too many files or too many bytes is refused before anything
// is written (a small archive of zeros can declare gigabytes).
TEST_F(GToolsUnzip, RefusesArchivesTooLargeInAllBeforeWritingAnything) {
    {
        std::vector<Entry> many;
        // The <= makes one entry more than the cap.
        for (size_t i = 0; i <= G_Tools::kUnzipCountLimit; ++i) many.push_back({"f" + std::to_string(i), "x"});
        makeZip(dir + "many.zip", many);
        EXPECT_FALSE(G_Tools::unzip("many.zip", "", dest));
        EXPECT_FALSE(datatest::fileExists(dest + "/f0"));
    }
    {
        // Entries that each declare the per-entry cap, together more than the total: written raw,
        // so the archive stays small whatever it declares.
        zipFile zf = zipOpen((dir + "bomb.zip").c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zf, nullptr);
        // Runs until the declared sizes exceed the total. With caps of 10 and 40, say, n would go
        // from 0 to 4: five entries declaring 50.
        for (uint64_t n = 0; n * G_Tools::kUnzipEntryLimit <= G_Tools::kUnzipTotalLimit; ++n) {
            zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip2(zf, ("z" + std::to_string(n)).c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1),
                      ZIP_OK);
            const char stored[] = {0x03, 0x00};   // an empty deflate stream
            zipWriteInFileInZip(zf, stored, sizeof stored);
            // The raw close records the size given here instead of counting the bytes written, so
            // two stored bytes can declare the full per-entry cap.
            zipCloseFileInZipRaw(zf, static_cast<uLong>(G_Tools::kUnzipEntryLimit), 0);
        }
        zipClose(zf, nullptr);
        EXPECT_FALSE(G_Tools::unzip("bomb.zip", "", dest));
        EXPECT_FALSE(datatest::fileExists(dest + "/z0"));
    }
    // At the caps themselves everything is unpacked.
    std::vector<Entry> enough;
    for (size_t i = 0; i < G_Tools::kUnzipCountLimit; ++i) enough.push_back({"e" + std::to_string(i), "y"});
    makeZip(dir + "enough.zip", enough);
    EXPECT_TRUE(G_Tools::unzip("enough.zip", "", dest));
    // e4095 is the 4096th entry, so this line also needs kUnzipCountLimit to be at least 4096.
    EXPECT_TRUE(datatest::fileExists(dest + "/e4095"));
}

TEST_F(GToolsUnzip, MissingOrUnwritableTargetsFail) {
    EXPECT_FALSE(G_Tools::unzip("", "", dest));
    EXPECT_FALSE(G_Tools::unzip("none.zip", "", dest));
    datatest::writeFile(dir + "junk.zip", {'n', 'o', 't', 'z', 'i', 'p'});
    EXPECT_FALSE(G_Tools::unzip("junk.zip", "", dest));
    makeZip(dir + "ok.zip", {{"x.txt", "X"}});
    // /proc takes no new folders, even from root, so the failure does not depend on who runs the
    // test.
    EXPECT_FALSE(G_Tools::unzip("ok.zip", "", "/proc/tazzle_no_such_folder"));
}


// ---- screen capture --------------------------------------------------------------------------

TEST(GToolsScreen, CapturesTheRunningSceneBesideTheWritableFolder) {
    eng::testing::TempDir tmp;
    const std::string dir = tmp.path();
    eng::Files::shared()->setWritablePath(dir + "w/");
    eng::Files::shared()->createDirectory(dir + "w");
    // Needs a director without a scene, so a test that leaves one running would break this check.
    EXPECT_EQ(G_Tools::getScreenImage(), nullptr);   // no running scene yet
    G_Tools::screenShoot();
    EXPECT_FALSE(datatest::fileExists(dir + "screen.png"));

    eng::Director::instance()->runWithScene(eng::Scene::create());
    eng::Director::instance()->mainLoop(0.02);
    G_Tools::screenShoot();
    EXPECT_TRUE(datatest::fileExists(dir + "screen.png"));
    EXPECT_TRUE(datatest::fileExists(dir + "screen.jpg"));
    eng::Sprite* s = G_Tools::getScreenImage();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), eng::Director::instance()->winSize());
    // Drops the scene from the shared director, so later tests start without one.
    eng::Director::instance()->reset();
}

}  // namespace
