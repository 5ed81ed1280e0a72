#pragma once
// The training room's window. The player taps the teacher's slot or a student
// seat, picks a cat from the list and feeds each student a can from storage; each
// choice calls the room, which keeps and runs the lesson, and the slots show it.
#include <array>
#include <vector>

#include "core/Work_Type.h"
#include "platform/handle.h"
#include "rooms/Teach_Lesson.h"
#include "rooms/Teach_Slots.h"
#include "ui/Panel_Base.h"

struct AchiveData;
class Teach_Room;
class Gene_List_panel;
class Scroll_Hide;
// One row of the cat choice list.
struct Teach_Selecton_item {
    platform::Game_Object* row = nullptr;
    platform::Image* back = nullptr;
    platform::Label* text = nullptr;
    platform::Image* exp_bar = nullptr;
    platform::Image* power_bar = nullptr;
    platform::Game_Object* confirm_btn = nullptr;
    platform::Handle<Cat_Control> cat;
};

// The can picker that opens over a food slot.
struct Material_Selecton {
    static constexpr int can_count = 4;
    platform::Game_Object* root = nullptr;
    std::array<platform::Button*, can_count> buttons{};
    std::array<platform::Image*, can_count> icons{};
    std::array<platform::Label*, can_count> counts{};
    std::array<platform::Vec2, 3> seat_offsets{};  // where it opens for each seat

    bool Is_Open() const { return root && root->active_self(); }
};

class Teach_Panel : public Panel_Base {
public:
    static constexpr int studio_slot_count = Teach_Lesson::seat_count;
    static constexpr int shown_rows = 4;

    Teach_Room* Room = nullptr;
    Gene_List_panel* gene_list_panel = nullptr;  // the genes of the cat under the pointer
    Scroll_Hide* scroll_control = nullptr;
    Teach_Slot teach_slot;
    std::array<Studio_Slot, studio_slot_count> studio_slot_list{};
    std::vector<platform::Handle<Cat_Control>> Selecton_Item_list;  // the cats offered, in roster order
    std::array<Teach_Selecton_item, shown_rows> rows{};
    Material_Selecton _material_selecton;
    platform::Handle<Cat_Control> Cur_item;
    Material_Slot* Cur_mater_slot = nullptr;
    bool on_open_teacher = true;
    bool is_inite = false;
    int first_row = 0;

    Teach_Panel() {
        panel_Name = Panel_name::Teach;
        room_name = Room_name::训练室;
    }
    // Builds the window under the canvas root, hidden, and links the room.
    void Build(platform::Game_Object& canvas_root, Teach_Room& room);
    void awake() override;
    void on_destroy() override;
    void update() override;

    void Inite_panel(const AchiveData& Achive) override;
    void Up_level_action(int32_t level) override;
    void Open_panel() override;
    void Close_panel() override;
    void Update_Cat_info() override;

    void Selecton_Slot(bool open_teacher);
    // The player taps a slot: the teacher's (-1) or a seat.
    void Selecton_slot_item(int seat);
    void Selecton_Item(int row);
    void Confirm_Item(int row);
    void Update_Cat_List();
    bool Complite_Selecton(Cat_Control* cat);
    bool Complite_selecton_material(Material_type kind);
    void Clear_Material_Selecton_State();
    void Set_Material_Selecton_part(Material_Slot& slot);
    void Updata_selecton_active(float last_value, float Step_value);
    void Dead_Cat_Action(Cat_Control* cat);
    void Cat_Spawn_Event(Cat_Control* cat);
    void Update_Priority(Work_Type type, Cat_Control* cat);
    void Check_Storage_Size(Material_type kind);

private:
    // The slots as the room has them.
    void Show_Class();
    void Show_List();
    void Show_Picker_Counts();
    void Build_Teacher_Slot(platform::Game_Object& content);
    void Build_Seat(platform::Game_Object& content, int seat);
    void Build_List(platform::Game_Object& content);
    void Build_Picker(platform::Game_Object& content);
    bool Offered(const Cat_Control& cat) const;

    void Follow_Pointer();
};
