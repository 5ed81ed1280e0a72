// The healer's state machine: walk to the most wounded ally of its own side and
// play the healing clip at it; the healing skill heals at the clip's skill event.
#include "battle/Battle_Sides.h"
#include "battle/Character_Control.h"

namespace {

constexpr float heal_reach = 10;

bool wounded(const Character_Control& c) { return c.Cur_Health != c.Max_Health; }

}  // namespace

Character_Control* Character_Control::Most_Wounded_Ally() const {
    const auto* allies = Allies_Of(*this);
    if (!allies) return nullptr;
    Character_Control* best = nullptr;
    for (Character_Control* c : *allies)
        if (c->Is_Targetable() && wounded(*c) && (!best || c->Cur_Health < best->Cur_Health)) best = c;
    return best;
}

void Character_Control::Healer_Logic() {
    const auto lost = [this] { return Target_Lost() || !wounded(*Target); };
    switch (Cur_State) {
        case Character_State::Idle: {
            if (is_Dizzy) return;
            // Nobody to heal leaves no target, so the healer stays idle instead of walking to a healed ally.
            Character_Control* found = Most_Wounded_Ally();
            Target = found ? found->handle_as<Character_Control>() : platform::Handle<Character_Control>{};
            if (!found) return;
            Set_Cur_Direct(found->object().position());
            Change_State(Character_State::Walk);
            return;
        }
        case Character_State::Walk: {
            if (is_Dizzy) return;
            if (lost()) {
                Change_State(Character_State::Idle);
                return;
            }
            const platform::Vec3 at = Target->object().position();
            Set_Cur_Direct(at);
            Move_Action();
            if (platform::flat_distance(object().position(), at) <= heal_reach) Change_State(Character_State::Attack);
            return;
        }
        case Character_State::Attack:
        case Character_State::Drag:
        case Character_State::Dead:
        case Character_State::Skill:
            Act_In_Place(false, lost());
            return;
    }
}
