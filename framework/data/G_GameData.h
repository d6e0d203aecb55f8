// Abstract base of every save object: it knows its file name and how to write and read itself
// through G_File, and falls back to its defaults when its file is missing or damaged.
//
// A save file lives at the writable path followed by its name and starts with its format version.
// It is good only when reading its format consumes it exactly (no bytes left, no over-read).
//
// Saving writes the same bytes to "<name>.tmp" in the same folder, checks that every write reached
// the file, and renames it over the old file, so a kill or a full disk in the middle of a save
// leaves the previous file whole. A failed save logs "save failed: <path>" once and keeps the old
// file. save() and load() return true on failure (file not opened, or
// for save also not written); load() of a bad file resets the object and returns false.
//
// A record held until loaded (the registry's records, G_GD) is written only once it has been
// loaded: until load() has run on it (whether its file was read, missing or damaged), save()
// writes nothing and returns false. A run that ends before the boot loads the records (an early
// exit, a cover page that cannot be built) therefore leaves every file as it was, instead of
// writing the defaults the records were created with over it.
#pragma once
#include "framework/Export.h"
#include <string>

namespace Y_Arcade {

class G_File;

class TAZZLE_EXPORT G_GameData {
public:
    virtual ~G_GameData();
    virtual void reset() = 0;
    virtual std::string getFileName() = 0;
    virtual bool save();
    virtual bool load();
    virtual void save(G_File* f) = 0;
    virtual bool load(G_File* f) = 0;   // true when the content is bad

    std::string getFilePath();          // writable path + file name
    bool isLoaded() const { return m_loaded; }
    void holdUntilLoaded() { m_loaded = false; }   // no save until the next load()

private:
    bool m_loaded = true;   // false from holdUntilLoaded() until load() has run

protected:
    // a + b held within the int range (counters read from a file may already be near its ends).
    static int addClamped(int a, int b);
    // Bad content: bytes left over after the last field, or a read past the end.
    static bool isBadContent(const G_File* f);
};

}  // namespace Y_Arcade
