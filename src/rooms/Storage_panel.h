#pragma once
// The storage window: the colony's stock on three pages (items, eggs, bodies and
// gene eggs), one slot per record with its count, an information box for the
// selected slot, the egg counter, and the storage room's upgrade. The hatchery
// opens it in egg-picking mode, where only the egg page shows and the button
// hands the chosen egg to the hatchery. Slots are recycled, never destroyed.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "colony/Storage_Manager.h"
#include "core/Gene_Data.h"
#include "platform/widgets/widgets.h"
#include "rooms/Storage_Slot.h"
#include "ui/Panel_Base.h"

// One row of the gene box.
struct Gene_Item_show {
    platform::Label* text = nullptr;
};

class Storage_panel : public Panel_Base {
public:
    static constexpr int page_count = 3;
    static constexpr const char* egg_on_way_text = "这颗卵正在搬运途中，不能选它";

    int Page = -1;
    bool Open_egg = false;
    Slot_Base* Cur_Slot = nullptr;
    std::map<Material_Data, Slot_Base*, Material_Data_Less> slot_dict;
    std::vector<Slot_Base*> Temp_slot;
    std::vector<platform::Color> rare_color;  // by Gene_Rare value
    std::vector<Gene_Item_show> had_gene_item;
    std::vector<Material_Data> on_selecont_egg;
    bool is_inite = false;

    std::array<platform::Game_Object*, page_count> pages{};
    std::array<platform::Button*, page_count> tabs{};
    platform::Label* egg_count_text = nullptr;
    platform::Game_Object* egg_full_tip = nullptr;
    platform::Label* up_level_text = nullptr;
    platform::Game_Object* item_box = nullptr;
    platform::Label* item_name = nullptr;
    platform::Label* item_weight = nullptr;
    platform::Label* item_descrip = nullptr;
    platform::Label* item_use = nullptr;
    platform::Game_Object* gene_box = nullptr;
    platform::Label* gene_title = nullptr;

    void Build(platform::Game_Object& canvas_root);
    void on_destroy() override;

    void Inite_panel(const AchiveData& archive) override;
    void Update_Slot_Count(const Material_Data& item, int count);
    void Add_New_Egg(const Material_Data& item);
    void Remove_egg(const Material_Data& item);
    void Update_Egg_Count();
    void Swich_Btn(int page);
    void Open_panel() override;
    void Open_Egg_panel(const std::vector<Material_Data>& chosen);
    // The window is open to pick an egg for the hatchery.
    bool Picking_Egg() const { return Open_egg; }
    void Selecton_Slot(Slot_Base* slot);
    void Open_Item_panel(const Material_Data& item);
    void Open_Gene_panel(const std::vector<Gene_Data>& genes, const std::string& name);
    void Cancle_Selecton();
    void close_Info_Panle();
    void Close_panel() override;
    void Open_up_level_panel() override;
    void Up_level_action(int32_t level) override;

    // The page a record belongs on.
    static int Page_Of(const Material_Data& item);
    Slot_Base* Slot_Of(const Material_Data& item) const;

private:
    Slot_Base& Take_Slot(const Material_Data& item, int count);
    void Free_Slot(Slot_Base& slot);
    void Layout_Page(int page);
    void Show_Chosen_Eggs(bool shown);
    bool Is_Chosen(const Slot_Base& slot) const;
    void Show_Page(int page);

    std::vector<std::unique_ptr<Slot_Base>> slots_;
    std::array<std::vector<Slot_Base*>, page_count> page_slots_{};
    std::array<platform::Game_Object*, page_count> page_content_{};
};
