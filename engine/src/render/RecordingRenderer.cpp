#include "flx/render/RecordingRenderer.hpp"

namespace flx {

void RecordingRenderer::beginFrame(int, int) {
    quads.clear();
    fills.clear();
}

}  // namespace flx
