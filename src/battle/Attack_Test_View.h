#pragma once
// The test bench on screen (F8 with --dev): enemy rows with a kind each, cat rows
// with their genes, and the start. It opens only while no battle runs.
#include <vector>

#include "battle/Attack_Test_Panel.h"
#include "platform/scene.h"

namespace platform {
class Dropdown;
class Image;
class Label;
}  // namespace platform
class Cat_Portrait;

class Attack_Test_View : public platform::Behaviour {
public:
    Attack_Test_Panel bench;
    platform::Game_Object* panel_root = nullptr;
    platform::Game_Object* enemy_root = nullptr;
    platform::Game_Object* cat_root = nullptr;
    platform::Label* enemy_count = nullptr;
    platform::Label* cat_count = nullptr;

    void update() override;
    bool Is_Open() const;
    void Open();
    void Close();
    void Add_Enemy_Row();
    void Add_Cat_Row();
    void Start();

private:
    struct Row_View {
        Battale_Selecton_item* item = nullptr;
        platform::Game_Object* object = nullptr;
        // An enemy row's kind, as its figure: the tinted body under the outline.
        platform::Image* Head_Image = nullptr;
        platform::Image* head_outline = nullptr;
        // A cat row's look, its gene choice and its chips.
        Cat_Portrait* Cat_modle = nullptr;
        platform::Dropdown* genes = nullptr;
        platform::Game_Object* Gene_item_root = nullptr;
    };
    Row_View& Add_Row(Battale_Selecton_item& item, platform::Game_Object& root, float height);
    Row_View* Find_Row(const Battale_Selecton_item* item);
    void Show_Head(Row_View& row);
    void Show_Genes(Row_View& row);
    void Remove(Battale_Selecton_item* item);
    void Show_Counts();
    std::vector<Row_View> rows_;
};

Attack_Test_View& Build_Attack_Test_View(platform::Game_Object& canvas_root);
