// A map that owns references to its values: insert retains the new value and releases the one it
// replaces; erase, clear and destruction release. at() gives null for a missing key.
#pragma once
#include <cstddef>
#include <map>
#include <vector>

#include "eng/Ref.h"

namespace eng {

template <class K, class T>
class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap& o) : m_map(o.m_map) {
        for (auto& kv : m_map) kv.second->retain();
    }
    RefMap& operator=(const RefMap& o) {
        if (this != &o) {
            RefMap copy(o);
            m_map.swap(copy.m_map);
        }
        return *this;
    }
    RefMap(RefMap&& o) noexcept : m_map(std::move(o.m_map)) { o.m_map.clear(); }
    ~RefMap() { clear(); }

    // A null value is ignored. Re-inserting the same value under its key changes nothing.
    void insert(const K& key, T* value) {
        if (!value) return;
        value->retain();
        auto it = m_map.find(key);
        if (it != m_map.end()) {
            T* old = it->second;
            it->second = value;
            old->release();
        } else {
            m_map.emplace(key, value);
        }
    }
    bool erase(const K& key) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return false;
        T* old = it->second;
        m_map.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::map<K, T*> old;
        old.swap(m_map);
        for (auto& kv : old) kv.second->release();
    }
    T* at(const K& key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return m_map.count(key) != 0; }
    size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(m_map.size());
        for (auto& kv : m_map) out.push_back(kv.first);
        return out;
    }
    typename std::map<K, T*>::const_iterator begin() const { return m_map.begin(); }
    typename std::map<K, T*>::const_iterator end() const { return m_map.end(); }

private:
    std::map<K, T*> m_map;
};

}  // namespace eng
