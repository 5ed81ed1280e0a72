#pragma once
// The pop-up that lists one cat's genes as chips in their rarity colours, shared
// by every panel that lists cats. Pointing at a row opens it for that row's cat,
// leaving the row closes it, and selecting the row pins it until selected again.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Gene_types.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/widgets.h"

class Cat_Control;

// One chip: a gene's name on a coloured back, optionally with a remove button.
class Gene_Item_show : public platform::Behaviour {
public:
    platform::Image* back = nullptr;
    platform::Label* gene_name = nullptr;
    std::function<void(const std::string&)> remove_action;

    static constexpr platform::Vec2 chip_size{180, 40};

    // A chip under `parent`, built like every other.
    static Gene_Item_show& Build(platform::Game_Object& parent);
    void Inite_Gene(const std::string& gene, platform::Color color);
    void Inite_Remove_gene(const std::string& gene, std::function<void(const std::string&)> action);
    // Hands the chip's text to the action and removes the chip.
    void Remove_action();
};

class Gene_List_panel : public platform::Behaviour {
public:
    platform::Label* Cat_name = nullptr;
    std::vector<Gene_Item_show*> gene_Item_Shows;
    platform::Game_Object* Gene_list_root = nullptr;
    // By Gene_Rare value.
    std::array<platform::Color, 5> rare_color{{{0.5f, 0.5f, 0.5f, 1},
                                               {0.36f, 0.62f, 0.93f, 1},
                                               {0.75f, 0.2f, 0.2f, 1},
                                               {0.65f, 0.4f, 0.9f, 1},
                                               {0.95f, 0.68f, 0.2f, 1}}};
    bool On_lock = false;
    platform::Handle<Cat_Control> cur_cat;

    // The pop-up window under `parent`, hidden.
    static Gene_List_panel& Build(platform::Game_Object& parent, const platform::Vec2& offset);
    void Open_Gene_panel(Cat_Control* cat);
    void close_Gene_panel(bool is_close);
    void Lock_Panel(Cat_Control* cat);
    platform::Color Rare_Color(Gene_Rare rare) const;
    bool Is_Open() const { return object().active_self(); }
};
