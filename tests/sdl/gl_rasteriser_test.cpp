/*
 * Runs a table of renderer names through is_software_rasteriser and compares each verdict with the
 * expected one; a failure prints the name that was misjudged.
 */
#include <gtest/gtest.h>

#include "platform/sdl/gl_rasteriser.h"

namespace {

// GL_RENDERER strings as drivers report them: only the processor's own are passed over.
TEST(GlRasteriser, OnlyRasterisersOnTheProcessorAreTakenForSoftware) {
    // One hardware name contains "LLVM" just as a software one does, so that word alone cannot
    // decide the verdict.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::sdl::is_software_rasteriser(c.name), c.software) << c.name;
}

}  // namespace
