#include "eng/Reset.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<ResetHook>& hooks() {
    static std::vector<ResetHook> v;
    return v;
}
}  // namespace

bool addResetHook(ResetHook hook) {
    auto& v = hooks();
    if (hook && std::find(v.begin(), v.end(), hook) == v.end()) v.push_back(hook);
    return true;
}

void runResetHooks(ResetLevel level) {
    // A hook may register another (first use of a module); index so the new one runs too.
    for (size_t i = 0; i < hooks().size(); ++i) hooks()[i](level);
}

}  // namespace eng
