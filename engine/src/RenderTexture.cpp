/*
 * Records drawing into its own buffer by redirecting the Director's draw target between
 * beginWithClear() and end(), and holds a sprite over a texture of the same size. saveToFile()
 * writes only a PNG or JPEG header that carries the size, with no pixel data.
 */
#include "eng/RenderTexture.h"

#include <zlib.h>

#include <cstdio>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"

namespace eng {

namespace {

// Most significant byte first, as PNG requires: 640 becomes 00 00 02 80.
void put32(std::vector<unsigned char>& b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v >> 24));
    b.push_back(static_cast<unsigned char>(v >> 16));
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

// Appends length, type, data and checksum; type must have at least four characters. The length
// counts the data alone while the CRC covers type and data, hence start is taken after the length.
void chunk(std::vector<unsigned char>& b, const char* type, const std::vector<unsigned char>& data) {
    put32(b, static_cast<uint32_t>(data.size()));
    const size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, b.data() + start, static_cast<uInt>(b.size() - start));
    put32(b, static_cast<uint32_t>(crc));
}

bool writeAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and the result of fclose() counts too, since
    // buffered bytes may fail only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool RenderTexture::writePngHeader(const std::string& path, int w, int h) {
    if (w < 0 || h < 0) return false;
    std::vector<unsigned char> b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});   // 8-bit RGBA, no interlace
    chunk(b, "IHDR", ihdr);
    chunk(b, "IEND", {});
    return writeAll(path, b);
}

bool RenderTexture::writeJpegHeader(const std::string& path, int w, int h) {
    // JPEG stores each side in 16 bits, so 65535 is the largest.
    if (w < 0 || h < 0 || w > 0xFFFF || h > 0xFFFF) return false;
    std::vector<unsigned char> b{0xFF, 0xD8};
    // SOF0: length 17, precision 8, height, width, three components.
    b.insert(b.end(), {0xFF, 0xC0});
    // 17 is 2 for the length itself, 1 for the precision, 4 for the two sides, 1 for the component
    // count and 3 times 3 component bytes.
    put16(b, 17);
    b.push_back(8);
    put16(b, static_cast<unsigned>(h));
    put16(b, static_cast<unsigned>(w));
    b.push_back(3);
    b.insert(b.end(), {1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xD9});
    return writeAll(path, b);
}

RenderTexture* RenderTexture::create(int w, int h) {
    if (w <= 0 || h <= 0) {
        log("RenderTexture: bad size %d x %d", w, h);
        return nullptr;
    }
    RenderTexture* r = new (std::nothrow) RenderTexture();
    if (!r || !r->init()) {
        delete r;
        return nullptr;
    }
    r->m_w = w;
    r->m_h = h;
    r->setContentSize(Size{static_cast<float>(w), static_cast<float>(h)});
    Texture* tex = Texture::create("", w, h);
    r->m_sprite = tex ? Sprite::createWithTexture(tex) : nullptr;
    // Balanced by the release in the destructor. Without a texture the sprite stays null and the
    // object is still returned.
    if (r->m_sprite) r->m_sprite->retain();
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    // Otherwise the Director would keep pointing at m_recorded after it is gone.
    if (m_recording) end();
    if (m_sprite) m_sprite->release();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (m_recording) {
        log("RenderTexture::beginWithClear: already recording");
        return;
    }
    m_clear = Color4F{r, g, b, a};
    m_recorded.clear();
    // The earlier target is saved so that recordings of several objects can nest; they must end in
    // reverse order, since end() puts back what was saved here.
    m_previous = Director::instance()->drawTarget();
    Director::instance()->setDrawTarget(&m_recorded);
    m_recording = true;
}

void RenderTexture::end() {
    if (!m_recording) return;
    Director::instance()->setDrawTarget(m_previous);
    m_previous = nullptr;
    m_recording = false;
}

bool RenderTexture::saveToFile(const std::string& name, ImageFormat format) {
    const std::string path = Files::shared()->getWritablePath() + name;
    const bool ok = format == ImageFormat::PNG ? writePngHeader(path, m_w, m_h) : writeJpegHeader(path, m_w, m_h);
    if (!ok) log("RenderTexture: could not write \"%s\"", path.c_str());
    return ok;
}

}  // namespace eng
