#include "eng/Files.h"

#include <zlib.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "eng/LogOnce.h"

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

// "a//b", "a/./b" and "a/x/../b" spelled as "a/b", so that a name with such parts meets the
// learnt tree the way the file system would resolve it (symbolic links aside).
// One pass over the name: every lookup of every search folder asks this.
bool needsTidying(const std::string& p) {
    const char* s = p.data();
    const size_t n = p.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (s[i] != '/') continue;
        if (s[i + 1] == '/') return true;
        if (s[i + 1] != '.') continue;
        size_t j = i + 2;   // "/." or "/.." as a whole part
        if (j < n && s[j] == '.') ++j;
        if (j == n || s[j] == '/') return true;
    }
    return false;
}

std::string tidy(const std::string& p) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string part = p.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        i = j + 1;
    }
    std::string out;
    for (const auto& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::vector<Files::PurgeHook>& purgeHooks() {
    static std::vector<Files::PurgeHook>* hooks = new std::vector<Files::PurgeHook>();   // never destroyed
    return *hooks;
}

// One walk of a folder and everything below it; regular files (through links too) are kept. The
// depth and the number of entries are bounded, so a link that loops back ends the walk there.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxEntries = 1u << 20;

void walk(const std::string& dir, std::unordered_set<std::string>& out, int depth, size_t& entries) {
    if (depth > kMaxDepth) return;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        if (++entries > kMaxEntries) break;
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (depth == 0 && std::strcmp(n, Files::kTreeIndex) == 0) continue;
        std::string path = dir + n;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat st;
            if (::stat(path.c_str(), &st) != 0) continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_REG)
            out.insert(std::move(path));
        else if (type == DT_DIR)
            walk(path + "/", out, depth + 1, entries);
    }
    ::closedir(d);
}

// The whole of a file, appended to `out` (a string or a byte vector), in plain reads to the end: no
// size query first (a stdio stream asks for one on every open). False when it cannot be opened or
// a read fails.
template <class Bytes>
bool readWhole(const std::string& path, Bytes& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return ok;
}

bool parseCount(const char*& p, const char* end, long long& out) {
    if (p == end || *p < '0' || *p > '9') return false;
    out = 0;
    while (p != end && *p >= '0' && *p <= '9') {
        if (out > (1LL << 50)) return false;
        out = out * 10 + (*p++ - '0');
    }
    return true;
}

enum class Index { Taken, Absent, Stale, Damaged };

// The tree the build listed in the root's index (see Files.h). Taken when the index is whole and
// every folder it names is still a folder with the change time it recorded; Stale when a folder
// changed since (a copied tree, a file added or removed), Damaged with a reason when the index
// itself is not whole. Nothing is kept unless it is taken.
Index readIndex(const std::string& root, std::unordered_set<std::string>& out, std::string& reason) {
    std::string text;
    if (!readWhole(root + Files::kTreeIndex, text)) return Index::Absent;
    static const char kHead[] = "tazzle-tree 1\n";
    if (text.compare(0, sizeof kHead - 1, kHead) != 0) {
        reason = text.empty() ? "empty" : "not a tree index";
        return Index::Damaged;
    }
    // The last line, "end <files> <crc-32 of everything before it>", shows the index is whole.
    if (text.back() != '\n') {
        reason = "cut short";
        return Index::Damaged;
    }
    const size_t last = text.rfind('\n', text.size() - 2) + 1;
    const char* q = text.data() + last;
    const char* const eot = text.data() + text.size() - 1;
    long long files = 0;
    unsigned long crc = 0;
    bool whole = eot - q > 4 && std::memcmp(q, "end ", 4) == 0;
    if (whole) q += 4;
    whole = whole && parseCount(q, eot, files) && files <= static_cast<long long>(kMaxEntries) && q != eot &&
            *q++ == ' ' && eot - q == 8;
    for (; whole && q != eot; ++q) {   // exactly eight lower-case hex digits, as written
        const int digit = *q >= '0' && *q <= '9' ? *q - '0' : *q >= 'a' && *q <= 'f' ? *q - 'a' + 10 : -1;
        whole = digit >= 0;
        crc = crc << 4 | unsigned(digit);
    }
    if (!whole) {
        reason = "cut short";
        return Index::Damaged;
    }
    if (crc32(0L, reinterpret_cast<const Bytef*>(text.data()), uInt(last)) != crc) {
        reason = "its check sum differs";
        return Index::Damaged;
    }
    out.reserve(size_t(files));
    const char* p = text.data() + sizeof kHead - 1;
    const char* const end = text.data() + last;
    std::string path;
    Index result = Index::Taken;
    while (p != end && result == Index::Taken) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        long long sec = 0, nsec = 0;
        struct stat st;
        if (eol - p < 3 || p[1] != ' ') {
            result = Index::Damaged;
        } else if (p[0] == 'd') {
            p += 2;
            if (!parseCount(p, eol, sec) || p == eol || *p++ != ' ' || !parseCount(p, eol, nsec) || p == eol ||
                *p++ != ' ') {
                result = Index::Damaged;
            } else {
                path.assign(root).append(p, eol);
                if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_mtim.tv_sec != sec ||
                    st.st_mtim.tv_nsec != nsec)
                    result = Index::Stale;
            }
        } else if (p[0] == 'f') {
            out.emplace(root + std::string(p + 2, eol));
        } else {
            result = Index::Damaged;
        }
        p = eol + 1;
    }
    if (result == Index::Taken && out.size() != size_t(files)) result = Index::Damaged;
    if (result == Index::Damaged) reason = "a malformed line";
    if (result != Index::Taken) out.clear();
    return result;
}

}  // namespace

bool Files::addPurgeHook(PurgeHook hook) {
    auto& hooks = purgeHooks();
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
    return true;
}

void Files::purge() {
    m_learntRoot.clear();
    m_tree.clear();
    m_texts.clear();
    m_counts = Counts{};
    for (PurgeHook hook : purgeHooks()) hook();
}

void Files::learnTree() const {
    m_tree.clear();
    std::string reason;
    const Index index = readIndex(m_root, m_tree, reason);
    if (index == Index::Taken) {
        ++m_counts.indexed;
    } else {
        if (index == Index::Damaged) LogOnce::damaged("Files", m_root + kTreeIndex, reason);
        size_t entries = 0;
        walk(m_root, m_tree, 0, entries);
        ++m_counts.walks;
    }
    m_learntRoot = m_root;
}

bool Files::underRoot(const std::string& path) const {
    if (path.compare(0, m_root.size(), m_root) != 0) return false;
    // the writable folder stays live even when it was placed inside the resource tree
    return m_writable.empty() || path.compare(0, m_writable.size(), m_writable) != 0;
}

bool Files::isResourceFile(const std::string& path) const {
    if (m_learntRoot != m_root) learnTree();
    return m_tree.count(path) != 0;
}

bool Files::isLiveFile(const std::string& path) const {
    ++m_counts.stats;
    return isRegularFile(path);
}

bool Files::isFile(const std::string& path) const {
    if (needsTidying(path)) {
        const std::string tidied = tidy(path);
        return underRoot(tidied) ? isResourceFile(tidied) : isLiveFile(tidied);
    }
    return underRoot(path) ? isResourceFile(path) : isLiveFile(path);
}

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

void Files::setWritablePath(const std::string& path) {
    m_writable = path.empty() ? path : withSlash(absolute(path));
}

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

const std::string* Files::inTree(const std::string& path) const {
    auto it = m_tree.find(path);
    return it == m_tree.end() ? nullptr : &*it;
}

const std::string& Files::resolve(const std::string& name) const {
    static const std::string kNone;
    if (name.empty()) return kNone;
    if (isAbsolute(name)) {
        if (!isFile(name)) return kNone;
        if (const std::string* kept = inTree(name)) return *kept;
        if (&name != &m_live) m_live = name;
        return m_live;
    }
    for (const auto& entry : m_search) {
        m_candidate.assign(entry).append(name);
        if (!isFile(m_candidate)) continue;
        if (const std::string* kept = inTree(m_candidate)) return *kept;
        m_live = m_candidate;
        return m_live;
    }
    return kNone;
}

std::string Files::fullPath(const std::string& name) const { return resolve(name); }

bool Files::exists(const std::string& name) const { return !fullPath(name).empty(); }

std::vector<uint8_t> Files::readBytes(const std::string& name) const {
    std::vector<uint8_t> out;
    const std::string path = fullPath(name);   // a full path is taken as it is
    if (path.empty()) return out;
    ++m_counts.opens;
    readWhole(path, out);
    return out;
}

std::string Files::readText(const std::string& name) const {
    std::vector<uint8_t> bytes = readBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

bool Files::isResource(const std::string& path) const {
    if (!isAbsolute(path)) return false;
    return needsTidying(path) ? underRoot(tidy(path)) : underRoot(path);
}

std::shared_ptr<const std::string> Files::text(const std::string& name, bool keepText) const {
    const std::string path = fullPath(name);
    if (path.empty()) return nullptr;
    const bool resource = isResource(path);
    const bool keep = keepText && resource;
    if (resource) {
        auto it = m_texts.find(path);
        if (it != m_texts.end()) return it->second;
    }
    std::string t = readText(path);
    if (t.empty()) return nullptr;
    auto shared = std::make_shared<const std::string>(std::move(t));
    if (keep) m_texts.emplace(path, shared);
    return shared;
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
