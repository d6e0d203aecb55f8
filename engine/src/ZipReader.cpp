#include "eng/ZipReader.h"

#include <minizip/unzip.h>

#include <climits>

#include "eng/Log.h"

namespace eng {

std::unique_ptr<ZipReader> ZipReader::open(const std::string& fullPath) {
    unzFile zf = unzOpen64(fullPath.c_str());
    if (!zf) return nullptr;
    std::unique_ptr<ZipReader> r(new ZipReader());
    r->m_zip = zf;
    int rc = unzGoToFirstFile(zf);
    while (rc == UNZ_OK) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return nullptr;
        // The name is read at its stored length (minizip does not end a name that fills the
        // buffer); a name longer than a path may be is refused with the archive.
        if (info.size_filename >= PATH_MAX) {
            log("ZipReader: an entry name of %lu bytes in %s is too long", static_cast<unsigned long>(info.size_filename),
                fullPath.c_str());
            return nullptr;
        }
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(zf, &info, &name[0], static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
            return nullptr;
        unz64_file_pos pos;
        if (unzGetFilePos64(zf, &pos) != UNZ_OK) return nullptr;
        r->m_names.push_back(std::move(name));
        r->m_sizes.push_back(info.uncompressed_size);
        r->m_positions.push_back({pos.pos_in_zip_directory, pos.num_of_file});
        rc = unzGoToNextFile(zf);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) return nullptr;
    return r;
}

ZipReader::~ZipReader() {
    if (m_zip) unzClose(static_cast<unzFile>(m_zip));
}

bool ZipReader::read(size_t i, std::vector<uint8_t>& out) {
    out.clear();
    if (i >= m_names.size()) return false;
    unzFile zf = static_cast<unzFile>(m_zip);
    unz64_file_pos pos{m_positions[i].first, m_positions[i].second};
    if (unzGoToFilePos64(zf, &pos) != UNZ_OK) return false;
    if (unzOpenCurrentFile(zf) != UNZ_OK) return false;
    uint8_t buf[65536];
    int n;
    // minizip never yields more than the entry's declared uncompressed size, so a caller that
    // checks size(i) first bounds what a lying archive can make us hold.
    while ((n = unzReadCurrentFile(zf, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = n == 0 && unzCloseCurrentFile(zf) == UNZ_OK;   // CRC checked at close
    if (n != 0) unzCloseCurrentFile(zf);
    if (!ok) out.clear();
    return ok;
}

}  // namespace eng
