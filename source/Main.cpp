#include "flx/platform/Trace.hpp"

int main() {
    FLX_TRACE("morvmod starting");
    return 0;
}
