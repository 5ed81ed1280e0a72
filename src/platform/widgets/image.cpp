/*
 * Limits the fill amount and cuts a rectangle down to the filled share.
 */
#include "platform/widgets/image.h"

#include <algorithm>
#include <cmath>

namespace platform {

// NaN is tested first because clamp would let it through.
void Image::set_fill_amount(float amount) { fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

Rect Image::filled_rect(const Rect& r) const {
    switch (fill_method) {
        case Fill_Method::horizontal: {
            const float w = r.w * fill_amount_;
            // With x 100, width 200 and amount 0.25, a reversed fill covers 250 to 300.
            return {fill_reversed ? r.right() - w : r.x, r.y, w, r.h};
        }
        case Fill_Method::vertical: {
            // Up from the bottom edge; y grows downwards.
            const float h = r.h * fill_amount_;
            return {r.x, fill_reversed ? r.y : r.bottom() - h, r.w, h};
        }
        default:
            return r;
    }
}

}  // namespace platform
