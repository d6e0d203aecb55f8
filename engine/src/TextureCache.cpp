#include "eng/TextureCache.h"

#include "eng/Files.h"
#include "eng/ImageHeader.h"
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

Texture* TextureCache::add(const std::string& file) {
    const std::string full = Files::shared()->fullPath(file);
    if (full.empty()) return nullptr;
    if (Texture* t = find(full)) return t;
    int w = 0, h = 0;
    if (!ImageHeader::readSize(full, w, h)) return nullptr;
    Texture* t = Texture::create(full, w, h);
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
    old.swap(m_textures);
    for (auto& kv : old) kv.second->release();
}

}  // namespace eng
