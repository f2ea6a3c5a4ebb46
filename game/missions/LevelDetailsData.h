#pragma once
// The record of one story level in the scene hub's list.
// For now empty; its fields come with the missions.
namespace game {

struct LevelDetailsData {};

}  // namespace game
