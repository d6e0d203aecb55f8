// Helpers of the data tests: a fresh temporary folder per test used as the writable folder (and,
// for table cases, as the resource root), byte helpers and file helpers.
#pragma once
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "eng/Clock.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "testing/FixedDate.h"
#include "testing/TempDir.h"

namespace datatest {

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so no bytes of a longer earlier file stay behind the new ones.
inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Big-endian byte builder.
struct Bytes {
    std::vector<uint8_t> v;
    // Highest byte first: 258 becomes 00 00 01 02. The unsigned copy keeps the shifts well defined
    // for negative values, and -1 becomes four FF bytes.
    Bytes& i(int32_t x) {
        uint32_t u = static_cast<uint32_t>(x);
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(u >> s));
        return *this;
    }
    // Writes the bit pattern and not a converted number: 0.25f is stored as 3E 80 00 00. This also
    // carries NaN and infinity through unchanged.
    Bytes& f(float x) {
        uint32_t u;
        static_assert(sizeof u == sizeof x, "float size");
        std::memcpy(&u, &x, sizeof u);
        return i(static_cast<int32_t>(u));
    }
    Bytes& b(bool x) {
        v.push_back(x ? 1 : 0);
        return *this;
    }
    // The text ends with a zero byte, so "Ace" takes four bytes and an empty string takes one.
    Bytes& s(const std::string& x) {
        v.insert(v.end(), x.begin(), x.end());
        v.push_back(0);
        return *this;
    }
    // For bytes that form no whole field, as in the damage cases.
    Bytes& raw(std::initializer_list<uint8_t> x) {
        v.insert(v.end(), x);
        return *this;
    }
};

using eng::testing::fixDate;

}  // namespace datatest
