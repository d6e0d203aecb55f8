// Runs the resource tool of the build with the given arguments (already quoted as the shell
// needs): its exit status (-1 when it did not exit normally), its output and messages in `out`.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tools_test {

inline const std::string& resbuildPath() {
    static const std::string path = std::string(TAZZLE_BINARY_DIR) + "/tools/resbuild";
    return path;
}

inline int runResbuild(const std::string& args, std::string& out) {
    FILE* p = ::popen((resbuildPath() + " " + args + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int st = ::pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace tools_test
