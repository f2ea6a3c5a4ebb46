// The gameplay scene as shipped places the city: it loads with it, the city's navigation meshes come
// into use and its play-zone centre, spawn point and route graph are there for the game to find.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/packages/traffic/Kelp_Waypoint.h"
#include "game/ai/characters/PedestrianNode.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class GamePlayCity : public game_testing::GameTest {};

TEST_F(GamePlayCity, TheGamePlaySceneLoadsWithTheCity) {
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay")) << log;
    Step(2);
    GameObject* city = GameObject::Find("City");
    ASSERT_NE(city, nullptr) << "the gameplay scene does not place the city";
    EXPECT_FALSE(Logged("City/")) << "the city's files reported problems:\n" << log;
    EXPECT_NE(GameObject::Find("City/PlayZoneCentre"), nullptr);
    EXPECT_NE(GameObject::Find("City/PlayerSpawnPoint"), nullptr);
    EXPECT_NE(NavMesh::GetNavMeshData(kHumanoidAgentType), nullptr);
    EXPECT_NE(NavMesh::GetNavMeshData(kVehicleAgentType), nullptr);
    // Found by type from anywhere, as the spawner and the map find them.
    EXPECT_FALSE(FindObjectsOfType<Kelp_Waypoint>().empty());
    EXPECT_FALSE(FindObjectsOfType<game::PedestrianNode>().empty());
}

}  // namespace
