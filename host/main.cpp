// The headless host: runs the library's game without a window (see HostApp.h and --help).
#include <iostream>

#include "host/HostApp.h"

int main(int argc, char** argv) { return tazzle::HostApp::main(argc, argv, TAZZLE_DEFAULT_RES, std::cout, std::cerr); }
