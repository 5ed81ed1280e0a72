#include <csignal>

#include "offscreen_fixture.h"

namespace {

using Terminate_Signal = offscreen::Offscreen_Test;

// SIGTERM and SIGHUP reach the game's terminate handler on the next frame, never the close prompt.
TEST_F(Terminate_Signal, EndsTheProgramThroughTheTerminateHandler) {
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        int terminated = 0, closed = 0;
        engine.terminate_handler = [&] { ++terminated; };
        engine.close_handler = [&] { ++closed; };
        render([](platform::Scene&) {});
        ASSERT_EQ(std::raise(signal), 0);
        app.run_frames(2);
        EXPECT_EQ(terminated, 1);
        EXPECT_EQ(closed, 0);
    }
}

}  // namespace
