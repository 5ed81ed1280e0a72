#pragma once
// The research lab's window. Beside its three pages (0 the egg design, 1 the gene
// list with descriptions, 2 the cat list with sterilisation and dissolution) it
// shows what the lab is doing: the specimens inside with their genes and bars,
// the specimens left in storage, the worker portraits and the designed egg still
// waiting. It reads the lab once a frame while open; the rules live in the lab
// and in its gene inventory.
#include <array>
#include <string>
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "platform/handle.h"
#include "platform/widgets/widgets.h"
#include "ui/Color_Patter.h"
#include "ui/Panel_Base.h"

class Cat_Control;
class Cat_Portrait;
class Color_Wheel;
class Gene_List_panel;
class Scroll_Hide;
class reserch_Room;
struct Gene_Data;
struct Gene_Item;

// One specimen slot of the display: its name, up to three genes and its bar.
struct Specimen_Display {
    platform::Label* name = nullptr;
    std::array<platform::Label*, 4> gene_lines{};
    platform::Image* bar = nullptr;
};

// One row of the cat list.
struct Reserch_Cat_Row {
    platform::Game_Object* row = nullptr;
    platform::Label* text = nullptr;
    platform::Label* sterile_tag = nullptr;
    platform::Image* exp_bar = nullptr;
    platform::Handle<Cat_Control> cat;
};

class Reserch_Panel : public Panel_Base {
public:
    reserch_Room* room = nullptr;
    Cat_Darw_Package cat_package;
    std::string Cat_front;
    std::string Cat_name;
    std::array<int, 8> Drop_down_selecton{};  // head, ears, body, tail, eyes, pattern, colour, accessory
    int skin_selection = 0;
    bool On_Creating = false;
    int Cur_page = 0;
    bool is_inite = false;
    float inventory_scroll = 1;  // 1 shows the top of the list
    platform::Scrollbar* inventory_bar = nullptr;  // shown while the inventory has more rows than fit
    float gene_list_scroll = 1;
    Color_Patter color_patter;

    static constexpr int inventory_columns = 3;
    static constexpr int inventory_rows = 5;
    // The design page's right column: the designed cat over the colour wheel.
    static constexpr float design_column_x = 800;
    static constexpr float wheel_size = 190;
    static constexpr int loaded_slots_shown = 8;
    static constexpr int name_limit = 12;  // code points of a typed name
    static constexpr size_t portrait_slots = 3;

    void Build(platform::Game_Object& canvas_root, reserch_Room& lab);
    void awake() override;
    void on_destroy() override;
    // A cat came or went: the list is redrawn next frame, once the roster has changed.
    void Cat_List_Changed(Cat_Control* cat);
    void Inite_panel(const AchiveData& Achive) override;
    void Close_panel() override;
    void Up_level_action(int32_t level) override;
    void update() override;

    void Open_Son_panel(int page);
    // Design.
    bool Load_Gene(const Gene_Data& gene);
    bool Unload_Gene(const Gene_Data& gene);
    void Creat_Egg();
    void Cancle_Incubate_Egg();
    void Update_incubate_state(float process);
    void Set_Part_DropDown(int part, int index);
    void Set_Skin_DropDown(int index);
    void Set_Color_part();
    void Random_Selecton();
    void Random_cat_name();
    // The name the egg gets from the field's text.
    std::string Egg_Name() const;
    // Cat list.
    void Selecton_Item(int row);
    void Remove_Cat_Egg();
    void Low_Level_Action();
    Cat_Control* Selected_Cat() const { return selected_.get(); }

    // What tests and the shell read.
    platform::Input_Field* name_field = nullptr;
    platform::Label* slot_text = nullptr;
    platform::Label* body_left_text = nullptr;
    platform::Label* gene_egg_left_text = nullptr;
    platform::Label* description_text = nullptr;
    platform::Label* tip_text = nullptr;
    platform::Image* incubate_bar = nullptr;
    std::array<platform::Label*, portrait_slots> portraits{};
    std::array<platform::Game_Object*, 3> pages{};
    Specimen_Display body_display;
    Specimen_Display gene_display;
    std::vector<platform::Button*> inventory_buttons;
    std::vector<platform::Button*> loaded_buttons;
    std::vector<platform::Button*> gene_list_buttons;
    std::array<platform::Dropdown*, 8> part_dropdowns{};
    platform::Dropdown* skin_dropdown = nullptr;
    Color_Wheel* color_wheel = nullptr;
    Cat_Portrait* cat_preview = nullptr;  // the designed cat, redrawn on every change
    std::array<Reserch_Cat_Row, 4> cat_rows{};
    platform::Button* sterilise_btn = nullptr;
    platform::Button* dissolve_btn = nullptr;
    Scroll_Hide* cat_scroll = nullptr;
    Gene_List_panel* gene_list_panel = nullptr;

private:
    void Build_Lab_Side(platform::Game_Object& content);
    void Build_Design_Page(platform::Game_Object& page);
    void Build_Gene_Page(platform::Game_Object& page);
    void Build_Cat_Page(platform::Game_Object& page);
    void Fill_Look_Controls();
    void Show_Lab();
    void Show_Specimen(Specimen_Display& display, const std::string& name, const std::vector<Gene_Data>* genes,
                       float fraction);
    void Show_Inventory();
    void Show_Gene_List();
    void Show_Cats();
    void Apply_Part(int part, int index);
    void Show_Preview();
    std::vector<Cat_Control*> Colony_Cats() const;
    platform::Handle<Cat_Control> selected_;
    int first_cat_row_ = 0;
    bool cats_changed_ = false;
    // The pointer over a cat row shows that cat's genes until it leaves the row.
    void Follow_Pointer();
};
