// A table of screen roles: the doors through which a floor reaches screens of the floors above
// it. Each role is filled at start-up with a function that gives the screen (its getShared()).
// Asking an empty role gives null and logs once "<name> is not in this build" (until the role is
// filled again); a filled role that gives null has said why itself, and logs again only where the
// table is made with `logNullScreen`.
//
// Main thread only. A table is kept in a function-local static of its owner, so the wiring may
// fill it from a static initialiser of another file.
#pragma once
#include <functional>

#include "eng/Log.h"

namespace Y_Arcade {

class G_UINode;

template <int N>
class G_ScreenRoles {
public:
    G_ScreenRoles(const char* const (&names)[N], bool logNullScreen) : m_names(names), m_logNull(logNullScreen) {}

    static bool valid(int id) { return id >= 0 && id < N; }

    void set(int id, std::function<G_UINode*()> build) {
        if (valid(id)) m_roles[id] = Role{std::move(build)};
    }

    G_UINode* get(int id) {
        if (!valid(id)) return nullptr;
        Role& role = m_roles[id];
        G_UINode* screen = role.build ? role.build() : nullptr;
        if (!screen && (!role.build || m_logNull) && !role.missingLogged) {
            role.missingLogged = true;
            eng::log("%s is not in this build", m_names[id]);
        }
        return screen;
    }

    const char* nameOf(int id) const { return valid(id) ? m_names[id] : ""; }

    void clear() {
        for (Role& role : m_roles) role = Role{};
    }

private:
    struct Role {
        std::function<G_UINode*()> build;
        bool missingLogged = false;
    };
    Role m_roles[N];
    const char* const (&m_names)[N];
    bool m_logNull;
};

}  // namespace Y_Arcade
