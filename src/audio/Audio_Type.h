#pragma once
// The kinds of sound; a sound's name starts with its kind and an underscore.
#include "core/Enum.h"

#define STARCATS_AUDIO_TYPE(X) X(Null, 0) X(BGM, 1) X(转场, 2) X(事件, 3) X(角色, 4) X(UI, 5)
STARCATS_ENUM(Audio_Type, STARCATS_AUDIO_TYPE)
