// Reset hooks: modules with process-wide state (caches, stores, factories, records, tables)
// register a function once, e.g.
//     static const bool kReg = eng::addResetHook(&purgeMyCache);
// The director runs them with Teardown after end() (caches, stores and factories are purged);
// host::resetAll() runs them with All (everything, including records, tables and logs).
// Hooks run in registration order; registering the same function twice keeps one entry.
#pragma once

namespace eng {

enum class ResetLevel { Teardown, All };
using ResetHook = void (*)(ResetLevel);

bool addResetHook(ResetHook hook);   // always true, so it can initialise a static
void runResetHooks(ResetLevel level);

}  // namespace eng
