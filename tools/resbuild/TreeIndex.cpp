#include "TreeIndex.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace resbuild {
namespace {

const char kIndex[] = ".tree";
constexpr int kMaxDepth = 32;             // as the file layer's walk
constexpr size_t kMaxEntries = 1u << 20;

struct Listing {
    std::string text;
    size_t entries = 0;
    size_t files = 0;
    std::string unfit;   // why the tree cannot be indexed
    std::string error;
};

void list(const std::string& root, const std::string& rel, int depth, Listing& out) {
    const std::string dir = root + rel;
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) {
        out.error = dir + ": " + std::strerror(errno);
        return;
    }
    if (depth > kMaxDepth) {
        out.unfit = dir + " lies deeper than " + std::to_string(kMaxDepth) + " folders";
        return;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        out.error = dir + ": " + std::strerror(errno);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (depth == 0 && std::strcmp(n, kIndex) == 0) continue;
        names.emplace_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    // The folder's time goes a second back, so that any later change in it gives it another one
    // (file times move in coarse steps: a change in the same step would leave them equal).
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = st.st_mtim;
    times[1].tv_sec -= 1;
    struct stat after;
    if (::utimensat(AT_FDCWD, dir.c_str(), times, 0) != 0 || ::stat(dir.c_str(), &after) != 0 ||
        after.st_mtim.tv_sec >= st.st_mtim.tv_sec) {
        out.unfit = dir + ": its change time cannot be set back";
        return;
    }
    out.text += "d " + std::to_string(after.st_mtim.tv_sec) + " " + std::to_string(after.st_mtim.tv_nsec) + " " + rel + "\n";
    std::vector<std::string> folders;
    for (const std::string& n : names) {
        if (++out.entries > kMaxEntries) {
            out.unfit = "more than " + std::to_string(kMaxEntries) + " entries";
            return;
        }
        if (n.find('\n') != std::string::npos) {
            out.unfit = dir + ": a name with a line break";
            return;
        }
        const std::string path = dir + n;
        if (::lstat(path.c_str(), &st) != 0) {
            out.error = path + ": " + std::strerror(errno);
            return;
        }
        if (S_ISREG(st.st_mode)) {
            out.text += "f " + rel + n + "\n";
            ++out.files;
        } else if (S_ISDIR(st.st_mode)) {
            folders.push_back(rel + n + "/");
        } else {
            out.unfit = path + " is neither a plain file nor a folder";
            return;
        }
    }
    for (const std::string& f : folders) {
        list(root, f, depth + 1, out);
        if (!out.error.empty() || !out.unfit.empty()) return;
    }
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool writeTreeIndex(const std::string& rootIn, std::string& note) {
    note.clear();
    std::string root = rootIn;
    if (root.empty() || root.back() != '/') root.push_back('/');
    const std::string index = root + kIndex;
    // The index is made before the folders are read, so the root's change time it records is the
    // one after the index appeared; its content is then written into the same file, which leaves
    // the root's time as it is.
    const int fd = ::open(index.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        note = index + ": " + std::strerror(errno);
        return false;
    }
    Listing listing;
    listing.text = "tazzle-tree 1\n";
    list(root, "", 0, listing);
    if (!listing.error.empty() || !listing.unfit.empty()) {
        ::close(fd);
        ::unlink(index.c_str());
        note = listing.error.empty() ? "no index: " + listing.unfit : listing.error;
        return listing.error.empty();
    }
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08lx\n", listing.files,
                  crc32(0L, reinterpret_cast<const Bytef*>(listing.text.data()), uInt(listing.text.size())));
    listing.text += end;
    const bool written = writeAll(fd, listing.text);
    if (::close(fd) != 0 || !written) {
        ::unlink(index.c_str());
        note = index + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace resbuild
