// Shared set-up of the fuzz targets: a private folder used as resource root and writable folder,
// holding small valid tables (18 modes, a few skins per skin table, the achievement and event
// rows), so the save records can be built; and helpers that put the fuzz input into a file.
#pragma once
#include <ftw.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "framework/G_File.h"
#include "framework/data/G_GC.h"

namespace fuzz {

inline int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

inline std::string folder() {
    static std::string dir = [] {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string tmpl = base + "/tazzle_fuzz_XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        char* p = mkdtemp(buf.data());
        std::string d = std::string(p ? p : "/tmp") + "/";
        eng::Files::shared()->setResourceRoot(d);
        eng::Files::shared()->setWritablePath(d);
        eng::Files::shared()->createDirectory(d + "data");
        static std::string forCleanup = d;
        std::atexit([] { ::nftw(forCleanup.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); });
        return d;
    }();
    return dir;
}

inline void putFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// Writes a table through the framework's own writer.
template <class Fill>
void writeTable(const char* name, Fill fill) {
    Y_Arcade::G_File w(folder() + "data/" + name, Y_Arcade::G_File::FILE_OPEN_WRITE);
    fill(w);
}

// Valid tables for building the save records, loaded into G_GC once.
inline void loadBaseTables() {
    static bool done = [] {
        writeTable("mode.bin", [](Y_Arcade::G_File& w) {
            for (int r = 0; r < 18; ++r) {
                w.writeInt(r);
                w.writeInt(0);
                w.writeInt(r);
                for (int s = 0; s < 3; ++s) w.writeString("m");
                w.writeInt(r % 3);   // unlock kind
                for (int k = 0; k < 4; ++k) w.writeInt(0);
                for (int s = 0; s < 6; ++s) w.writeString(s == 2 ? "-" : "t");
                w.writeFloat(0.5f);
                w.writeInt(100);
            }
        });
        for (const char* t : {"skin_snake.bin", "skin_sword.bin", "skin_pair.bin", "skin_car.bin"})
            writeTable(t, [](Y_Arcade::G_File& w) {
                for (int r = 0; r < 5; ++r) {
                    w.writeInt(r);
                    w.writeInt(r);
                    w.writeString("s");
                    w.writeInt(r % 2);
                    w.writeInt(r * 100);
                    w.writeInt(40);
                    w.writeInt(4);
                    w.writeInt(0);
                }
            });
        writeTable("achi.bin", [](Y_Arcade::G_File& w) {
            for (int r = 0; r < 47; ++r) {
                w.writeInt(r);
                w.writeInt(r % 4);
                for (int s = 0; s < 5; ++s) w.writeString("a");
                w.writeInt(r % 5);   // targets 0..4, a zero target included
                w.writeInt(r % 2);
                w.writeInt(50);
            }
        });
        writeTable("event.bin", [](Y_Arcade::G_File& w) {
            for (int r = 0; r < 16; ++r) {
                w.writeInt(r);
                w.writeInt(r % 7);
                for (int s = 0; s < 5; ++s) w.writeString("e");
                w.writeInt(10);
                for (int k = 0; k < 4; ++k) w.writeInt(0);
            }
        });
        Y_Arcade::G_GC::getShared()->load();
        return true;
    }();
    (void)done;
}

// Puts the input into the object's save file and loads it, then writes it back out.
template <class T>
int fuzzSaveLoader(const uint8_t* data, size_t size) {
    folder();
    loadBaseTables();
    T obj;
    putFile(obj.getFilePath(), data, size);
    obj.load();
    Y_Arcade::G_File w(obj.getFilePath(), Y_Arcade::G_File::FILE_OPEN_WRITE);
    obj.save(&w);
    return 0;
}

// Puts the input into a table file and reads it with one loader, then touches every row.
template <class Load>
int fuzzTableLoader(int table, const uint8_t* data, size_t size, Load load) {
    folder();
    putFile(folder() + "data/" + Y_Arcade::G_GC::getFileName(table), data, size);
    Y_Arcade::G_GC* gc = Y_Arcade::G_GC::getShared();
    gc->unload();
    load(gc);
    for (int r = -1; r <= gc->getCnt(table); ++r)
        if (!gc->get(table, r)) std::abort();
    return 0;
}

}  // namespace fuzz
