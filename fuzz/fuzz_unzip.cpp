// Unpacking of a zip archive: the input is the archive. Nothing may be written outside the
// destination folder: every file under the fuzz folder other than the input lies under the
// destination afterwards, and every place an entry name could reach outside it (an absolute name,
// ".." parts) is as it was before.
#include <ftw.h>
#include <sys/stat.h>

#include <memory>

#include "FuzzSupport.h"
#include "eng/Log.h"
#include "eng/ZipReader.h"
#include "framework/G_Tools.h"

namespace {

std::string g_dest;
bool g_outside = false;

int checkEntry(const char* path, const struct stat*, int type, struct FTW*) {
    const std::string p = path;
    const std::string base = fuzz::folder();
    if (p + "/" == base || p == base + "in.zip" || p == base + "data") return 0;
    if (p + "/" != g_dest && p.rfind(g_dest, 0) != 0) g_outside = true;
    if (type == FTW_SL) g_outside = true;   // unpacking never makes links
    return 0;
}

// The path a name reaches from dest, resolved lexically as the kernel would (only '/' separates;
// the fuzz folder holds no links).
std::string resolve(const std::string& dest, const std::string& name) {
    const std::string path = name[0] == '/' ? name : dest + "/" + name;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t stop = path.find('/', start);
        if (stop == std::string::npos) stop = path.size();
        const std::string part = path.substr(start, stop - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = stop + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

struct Seen {
    bool exists;
    off_t size;
    struct timespec mtime;
};

Seen look(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return Seen{false, 0, {}};
    return Seen{true, st.st_size, st.st_mtim};
}

bool same(const Seen& a, const Seen& b) {
    return a.exists == b.exists && a.size == b.size && a.mtime.tv_sec == b.mtime.tv_sec &&
           a.mtime.tv_nsec == b.mtime.tv_nsec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fuzz::folder();
    g_dest = base + "out/";
    ::nftw(g_dest.c_str(), fuzz::removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    eng::Files::shared()->createDirectory(g_dest);
    fuzz::putFile(base + "in.zip", data, size);

    // The places outside the destination that the archive's names point at, before unpacking.
    std::vector<std::pair<std::string, Seen>> outside;
    if (std::unique_ptr<eng::ZipReader> zip = eng::ZipReader::open(base + "in.zip")) {
        for (size_t i = 0; i < zip->count() && i < 64; ++i) {
            const std::string& name = zip->name(i);
            if (name.empty() || name.find('\0') != std::string::npos) continue;
            const std::string target = resolve(g_dest, name);
            if ((target + "/").rfind(g_dest, 0) == 0) continue;   // the destination or inside it
            outside.emplace_back(target, look(target));
        }
    }
    Y_Arcade::G_Tools::unzip("in.zip", "", base + "out");
    for (const auto& o : outside)
        if (!same(o.second, look(o.first))) std::abort();
    g_outside = false;
    ::nftw(base.c_str(), checkEntry, 16, FTW_PHYS);
    if (g_outside) std::abort();
    eng::clearLog();
    return 0;
}
