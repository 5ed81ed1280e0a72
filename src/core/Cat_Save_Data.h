#pragma once
// A living cat as the save keeps it. Cur_life is the life left, in whole clips
// rounded up; 0, as older files hold, stands for a full life. The name came later:
// a record without one gets a name drawn anew.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "core/Gene_Data.h"
#include "platform/math.h"

struct Cat_Save_Data {
    Cat_Draw_Save_Data Cat_Darw;
    std::vector<Gene_Data> gene_Datas;
    platform::Vec3 Point;
    int32_t Cur_level = 0;  // the cat's level
    int32_t Level = 0;      // the deck it stands on
    float Cur_pwoer_value = 0;
    float Cur_Exp_value = 0;
    std::vector<int32_t> Work_priority;  // 搬运, 生产, 研究, 教学
    bool on_Battale = false;
    int32_t Cur_life = 0;
    std::string Front_name;
    std::string Cat_name;

    friend bool operator==(const Cat_Save_Data&, const Cat_Save_Data&) = default;
};
