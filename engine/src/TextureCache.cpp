/*
 * Keeps one Texture per resolved path and holds one reference to each, taken in add and given back
 * in removeUnused or clear. add looks in the map first, then takes the picture's size from the
 * ParsedFiles store or else from the file's header. A reset empties the map but leaves the stored
 * sizes alone.
 */
#include "eng/TextureCache.h"

#include "ParsedFiles.h"
#include "eng/Files.h"
#include "eng/ImageHeader.h"
#include "eng/LogOnce.h"
#include "eng/Reset.h"
#include "eng/Texture.h"

namespace eng {
namespace {
void purgeTextures(ResetLevel) { TextureCache::shared()->clear(); }
const bool kReg = addResetHook(&purgeTextures);
}  // namespace

TextureCache* TextureCache::shared() {
    static TextureCache* c = new TextureCache();   // never destroyed: sprites may die during static destruction
    (void)kReg;
    return c;
}

Texture* TextureCache::add(const std::string& file, bool report) {
    Files* files = Files::shared();
    const std::string& full = files->resolve(file);
    if (full.empty()) {
        if (report && !file.empty()) LogOnce::notFound("Texture", file);
        return nullptr;
    }
    if (Texture* t = find(full)) return t;
    // A picture's size is read from its header once per resource file, also across boots.
    auto& sizes = ParsedFiles<Size>::shared();
    std::shared_ptr<const Size> size = sizes.find(full);
    if (!size) {
        int w = 0, h = 0;
        if (!ImageHeader::readSize(full, w, h)) {
            if (report) LogOnce::damaged("Texture", file, "not a PNG or JPEG header");
            return nullptr;
        }
        size = std::make_shared<const Size>(Size{static_cast<float>(w), static_cast<float>(h)});
        if (files->isResource(full)) sizes.keep(full, size);
    }
    Texture* t = Texture::create(full, static_cast<int>(size->width), static_cast<int>(size->height));
    // create returns an autoreleased object; without this retain the map would hold a dangling
    // pointer once the pool lets go.
    t->retain();
    m_textures.emplace(full, t);
    return t;
}

Texture* TextureCache::find(const std::string& fullPath) const {
    auto it = m_textures.find(fullPath);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeUnused() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 means that the map's own reference is the last one.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    std::map<std::string, Texture*> old;
    // The map is emptied before the releases, so code that a release sets off finds an empty cache
    // and not half-released entries.
    old.swap(m_textures);
    for (auto& kv : old) kv.second->release();
}

}  // namespace eng
