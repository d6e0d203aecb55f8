#include "eng/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace eng {
namespace {

std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}

// A folder given relative to the current directory, made absolute once, so that every path the
// layer hands out is a full path (a later read of it must not be searched for again).
std::string absolute(std::string p) {
    if (!p.empty() && p[0] == '/') return p;
    while (p.rfind("./", 0) == 0) p.erase(0, 2);
    if (p == ".") p.clear();
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return p;
    std::string dir(cwd);
    if (dir.empty() || dir.back() != '/') dir.push_back('/');
    return dir + p;
}

bool isRegularFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

Files* Files::shared() {
    static Files files;
    return &files;
}

Files::Files() { reset(); }

void Files::reset() {
    m_root = withSlash(absolute("res"));
    m_writable.clear();
    m_search = {m_root};
}

void Files::setResourceRoot(const std::string& root) {
    m_root = withSlash(absolute(root));
    m_search = {m_root};
}

void Files::setWritablePath(const std::string& path) { m_writable = path.empty() ? path : withSlash(absolute(path)); }

std::string Files::getWritablePath() {
    if (m_writable.empty()) m_writable = withSlash(m_root + "../writable");
    createDirectory(m_writable);
    return m_writable;
}

bool Files::isAbsolute(const std::string& name) { return !name.empty() && name[0] == '/'; }

std::string Files::entryFor(const std::string& path) const {
    if (path.empty()) return m_root;
    return withSlash(isAbsolute(path) ? path : m_root + path);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    m_search.clear();
    for (const auto& p : paths) m_search.push_back(entryFor(p));
}

void Files::addSearchPath(const std::string& path, bool front) {
    std::string e = entryFor(path);
    if (front)
        m_search.insert(m_search.begin(), e);
    else
        m_search.push_back(e);
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return std::string();
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const auto& entry : m_search) {
        std::string candidate = entry + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

bool Files::exists(const std::string& name) const { return !fullPath(name).empty(); }

std::vector<uint8_t> Files::readBytes(const std::string& name) const {
    std::vector<uint8_t> out;
    const std::string path = fullPath(name);   // a full path is taken as it is
    if (path.empty()) return out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

std::string Files::readText(const std::string& name) const {
    std::vector<uint8_t> bytes = readBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

bool Files::directoryExists(const std::string& path) const {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (directoryExists(path)) return true;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty() || directoryExists(partial)) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return directoryExists(path);
}

}  // namespace eng
