// The library's code is hidden in libTazzle.so by default; what must be reachable from outside it
// is marked: the JNI natives (JNIEXPORT), the native entry and the SDK answer entry points, and
// the classes the in-VM integration test drives through the shared library.
#pragma once

#define TAZZLE_EXPORT __attribute__((visibility("default")))
