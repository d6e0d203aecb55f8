#include "eng/ImageHeader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// The file read with plain positioned reads (a stdio stream asks for the file's size on every
// open, which a lookup of a picture need not pay).
struct File {
    int fd;
    explicit File(const std::string& p) : fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd >= 0) ::close(fd);
    }
};

// A cursor with the calls the readers used on a stream.
struct Reader {
    const File& f;
    off_t at = 0;
    bool read(uint8_t* out, size_t n) {
        size_t got = 0;
        while (got < n) {
            const ssize_t r = ::pread(f.fd, out + got, n - got, at + static_cast<off_t>(got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        at += static_cast<off_t>(n);
        return true;
    }
    bool skip(size_t n) {
        at += static_cast<off_t>(n);
        return true;
    }
};

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool readPng(const File& file, int& w, int& h) {
    Reader f{file};
    uint8_t b[24];
    if (!f.read(b, sizeof b)) return false;
    static const uint8_t sig[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(b, sig, 8) != 0) return false;
    const uint32_t pw = be32(b + 16), ph = be32(b + 20);
    if (pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

bool readJpeg(const File& file, int& w, int& h) {
    Reader f{file};
    uint8_t b[2];
    if (!f.read(b, 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (;;) {
        uint8_t m[2];
        if (!f.read(m, 2) || m[0] != 0xFF) return false;
        const uint8_t marker = m[1];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;   // no length
        if (marker == 0xD9 || marker == 0xDA) return false;   // end of image or scan data before any frame
        uint8_t len[2];
        if (!f.read(len, 2)) return false;
        const uint16_t segLen = be16(len);
        if (segLen < 2) return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // segment start = the marker; + 5 height, + 7 width (after length and precision)
            uint8_t sof[5];
            if (!f.read(sof, 5)) return false;
            h = be16(sof + 1);
            w = be16(sof + 3);
            return true;
        }
        if (!f.skip(segLen - 2u)) return false;
    }
}

}  // namespace

bool ImageHeader::readSize(const std::string& fullPath, int& width, int& height) {
    width = height = 0;
    if (fullPath.empty()) return false;
    const File file(fullPath);
    if (file.fd < 0) return false;
    int w = 0, h = 0;
    if (readPng(file, w, h) || readJpeg(file, w, h)) {
        width = w;
        height = h;
        return true;
    }
    return false;
}

}  // namespace eng
