#pragma once
// The projectile templates of the field: each builds its object under the parent,
// with a spinning picture (`modle`) and, for the star, a trail.
namespace platform {
class Game_Object;
class Scene;
}  // namespace platform
class Drop_Item;
class Slow_Item;
class Star_Item;

Drop_Item& Build_Drop_Item(platform::Scene& scene, platform::Game_Object* parent, bool magic);
Slow_Item& Build_Slow_Item(platform::Scene& scene, platform::Game_Object* parent);
Star_Item& Build_Star_Item(platform::Scene& scene, platform::Game_Object* parent);
