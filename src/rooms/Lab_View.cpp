/*
 * Draws the changing parts of the lab's furniture from the state of its room. start() finds the
 * reserch_Room on the same object and creates the sprite renderers once; update() then reads the
 * room and changes only sprites, colour and texture offset. Nothing is written back to the room,
 * and without a room on the object both methods return early.
 */
#include "rooms/Lab_View.h"

#include "art/enemy_art.h"
#include "art/item_art.h"
#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "rooms/Room_View.h"
#include "rooms/reserch_Room.h"
#include "rooms/View_Part.h"

namespace {

// Places on the furniture, from the bottom middle of its picture, in world units.
constexpr platform::Vec3 tank_at{-0.48f, 0.54f, 0};
constexpr platform::Vec3 bench_at{0.13f, 0.66f, 0};
constexpr platform::Vec3 screen_at{0.6f, 0.91f, 0};
constexpr float body_scale = 0.38f;
constexpr platform::Color tank_tint{0.75f, 0.95f, 0.9f, 1};

}  // namespace

void Lab_View::start() {
    lab_ = object().get<reserch_Room>();
    if (!lab_) return;
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 floor = lab_->Work_Position();
    // The x comes from the object and the y from the work position lowered by furniture_drop,
    // which gives the origin that the offsets above count from.
    const platform::Vec3 middle{object().position().x, floor.y - Room_View::furniture_drop, 0};
    const auto add = [&](const char* name, platform::Vec3 at, int order) {
        return &Add_View_Part(object(), name, middle + at, draw_layer::Room, order);
    };
    body_ = add("tank_body", tank_at, 1);
    body_outline_ = add("tank_outline", tank_at, 2);
    body_->object().local_scale = body_outline_->object().local_scale = {body_scale, body_scale};
    body_->color = tank_tint;
    gene_egg_ = add("bench_gene_egg", bench_at, 3);
    gene_egg_->object().local_scale = {0.7f, 0.7f};
    gene_icon_ = add("Gene_icon", screen_at, 1);
    gene_icon_->sprite = art::gene_strip(sprites);
}

void Lab_View::update() {
    if (!lab_) return;
    auto& sprites = scene().engine().sprites();
    const DeadBody_Base* body = lab_->Had_Body ? lab_->Get_deadbody() : nullptr;
    const int kind = body ? body->enemy_name : -1;
    // Art is looked up again only when the kind of body changes; -1 stands for an empty tank.
    if (kind != shown_kind_) {
        shown_kind_ = kind;
        const Enemy_Data* row = body ? game_tables().enemies.Find(static_cast<Enemy_Type>(kind)) : nullptr;
        const int figure = row ? row->modle.Mode_Id : -1;
        body_->sprite = art::enemy_body(sprites, figure);
        body_outline_->sprite = art::enemy_outline(sprites, figure);
    }
    // The egg's picture is looked up when it is first needed and then kept, so later frames only
    // switch between it and no_sprite.
    if (lab_->Had_gene && gene_egg_picture_ == platform::no_sprite)
        gene_egg_picture_ = art::item_icon(sprites, Material_type::基因卵);
    gene_egg_->sprite = lab_->Had_gene ? gene_egg_picture_ : platform::no_sprite;
    const bool working = lab_->Cur_Room_state == Room_state_type::work_state;
    gene_icon_->color = working ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0.35f};
    gene_icon_->main_tex_offset = {0, lab_->gene_icon_offset};
}
