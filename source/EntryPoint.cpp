#include "Launcher.hpp"

#include "flx/platform/Fatal.hpp"
#include "flx/platform/LargeBlocks.hpp"

// Hybrid-graphics drivers look these up in the executable and then run it on the discrete GPU.
#ifdef _WIN32
#define MORV_EXPORT __declspec(dllexport)
#else
#define MORV_EXPORT __attribute__((visibility("default"), used))
#endif

extern "C" {
MORV_EXPORT unsigned long NvOptimusEnablement = 1;
MORV_EXPORT int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {
    flx::LargeBlocks::serveSdl();
    return flx::Fatal::guard([] { return Launcher::main(); });
}
