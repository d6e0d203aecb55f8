// Static helpers used everywhere: local dates and times as packed integers, random numbers,
// formatted strings, colours from packed integers, angles, small 2-D tests with a fixed tolerance,
// and the extraction of a zip archive into a folder. No state, no instances.
//
// Dates are yyyymmdd and times of day hhmmss in local time, read from the engine's clock seam.
// Random numbers come from the C library's rand(), never seeded here; every draw keeps its low 19
// bits and ranges exclude their upper bound. The 2-D tests treat a cross product within ±0.05 as
// zero and compare distances with a radius with a margin of 0.05.
//
// Decisions of this file:
// - unzip refuses an entry whose name is absolute, holds a NUL or has a ".." part (split at '/' and
//   '\'), and an entry larger than kUnzipEntryLimit bytes; a refused entry, or one that cannot be
//   read or written, stops the extraction and the result is false. An archive of more than
//   kUnzipCountLimit entries, or whose entries together declare more than kUnzipTotalLimit bytes,
//   is refused before anything is written. Parent folders of a file entry are created as
//   needed. Files are written in chunks of 64 KiB.
// - adjustAngle keeps its result strictly below a full turn even when the float sum rounds up to it.
#pragma once
#include <sys/time.h>

#include <string>

#include "eng/Types.h"

namespace eng {
class Sprite;
}

namespace Y_Arcade {

class G_Tools {
public:
    static constexpr uint64_t kUnzipEntryLimit = 64ull * 1024 * 1024;
    static constexpr uint64_t kUnzipTotalLimit = 256ull * 1024 * 1024;
    static constexpr size_t kUnzipCountLimit = 4096;

    // Clock and dates.
    static int getCurrentDate(int offsetSeconds);
    static int getCurrentTime(int offsetSeconds);
    static int getCurrentWeek();
    static int getSystemTime();
    static struct timeval getSystemTime2();
    static void getCurrent_DT(int& date, int& time);
    static float calculateDeltaTime(const struct timeval& since);
    static int getDurDate(int a, int b);
    static bool isLeap(int year);
    static int getMonthDayCnt(int date);
    static int getMonthDayCnt(int year, int month);

    // Random numbers.
    static int getRandom();
    static int getRandom(unsigned int n);
    static int getRandom(int a, int b);

    // Strings.
    static std::string makeStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static int getNumDigit(int n);
    static int strToInt(const char* s);
    static std::string getStringValue(std::string& s, bool consume);
    static int getIntValue(std::string& s, bool consume);
    static std::string replaceStr(const std::string& s, char c, const std::string& with);
    static std::string replaceStr(const std::string& s, const std::string& set, const std::string& with);
    static std::string numberStr(int value, int unitKind);

    // Colours from 0xTTRRGGBB (alpha = 255 - TT).
    static eng::Color3B makeColor3B(int packed);
    static eng::Color4B makeColor4B(int packed);
    static eng::Color4F makeColor4F(int packed);
    static int makeColorInt(int t, int r, int g, int b);

    // Angles (radians unless degrees is non-zero).
    static float getAngle_Hor_R(const eng::Vec2& from, const eng::Vec2& to);
    static float getAngle_Hor_R(const eng::Vec2& v);
    static float adjustAngle(float angle, int degrees);
    static float updateAngle(float current, float target, float step, int degrees);
    static float getAngleDiff(float a, float b, int degrees);

    // 2-D tests.
    static bool isLineIntersectCircle(const eng::Vec2& centre, int radius, const eng::Vec2& a, const eng::Vec2& b);
    static bool isTwoLineIntersect(const eng::Vec2& p1, const eng::Vec2& p2, const eng::Vec2& p3, const eng::Vec2& p4);
    static bool isLineIntersectRect(const eng::Rect& rect, const eng::Vec2& a, const eng::Vec2& b);
    static int pointAtLine_LR(const eng::Vec2& a, const eng::Vec2& b, const eng::Vec2& p);
    static int isPointInCircle(const eng::Vec2& centre, const eng::Vec2& p, float radius);
    static float getLineLenght(float x1, float y1, float x2, float y2);
    static double getFibonacci(int n);

    // Screen capture of the running scene, in a render texture of the window's size cleared to
    // transparent white: screenShoot saves it as "../screen.png" and "../screen.jpg" relative to the
    // writable folder; getScreenImage returns a sprite of it (null without a running scene).
    static void screenShoot();
    static eng::Sprite* getScreenImage();

    // Zip extraction into destFolder; the second argument is not used.
    static bool unzip(const std::string& zipName, const std::string& ignored, const std::string& destFolder);
};

}  // namespace Y_Arcade
