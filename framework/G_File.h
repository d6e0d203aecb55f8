// The one binary reader and writer of the system, and the helpers that tie it to the engine's file
// utilities (search paths by language, the writable folder, full paths).
//
// Encoding: no header, checksum or padding; every multi-byte number big-endian; bool is one byte and
// only the byte 1 reads as true; strings are their bytes plus one NUL; raw data is as it is.
//
// A reader loads the whole file into memory and decodes from the buffer. A read that does not fit
// yields 0 / false / "" and moves the cursor to size + 1 (over-read); after that every fixed-width
// read fails the same way. The bounds test is written so that it cannot wrap, whatever the cursor.
//
// A writer streams every value to its file at once. isWriteSucc() flushes the stream and tells
// whether every write so far reached the file (the saver uses it before it commits a save).
//
// writeReplacing() is the one way a save file is written: the bytes go to "<path>.tmp" in the same
// folder, every write is checked, the file is flushed to the disk and closed, and only then renamed
// over the old file. A kill or a full disk in the middle of a save therefore leaves the previous
// file whole; on any failure the temporary file is removed, "save failed: <path>" is logged and
// the old file stays as it was. The content is put together in memory first; when the file already
// holds exactly those bytes nothing is written (no temporary, no flush to the disk, no rename) and
// the save counts as done, since the file on the disk is already the one the save would leave.
//
// Decisions of this file:
// - writeString writes the characters up to the string's first NUL, then the NUL, so a string with
//   an embedded NUL still reads back in step.
// - skip(n) on an empty buffer leaves the cursor at 0.
#pragma once
#include "framework/Export.h"
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Y_Arcade {

class TAZZLE_EXPORT G_File {
public:
    // FILE_OPEN_MEMORY: a writer that keeps its bytes in memory (bytes()); it opens no file.
    enum FILE_OPEN_TYPE { FILE_OPEN_READ = 0, FILE_OPEN_WRITE = 1, FILE_OPEN_MEMORY = 2 };

    G_File(const std::string& path, int type);
    ~G_File();
    G_File(const G_File&) = delete;
    G_File& operator=(const G_File&) = delete;

    bool isOpenSucc() const;

    // Reading.
    bool readBool();
    int16_t readShort();
    int32_t readInt();
    float readFloat();
    double readDouble();
    std::string readString();
    int readData(void* dst, int n);
    bool isReadOver() const { return m_cursor >= m_size; }
    bool isOverLoad() const { return m_cursor > m_size; }
    void skip(int n);
    void skipTo(uint64_t pos) { m_cursor = pos; }
    uint64_t getCursor() const { return m_cursor; }
    uint64_t getSize() const { return m_size; }
    // A reader's whole content, or what a memory writer has been given so far.
    const std::vector<uint8_t>& bytes() const { return m_buffer; }

    // Writing.
    void writeBool(bool b);
    void writeShort(int16_t v);
    void writeInt(int32_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeString(const std::string& s);
    void writeData(const void* p, int n);
    // Flushes the stream to the file (and the disk) and tells whether every write so far succeeded;
    // false for anything but an open writer.
    bool isWriteSucc();

    // Writes a whole file through a temporary file and a rename (see above); `fill` writes the
    // content. True when the new content is in place.
    static bool writeReplacing(const std::string& path, const std::function<void(G_File&)>& fill);

    // Static helpers.
    static std::string getWritablePath();
    static std::string getFullFilePath(const std::string& name);
    static bool isFileExist(const std::string& name);
    static void initSearchPath(int language);

    static bool UseZipRes;

private:
    bool fits(uint64_t width) const { return m_cursor <= m_size && m_size - m_cursor >= width; }
    const uint8_t* take(uint64_t width);   // the bytes at the cursor, advancing; null on an over-read
    void put(const void* p, size_t n);

    int m_type;
    std::vector<uint8_t> m_buffer;
    uint64_t m_cursor = 0;
    uint64_t m_size = 0;
    FILE* m_stream = nullptr;
    bool m_writeFailed = false;

    static std::string s_writablePath;
};

}  // namespace Y_Arcade
