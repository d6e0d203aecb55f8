/*
 * Expands numbered path patterns into concrete paths. findSlot() is the one place that recognises
 * a slot; counting and filling both go through it, so they agree on what a slot is. readRanges()
 * must succeed before expand() is called, because expansion trusts that there is one range per
 * slot. expandFrom() then fills the leftmost slot at each level of recursion.
 */
#include "PathPattern.h"

#include <cstdlib>

namespace resbuild {

bool PathPattern::parseNumber(const std::string& s, long& out) {
    // Nine digits at most keep the value within a 32-bit long, so strtol() can't overflow. Signs
    // and spaces are refused by the digit test.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return true;
}

bool PathPattern::parseRange(const std::string& s, Range& out) {
    const size_t dots = s.find("..");
    return dots != std::string::npos && parseNumber(s.substr(0, dots), out.first) &&
           parseNumber(s.substr(dots + 2), out.last) && out.first <= out.last && out.last - out.first < 10000;
}

bool PathPattern::readRanges(const std::string& pattern, const std::vector<std::string>& words, size_t& i,
                             std::vector<Range>& out, std::string& error) {
    // A word with ".." and a '/' is left for the caller, as it looks like a path. One without a
    // '/' must parse, so "3..1" is an error and not the next word.
    for (; i < words.size() && isRange(words[i]) && words[i].find('/') == std::string::npos; ++i) {
        Range r;
        if (!parseRange(words[i], r)) {
            error = "bad range '" + words[i] + "' (first..last)";
            return false;
        }
        out.push_back(r);
    }
    if (slots(pattern) != out.size()) {
        error = "the path has " + std::to_string(slots(pattern)) + " %d but " + std::to_string(out.size()) +
                " range(s) are given";
        return false;
    }
    return true;
}

size_t PathPattern::findSlot(const std::string& pattern, size_t from, size_t& length, int& width) {
    // A '%' that starts no slot is skipped and the search goes on after it. "%d" gives width 0 and
    // "%02d" width 2, but "%2d" is no slot, since digits count only after a leading 0.
    for (size_t at = pattern.find('%', from); at != std::string::npos; at = pattern.find('%', at + 1)) {
        size_t end = at + 1;
        width = 0;
        if (end < pattern.size() && pattern[end] == '0') {
            ++end;
            while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9')
                width = width * 10 + (pattern[end++] - '0');
        }
        if (end < pattern.size() && pattern[end] == 'd') {
            length = end + 1 - at;
            return at;
        }
    }
    return std::string::npos;
}

size_t PathPattern::slots(const std::string& pattern) {
    size_t n = 0, length = 0;
    int width = 0;
    for (size_t at = findSlot(pattern, 0, length, width); at != std::string::npos;
         at = findSlot(pattern, at + length, length, width))
        ++n;
    return n;
}

std::string PathPattern::fillFirst(const std::string& pattern, long v) {
    size_t length = 0;
    int width = 0;
    const size_t at = findSlot(pattern, 0, length, width);
    if (at == std::string::npos) return pattern;
    std::string digits = std::to_string(v);
    // Pads but never cuts: with "%02d", 7 becomes "07" and 123 stays "123".
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return pattern.substr(0, at) + digits + pattern.substr(at + length);
}

void PathPattern::expandFrom(const std::string& pattern, const std::vector<Range>& ranges, size_t k,
                             std::vector<std::string>& out) {
    if (k == ranges.size()) {
        out.push_back(pattern);
        return;
    }
    // The filled slot is gone from the pattern passed down, so the next level's first slot belongs
    // to range k + 1. "f_%d_%d" with 0..1 0..1 gives f_0_0, f_0_1, f_1_0, f_1_1.
    for (long v = ranges[k].first; v <= ranges[k].last; ++v) expandFrom(fillFirst(pattern, v), ranges, k + 1, out);
}

void PathPattern::expand(const std::string& pattern, const std::vector<Range>& ranges, std::vector<std::string>& out) {
    expandFrom(pattern, ranges, 0, out);
}

}  // namespace resbuild
