// The headless host: runs the library's game without a window (see HostApp.h and --help).
// Its output goes straight to the descriptors: no stream library is set up for a run.
#include <unistd.h>

#include "host/HostApp.h"

int main(int argc, char** argv) {
    return tazzle::HostApp::main(argc, argv, TAZZLE_DEFAULT_RES, tazzle::HostOutput::fd(STDOUT_FILENO),
                                 tazzle::HostOutput::fd(STDERR_FILENO));
}
