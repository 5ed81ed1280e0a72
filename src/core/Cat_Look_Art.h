#pragma once
// How each look entry is painted: the proportions of every part shape, the kind
// of marking each coat pattern lays over the parts, and each accessory's kind and
// colour. The look table keeps this beside its entries; the procedural cat art
// reads it when it paints a picture, and nothing else does.
#include <map>
#include <string>

#include "platform/math.h"

struct Cat_Shape_Art {
    // The meaning of the three numbers depends on the part: head (width, height,
    // cheek), ears (width, height, tilt in degrees), body (width, height, belly),
    // tail (length, thickness, curl), eyes (size, pupil, unused), paws (size).
    float a = 0, b = 0, c = 0;
    // Ears: roundness of the tip. Eyes: 0 round, 1 almond, 2 sleepy.
    float d = 0;
};

enum class Coat_Marking { solid, stripes, patches, tuxedo, points, spots, shaded };

struct Cat_Look_Art {
    std::map<int, Cat_Shape_Art> shapes;          // by Mode_Id
    std::map<int, Coat_Marking> markings;         // by Cat_name value
    std::map<int, std::string> accessory_kinds;   // by ACC_Name value
    std::map<int, platform::Color> accessory_colors;
};
