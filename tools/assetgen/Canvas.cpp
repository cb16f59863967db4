/*
 * Owns one cairo image surface and its drawing context as a move-only pair, and reads the drawn
 * result back as pixels or PNG bytes. Drawing goes through the raw context, so both readers flush
 * the surface before they look at its memory. A moved-from canvas holds null handles and is fit
 * only to be destroyed or assigned to.
 */
#include "Canvas.hpp"

#include <stdexcept>
#include <utility>

namespace assetgen {

Canvas::Canvas(int width, int height, bool pixelArt)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports a failed creation through a status, not a null pointer. Zero sizes need their
    // own test because cairo accepts them.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a canvas of " + std::to_string(width) + "x" + std::to_string(height));
    if (pixelArt)
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The handles are null once this canvas has been moved from.
    if (cr_)
        cairo_destroy(cr_);
    if (surface_)
        cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)) {}

// Swapping leaves the old handles to the destructor of `other`, and makes self-assignment
// harmless.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

std::uint32_t Canvas::pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    // Rows lie a stride apart in bytes, which may exceed width * 4, so the row is found in bytes
    // first. The caller keeps x and y inside the canvas.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::vector<std::uint8_t> Canvas::png() const {
    cairo_surface_flush(surface_);
    std::vector<std::uint8_t> bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_, append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return bytes;
}

} // namespace assetgen
