// Gathering the live colony into a new archive: each manager writes its own part,
// in the order the archive lists them, and the whole goes to disk in one write.
#include "game/Game_Save.h"

#include <string>
#include <utility>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "events/event_manager.h"
#include "game/Game_Manager.h"
#include "game/Cat_Record.h"
#include "rooms/Room_Manager.h"
#include "starmap/Map_Manager.h"

namespace {

// What a hauling cat holds goes back on the floor where it stands.
void Carried_Items(const Game_Manager& game, AchiveData& archive) {
    for (const Cat_Control* cat : game.All_Cat) {
        if (cat->Cur_work_type != Work_Type::搬运) continue;
        for (const Material_Data& item : cat->Contain_Material_Item)
            archive.All_Abanden_list.push_back({cat->object().position(), cat->Cur_level_number, item});
    }
}

}  // namespace

AchiveData Gather_Game_Data(const ArchiveData_manager& settings) {
    // Off the colony (on the title) there is nothing to gather: an empty colony marked
    // as saved would replace the player's.
    if (!Game_Manager::Instance()) return settings.Stored();
    AchiveData archive;
    const AchiveData& stored = settings.Stored();
    archive.Bgm_Volume = stored.Bgm_Volume;
    archive.Sxf_Volume = stored.Sxf_Volume;
    archive.Autosave_gap = stored.Autosave_gap;
    const Game_Manager* game = Game_Manager::Instance();
    if (game) {
        archive.Complite_teach = game->complite_teacher;
        archive.Game_time = game->Cur_Game_time;
        archive.last_time_clip = game->last_time_clip;
    }
    const Storage_Manager* storage = Storage_Manager::Instance();
    if (storage) storage->Write_Save(archive);
    if (const Task_Manager* tasks = Task_Manager::Instance()) tasks->Write_Save(archive);
    if (game) {
        Carried_Items(*game, archive);
        for (const Cat_Control* cat : game->All_Cat) archive.All_Cat_Data.push_back(Cat_Record(*cat, game->Cat_Color_Table));
    }
    if (const Room_Manager* rooms = Room_Manager::Instance()) rooms->Write_Save(archive);
    if (const Map_Manager* map = Map_Manager::Instance()) map->Write_Save(archive);
    if (const event_manager* events = event_manager::Instance()) archive.event_save = events->Write_Save();
    archive.Had_Shop_AchiData = true;
    return archive;
}

bool Save_Game_Data(ArchiveData_manager& archive) { return archive.Save_Data(Gather_Game_Data(archive)); }

void Save_Game_Data_In_Background(ArchiveData_manager& archive, std::function<void(bool)> done) {
    archive.Save_Data_In_Background(Gather_Game_Data(archive), std::move(done));
}
