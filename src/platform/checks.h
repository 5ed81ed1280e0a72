#pragma once
// The checking build (`make check`) verifies the game's own bookkeeping every frame.
// Everything it costs sits behind this constant, so a release build compiles it out.
namespace platform {

#ifdef STARCATS_CHECKING
inline constexpr bool checking_build = true;
#else
inline constexpr bool checking_build = false;
#endif

}  // namespace platform
