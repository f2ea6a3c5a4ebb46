#pragma once
// The kinds of riding gadget a wandering character may use.
namespace game {

enum class GadgetType : int { Skateboard = 0, SkateboardFlying = 1, Hoverboard = 2, Scooter = 3 };

/// The member's name ("Skateboard"); "" for a value outside the enumeration.
const char* ToString(GadgetType value);

}  // namespace game
