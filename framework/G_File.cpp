/*
 * Reads and writes binary data with big-endian numbers and zero-terminated strings, and locates
 * resource files. Reading loads the whole file into a buffer and moves a cursor over it; writing
 * goes through put(), either to a stdio stream or to that same buffer in memory mode.
 * writeReplacing() joins the two: it fills a memory file, compares it with the disk and swaps in a
 * finished temporary file. A failed write is remembered until isWriteSucc() is asked, which has to
 * happen before the object is destroyed.
 */
#include "framework/G_File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "eng/Files.h"
#include "eng/Log.h"

namespace Y_Arcade {

// initSearchPath() reads this when it builds the paths, so a later change does not affect paths
// already added.
bool G_File::UseZipRes = false;
std::string G_File::s_writablePath;

namespace {

uint32_t be32(const uint8_t* p) {
    // Each byte is widened to unsigned before the shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Fills from the last byte backwards, lowest byte of v first: 0x0102 with width 2 gives 01 02.
void putBe(uint8_t* out, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

// True when the file at `path` holds exactly `bytes` (a file that cannot be read never does).
bool holdsExactly(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // The size check avoids reading a file that cannot match, and S_ISREG rules out folders and
    // devices.
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<uint64_t>(st.st_size) == bytes.size();
    if (same && !bytes.empty()) {
        // Read one byte past the expected end so a file that grew since the stat is seen.
        std::vector<uint8_t> have(bytes.size() + 1);
        size_t got = 0;
        while (got < have.size()) {
            ssize_t n = ::read(fd, have.data() + got, have.size() - got);
            if (n < 0) {
                // A read error sets the count to 0, which cannot equal the non-empty expected
                // size, so the answer is false.
                got = 0;
                break;
            }
            // End of file; a shorter count than expected then fails the comparison below.
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        same = got == bytes.size() && std::memcmp(have.data(), bytes.data(), got) == 0;
    }
    ::close(fd);
    return same;
}

}  // namespace

G_File::G_File(const std::string& path, int type) : m_type(type) {
    if (type == FILE_OPEN_READ) {
        if (path.empty()) return;
        // The whole file is loaded here, so later reads touch only memory.
        m_buffer = eng::Files::shared()->readBytes(path);
        m_size = m_buffer.size();
    } else if (type == FILE_OPEN_WRITE) {
        if (path.empty()) return;
        // "wb" empties an existing file at once, which is why writeReplacing() opens a temporary
        // name instead.
        m_stream = std::fopen(path.c_str(), "wb");
    }
}

// Closing reports no errors, so a writer that must know the outcome calls isWriteSucc() first.
G_File::~G_File() {
    if (m_stream) {
        std::fflush(m_stream);
        std::fclose(m_stream);
        m_stream = nullptr;
    }
}

bool G_File::isOpenSucc() const {
    if (m_type == FILE_OPEN_WRITE) return m_stream != nullptr;
    if (m_type == FILE_OPEN_MEMORY) return true;
    // Only the buffer is looked at, so an existing file of zero bytes also counts as not opened.
    if (m_type == FILE_OPEN_READ) return !m_buffer.empty();
    return false;
}

// Gives a pointer to the next width bytes and moves past them. When they do not fit it returns
// null and parks the cursor one past the size, a position from which readString() gives an empty
// string and readData() gives -1.
const uint8_t* G_File::take(uint64_t width) {
    if (!fits(width)) {
        m_cursor = m_size + 1;
        return nullptr;
    }
    const uint8_t* p = m_buffer.data() + m_cursor;
    m_cursor += width;
    return p;
}

bool G_File::readBool() {
    const uint8_t* p = take(1);
    // Only the byte 1 is true; 0, 2 or a missing byte read as false.
    return p && *p == 1;
}

int16_t G_File::readShort() {
    const uint8_t* p = take(2);
    if (!p) return 0;
    // Going through uint16_t keeps the sign: bytes FF FE make 0xFFFE, which is -2.
    return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

int32_t G_File::readInt() {
    const uint8_t* p = take(4);
    return p ? static_cast<int32_t>(be32(p)) : 0;
}

float G_File::readFloat() {
    const uint8_t* p = take(4);
    if (!p) return 0.0f;
    uint32_t bits = be32(p);
    float f;
    // Copying the bits reinterprets them without breaking aliasing rules: 3F 80 00 00 becomes 1.0.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double G_File::readDouble() {
    const uint8_t* p = take(8);
    if (!p) return 0.0;
    // The high half comes first, matching the byte order putBe() writes for width 8.
    uint64_t bits = (uint64_t(be32(p)) << 32) | be32(p + 4);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string G_File::readString() {
    if (m_cursor >= m_size) {
        m_cursor = m_size + 1;
        return std::string();
    }
    const uint8_t* begin = m_buffer.data() + m_cursor;
    const uint8_t* end = m_buffer.data() + m_size;
    const void* nul = std::memchr(begin, 0, static_cast<size_t>(end - begin));
    if (!nul) {
        // Without a terminator the rest of the buffer is the string, and the cursor stops exactly
        // at the end.
        m_cursor = m_size;
        return std::string(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
    }
    const uint8_t* stop = static_cast<const uint8_t*>(nul);
    // The extra 1 steps over the terminator, so the next read starts on the following field.
    m_cursor += static_cast<uint64_t>(stop - begin) + 1;
    return std::string(reinterpret_cast<const char*>(begin), static_cast<size_t>(stop - begin));
}

// Copies up to n bytes and returns how many. With 10 bytes and the cursor at 8, asking for 5
// copies 2 and returns 2; the next call returns 0, as the cursor is at the end but not past it.
int G_File::readData(void* dst, int n) {
    if (n <= 0 || m_cursor > m_size) {
        m_cursor = m_size + 1;
        return -1;
    }
    uint64_t left = m_size - m_cursor;
    uint64_t count = static_cast<uint64_t>(n) < left ? static_cast<uint64_t>(n) : left;
    if (count > 0) std::memcpy(dst, m_buffer.data() + m_cursor, static_cast<size_t>(count));
    m_cursor += count;
    return static_cast<int>(count);
}

void G_File::skip(int n) {
    if (n == 0 || m_size == 0) return;
    // Sign extension lets the unsigned sum wrap, so a negative n steps back. With size 10 and
    // cursor 4, n = 3 gives 7, n = -2 gives 2, and n = 20 is held at the last byte, 9.
    uint64_t target = m_cursor + static_cast<uint64_t>(static_cast<int64_t>(n));
    m_cursor = target < m_size ? target : m_size - 1;
}

void G_File::put(const void* p, size_t n) {
    if (n == 0) return;
    if (m_type == FILE_OPEN_MEMORY) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        m_buffer.insert(m_buffer.end(), b, b + n);
        m_size = m_buffer.size();
        return;
    }
    if (!m_stream) return;
    // A short write sets a flag that stays set, so one check at the end covers all the writes
    // before it.
    if (std::fwrite(p, 1, n, m_stream) != n) m_writeFailed = true;
}

void G_File::writeBool(bool b) {
    uint8_t v = b ? 1 : 0;
    put(&v, 1);
}

void G_File::writeShort(int16_t v) {
    uint8_t out[2];
    putBe(out, static_cast<uint16_t>(v), 2);
    put(out, 2);
}

void G_File::writeInt(int32_t v) {
    uint8_t out[4];
    putBe(out, static_cast<uint32_t>(v), 4);
    put(out, 4);
}

void G_File::writeFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint8_t out[4];
    putBe(out, bits, 4);
    put(out, 4);
}

void G_File::writeDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint8_t out[8];
    putBe(out, bits, 8);
    put(out, 8);
}

void G_File::writeString(const std::string& s) {
    // Written up to the first zero byte, plus the terminator, because readString() stops there:
    // "ab" takes 3 bytes and an empty string takes 1.
    put(s.c_str(), std::strlen(s.c_str()) + 1);
}

void G_File::writeData(const void* p, int n) {
    if (n <= 0 || !p) return;
    put(p, static_cast<size_t>(n));
}

bool G_File::isWriteSucc() {
    if (m_type != FILE_OPEN_WRITE || !m_stream) return false;
    // fflush hands the stdio buffer to the system and fsync then asks for it to reach storage; the
    // order matters, as fsync cannot see bytes still in the buffer.
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream)) m_writeFailed = true;
    if (!m_writeFailed && ::fsync(fileno(m_stream)) != 0) m_writeFailed = true;
    return !m_writeFailed;
}

bool G_File::writeReplacing(const std::string& path, const std::function<void(G_File&)>& fill) {
    G_File content(std::string(), FILE_OPEN_MEMORY);
    fill(content);
    const std::vector<uint8_t>& bytes = content.bytes();
    if (holdsExactly(path, bytes)) return true;   // already on the disk as it would be saved
    const std::string tmp = path + ".tmp";
    bool opened = false, written = false;
    {
        // The inner scope closes the stream before the rename or remove below.
        G_File f(tmp, FILE_OPEN_WRITE);
        opened = f.isOpenSucc();
        if (opened) {
            f.put(bytes.data(), bytes.size());
            written = f.isWriteSucc();
        }
    }
    // The rename happens only after a complete, synced write, so a failure before it leaves the
    // previous file as it was.
    if (written && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    if (opened) std::remove(tmp.c_str());   // never a folder standing in the temporary file's place
    eng::log("save failed: %s", path.c_str());
    return false;
}

std::string G_File::getWritablePath() {
    // Asked of the engine once and kept; an empty answer is asked for again next time.
    if (s_writablePath.empty()) s_writablePath = eng::Files::shared()->getWritablePath();
    return s_writablePath;
}

std::string G_File::getFullFilePath(const std::string& name) { return eng::Files::shared()->fullPath(name); }

bool G_File::isFileExist(const std::string& name) { return !getFullFilePath(name).empty(); }

void G_File::initSearchPath(int language) {
    static const char* const kLang[5] = {"cn", "cn_t", "en", "vie", "idn"};
    static const char* const kPlant[5] = {"hvq_cn", "hvq_cn", "hvq_en", "hvq_en", "hvq_en"};
    // A language outside 0-4 uses entry 1, so 7 searches "lang/cn_t" and "lang/hvq_cn".
    int l = (language < 0 || language > 4) ? 1 : language;
    // With UseZipRes the resource folders are looked for under the writable path; otherwise the
    // base is empty and they stay relative.
    std::string base = UseZipRes ? getWritablePath() : std::string();
    eng::Files* files = eng::Files::shared();
    files->addSearchPath("loading");
    if (UseZipRes) files->addSearchPath(getWritablePath());
    files->addSearchPath(base + "ani/");
    files->addSearchPath(base + "ui/");
    files->addSearchPath(base + "res_plant/");
    files->addSearchPath(base + "res_plant/" + "uis");
    files->addSearchPath(base + "lang/" + kLang[l]);
    files->addSearchPath(base + "lang/" + kPlant[l]);
}

}  // namespace Y_Arcade
