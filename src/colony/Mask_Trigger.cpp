/*
 * Passes a zone's enter and exit on to the cat's model, ignoring objects without the Cat tag, a
 * Cat_Control or a model.
 */
#include "colony/Mask_Trigger.h"

#include "colony/Cat_Control.h"
#include "genetics/Cat_Modle.h"

void Mask_Trigger::Set_Shadow(platform::Game_Object& other, bool shadow) {
    if (other.tag != "Cat") return;
    if (auto* cat = other.get<Cat_Control>(); cat && cat->Skin_Modle) cat->Skin_Modle->On_shadow(shadow);
}
