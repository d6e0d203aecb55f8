#include "eng/ImageHeader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

struct File {
    FILE* f;
    explicit File(const std::string& p) : f(std::fopen(p.c_str(), "rb")) {}
    ~File() {
        if (f) std::fclose(f);
    }
};

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool readPng(FILE* f, int& w, int& h) {
    uint8_t b[24];
    if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(b, 1, sizeof b, f) != sizeof b) return false;
    static const uint8_t sig[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(b, sig, 8) != 0) return false;
    const uint32_t pw = be32(b + 16), ph = be32(b + 20);
    if (pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

bool readJpeg(FILE* f, int& w, int& h) {
    uint8_t b[2];
    if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(b, 1, 2, f) != 2 || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (;;) {
        uint8_t m[2];
        if (std::fread(m, 1, 2, f) != 2 || m[0] != 0xFF) return false;
        const uint8_t marker = m[1];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;   // no length
        if (marker == 0xD9 || marker == 0xDA) return false;   // end of image or scan data before any frame
        uint8_t len[2];
        if (std::fread(len, 1, 2, f) != 2) return false;
        const uint16_t segLen = be16(len);
        if (segLen < 2) return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // segment start = the marker; + 5 height, + 7 width (after length and precision)
            uint8_t sof[5];
            if (std::fread(sof, 1, 5, f) != 5) return false;
            h = be16(sof + 1);
            w = be16(sof + 3);
            return true;
        }
        if (std::fseek(f, segLen - 2, SEEK_CUR) != 0) return false;
    }
}

}  // namespace

bool ImageHeader::readSize(const std::string& fullPath, int& width, int& height) {
    width = height = 0;
    if (fullPath.empty()) return false;
    File file(fullPath);
    if (!file.f) return false;
    int w = 0, h = 0;
    if (readPng(file.f, w, h) || readJpeg(file.f, w, h)) {
        width = w;
        height = h;
        return true;
    }
    return false;
}

}  // namespace eng
