// resbuild: the project's resource tool.
//   resbuild tables SRC_DIR OUT_DIR   encode every table source SRC_DIR/<stem>.jsonl into OUT_DIR/<stem>.bin
//   resbuild encode SRC.jsonl OUT.bin encode one table source (the table is named by the file's stem)
//   resbuild --dump FILE.bin          print a table back in its source form (named by the file's stem)
//   resbuild generate MANIFEST OUT_DIR write every image, font and sound the manifest lists (Manifest.h)
//   resbuild check CATALOGUE RES_DIR   check a runtime tree against the catalogue (Catalogue.h): one
//                                      line per fault, exit status 1 when there is any
//   resbuild index RES_DIR             write the tree's index RES_DIR/.tree, the list of its folders
//                                      and files the app reads instead of walking it (TreeIndex.h)
// A malformed source row is an error naming the file and line; the exit status is then 1.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Manifest.h"
#include "TableCodec.h"
#include "TableSchema.h"
#include "TreeIndex.h"

namespace {

std::string stemOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

int encodeOne(const resbuild::TableSchema& schema, const std::string& src, const std::string& dst) {
    std::string text;
    if (!readFile(src, text)) {
        std::fprintf(stderr, "%s: cannot read\n", src.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!resbuild::encodeSource(schema, text, src, bytes, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!writeFile(dst, bytes)) {
        std::fprintf(stderr, "%s: cannot write\n", dst.c_str());
        return 1;
    }
    return 0;
}

// Creates the folders of a relative path below root (as needed).
bool makeParents(const std::string& root, const std::string& path) {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string dir = root + "/" + path.substr(0, slash);
        if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

int generateAll(const std::string& manifest, const std::string& outDir) {
    std::string text;
    if (!readFile(manifest, text)) {
        std::fprintf(stderr, "%s: cannot read\n", manifest.c_str());
        return 1;
    }
    std::vector<resbuild::GeneratedFile> files;
    std::string error;
    if (!resbuild::parseManifest(text, manifest, files, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const resbuild::GeneratedFile& f : files) {
        if (!makeParents(outDir, f.path) || !writeFile(outDir + "/" + f.path, resbuild::generate(f))) {
            std::fprintf(stderr, "%s/%s: cannot write\n", outDir.c_str(), f.path.c_str());
            return 1;
        }
    }
    return 0;
}

int checkTree(const std::string& catalogueFile, const std::string& root) {
    std::string text, error;
    resbuild::Catalogue catalogue;
    if (!readFile(catalogueFile, text)) {
        std::fprintf(stderr, "%s: cannot read\n", catalogueFile.c_str());
        return 1;
    }
    if (!catalogue.parse(text, catalogueFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> faults;
    const size_t files = catalogue.check(root, faults);
    for (const std::string& f : faults) std::printf("%s\n", f.c_str());
    std::printf("%zu files checked against %s: %zu fault(s)\n", files, catalogueFile.c_str(), faults.size());
    return faults.empty() ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: resbuild tables SRC_DIR OUT_DIR\n"
                 "       resbuild encode SRC.jsonl OUT.bin\n"
                 "       resbuild --dump FILE.bin\n"
                 "       resbuild generate MANIFEST OUT_DIR\n"
                 "       resbuild check CATALOGUE RES_DIR\n"
                 "       resbuild index RES_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "tables") {
        int rc = 0;
        for (const resbuild::TableSchema& t : resbuild::allTables())
            rc |= encodeOne(t, args[1] + "/" + t.stem + ".jsonl", args[2] + "/" + t.stem + ".bin");
        return rc;
    }
    if (args.size() == 3 && args[0] == "encode") {
        const resbuild::TableSchema* t = resbuild::findTable(stemOf(args[1]));
        if (!t) {
            std::fprintf(stderr, "%s: not a table source\n", args[1].c_str());
            return 1;
        }
        return encodeOne(*t, args[1], args[2]);
    }
    if (args.size() == 3 && args[0] == "generate") return generateAll(args[1], args[2]);
    if (args.size() == 3 && args[0] == "check") return checkTree(args[1], args[2]);
    if (args.size() == 2 && args[0] == "index") {
        std::string note;
        const bool ok = resbuild::writeTreeIndex(args[1], note);
        if (!note.empty()) std::fprintf(ok ? stdout : stderr, "%s\n", note.c_str());
        return ok ? 0 : 1;
    }
    if (args.size() == 2 && args[0] == "--dump") {
        const resbuild::TableSchema* t = resbuild::findTable(stemOf(args[1]));
        if (!t) {
            std::fprintf(stderr, "%s: not a table\n", args[1].c_str());
            return 1;
        }
        std::string bytes;
        if (!readFile(args[1], bytes)) {
            std::fprintf(stderr, "%s: cannot read\n", args[1].c_str());
            return 1;
        }
        std::string text = resbuild::decodeTable(*t, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    return usage();
}
