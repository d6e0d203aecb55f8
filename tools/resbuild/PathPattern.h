// Paths with numbered slots, as the manifest and the catalogue write them: "img/skin_%d.png 0..21"
// stands for one path per value. A slot is "%d" or "%0Nd" (zero-padded to N digits); the ranges
// follow the path in slot order, and the first slot varies slowest.
#pragma once
#include <string>
#include <vector>

namespace resbuild {

class PathPattern {
public:
    struct Range {
        long first = 0, last = 0;
    };

    // A plain decimal number of at most nine digits.
    static bool parseNumber(const std::string& s, long& out);
    // "first..last", first <= last, fewer than 10 000 values.
    static bool parseRange(const std::string& s, Range& out);
    static bool isRange(const std::string& s) { return s.find("..") != std::string::npos; }
    // Reads the ranges that follow a pattern in words[i..] (i ends on the first other word) and checks
    // there is one per slot; false with a message otherwise.
    static bool readRanges(const std::string& pattern, const std::vector<std::string>& words, size_t& i,
                           std::vector<Range>& out, std::string& error);
    // The number of slots in a pattern.
    static size_t slots(const std::string& pattern);
    // The pattern with its first slot replaced by v.
    static std::string fillFirst(const std::string& pattern, long v);
    // Every path of the pattern with one range per slot, appended to out.
    static void expand(const std::string& pattern, const std::vector<Range>& ranges, std::vector<std::string>& out);

private:
    // Where the first slot starts and how long it is (npos when there is none); its zero padding.
    static size_t findSlot(const std::string& pattern, size_t from, size_t& length, int& width);
    static void expandFrom(const std::string& pattern, const std::vector<Range>& ranges, size_t k,
                           std::vector<std::string>& out);
};

}  // namespace resbuild
