// Zip archive reading over minizip: entries in archive order (folder entries end in '/'), each read
// whole. Names are kept at their stored length (they may hold any byte, a NUL too); an archive
// with a name of PATH_MAX bytes or more does not open (logged). Name checks and size limits
// belong to the caller that unpacks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class ZipReader {
public:
    static std::unique_ptr<ZipReader> open(const std::string& fullPath);   // null if unreadable
    ~ZipReader();
    size_t count() const { return m_names.size(); }
    const std::string& name(size_t i) const { return m_names[i]; }
    uint64_t size(size_t i) const { return m_sizes[i]; }   // uncompressed size as the archive says
    bool read(size_t i, std::vector<uint8_t>& out);          // false on a damaged entry

private:
    ZipReader() = default;
    void* m_zip = nullptr;
    std::vector<std::string> m_names;
    std::vector<uint64_t> m_sizes;
    std::vector<std::pair<uint64_t, uint64_t>> m_positions;   // where each entry's header is, to go straight to it
};

}  // namespace eng
