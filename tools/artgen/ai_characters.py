#!/usr/bin/env python3
"""Writes the AI character templates (pedestrian, guard, police man, pistol gangster) from the brawler's rig.

Standard library only; rerun after changing the brawler's rig: python3 tools/artgen/ai_characters.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources")
WALLS_AND_GROUND = 1 | 128 | 2048  # Default, Walls, Environment


def rig():
    with open(os.path.join(ROOT, "Enemies", "Brawler.json")) as f:
        brawler = json.load(f)["objects"][0]
    hips = copy.deepcopy(brawler["children"][0])

    def strip(o):  # the whole rig: the shared animator moves every part of it
        return o

    return strip(hips)


def colour(o, part_colours):
    for c in o.get("children", []):
        for comp in c.get("components", []):
            if comp["type"] == "MeshRenderer":
                for key, col in part_colours.items():
                    if c["name"].startswith(key):
                        comp["material"]["color"] = col
        colour(c, part_colours)


def character(name, identity, behaviour, can_shoot, hp, colours, sight, gun=None, comment=""):
    hips = rig()
    colour(hips, colours)
    hub = {
        "type": "AICharacterScriptsContainer",
        "_rigidBody": {"ref": 1},
        "capsuleCollider": {"ref": 1},
        "healthSystem": {"ref": 1},
        "enemyAI": {"ref": 1},
        "aIAdvanceController": {"ref": 1},
        "aICharacterMovementController": {"ref": 1},
        "unitAnimator": {"ref": 1},
        "rootTransformFroRagdol": {"ref": 1, "path": "Hips"},
        "shadowTransform": {"ref": 1, "path": "Shadow"},
    }
    children = [hips, {
        "name": "Shadow", "layer": "Enemy", "position": [0, 0.02, 0], "scale": [0.7, 0.01, 0.7],
        "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                       {"type": "MeshRenderer", "material": {"color": [0, 0, 0, 0.35]}},
                       {"type": "AIShadowAlignWithNormal", "groundLayerMask": WALLS_AND_GROUND}]}]
    components = [
        {"type": "Rigidbody", "mass": 70, "useGravity": True, "constraints": "FreezeRotation"},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8,
         "material": "Player/Frictionless"},
        {"type": "Animator", "runtimeAnimatorController": "PlaceholderPlayer"},
        {"type": "UnitState"},
        {"type": "UnitAnimator", "isplayer": False},
        {"type": "HealthSystem", "MaxHp": hp, "CurrentHp": hp, "PlayerName": name,
         "AICharacterScriptsContainerInstance": {"ref": 1}},
        {"type": "EnemyAI", "PunchCombos": [] if gun else [{"comboName": "JabCrossHook", "hitsList": [
            {"damageObject_DC": "Combat/PunchA1"}, {"damageObject_DC": "Combat/PunchA2"},
            {"damageObject_DC": "Combat/PunchA3"}]}],
         "HitLayerMask": 64, "CollisionLayer": WALLS_AND_GROUND, "comboAttackInterval": 2.5,
         "defendChance": 10, "sightDistance": sight,
         # A gun carrier shoots from across the street rather than from arm's length.
         **({"attackRangeDistance": 8, "closeRangeDistance": 9, "midRangeDistance": 10, "farRangeDistance": 12}
            if gun else {})},
        {"type": "AIAdvanceController", "defaultAIIdentity": identity, "_currentAIBehavior": behaviour,
         "canShoot": can_shoot, "chancesToSpawnWithGadget": 0},
        {"type": "AICharacterMovementController", "doRunWalkOnRootMotion": False,
         "doRunWalkOnRootMotionDefaultValue": False, "CollisionLayer": WALLS_AND_GROUND,
         "groundCollisionLayers": WALLS_AND_GROUND, "chooseFirstWayPointRandom": False},
    ]
    if gun:
        components.append({"type": "AIShootingController", "guns": [{"ref": 1, "path": "Guns/Pistol"}]})
        hub["aIShootingController"] = {"ref": 1}
        hub["gunsParentTransform"] = {"ref": 1, "path": "Guns"}
        children.append({"name": "Guns", "layer": "Enemy", "position": [0.25, 1.35, 0.3], "active": False,
                         "children": [{"name": "Pistol", "layer": "Enemy", "components": [
                             {"type": "AIGunController", "curentWeapon": {"damageObject_DC": gun},
                              "AICharacterScriptsContainerInstance": {"ref": 1},
                              "muzzle": {"ref": 1, "path": "Guns/Pistol/Muzzle"},
                              "fireSound": "GunShot", "reloadSound": "Reload", "reloadAnimLength": 2, "extraLoadTimeToAddIn": 1,
                              "currentammo": 12, "ammo": 60},
                             {"type": "AIGunDirectionController", "_aiCharacterScriptsContainer": {"ref": 1}}],
                             "children": [
                                 {"name": "Body", "layer": "Enemy", "position": [0, 0, 0.08],
                                  "scale": [0.05, 0.1, 0.22],
                                  "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                 {"type": "MeshRenderer",
                                                  "material": {"color": [0.1, 0.1, 0.1, 1]}}]},
                                 {"name": "Muzzle", "layer": "Enemy", "position": [0, 0.02, 0.22],
                                  "active": False, "scale": [0.06, 0.06, 0.06],
                                  "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                                                 {"type": "MeshRenderer",
                                                  "material": {"color": [1, 0.8, 0.3, 1]}}]}]}]})
    # Despawning: retired far from the player once out of view (its torso is what the cameras must miss).
    components.append({"type": "DistanceFromPlayerController", "distanceFromPlayerObjectType": "Human",
                       "myBody": {"ref": 1, "path": "Hips/Spine/SpineMesh"}})
    hub["distanceFromPlayerController"] = {"ref": 1}
    components.append(hub)
    return {"comment": comment, "objects": [{"id": 1, "name": name, "tag": "Enemy", "layer": "Enemy",
                                              "components": components, "children": children}]}


SKIN = [0.85, 0.68, 0.55, 1]


def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("Characters/Pedestrian.json", character(
        "Pedestrian", "Public", "Wandering", False, 20,
        {"Head": SKIN, "Spine": [0.3, 0.45, 0.7, 1], "Hips": [0.25, 0.25, 0.3, 1],
         "Left": [0.25, 0.25, 0.3, 1], "Right": [0.25, 0.25, 0.3, 1]}, 10,
        comment="A passer-by: walks the pedestrian route its hub is given, runs when alarmed and fights back "
                "with its fists when hit itself. Looks (shirt, trousers, skin, height) are set where it is placed."))
    write("Characters/Guard.json", character(
        "Guard", "Gaurd", "Wandering", False, 40,
        {"Head": SKIN, "Spine": [0.2, 0.2, 0.22, 1], "Hips": [0.15, 0.15, 0.17, 1],
         "Left": [0.15, 0.15, 0.17, 1], "Right": [0.15, 0.15, 0.17, 1]}, 14,
        comment="A guard in black: stands at its post and fights hand to hand when woken."))
    write("Characters/PoliceMan.json", character(
        "PoliceMan", "Police", "Wandering", False, 40,
        {"Head": SKIN, "Spine": [0.1, 0.2, 0.5, 1], "Hips": [0.08, 0.1, 0.25, 1],
         "Left": [0.08, 0.1, 0.25, 1], "Right": [0.08, 0.1, 0.25, 1]}, 14,
        comment="A policeman on foot in blue: walks a route and fights hand to hand when woken."))
    write("Enemies/PistolGangster.json", character(
        "PistolGangster", "Gangster", "Wandering", True, 30,
        {"Head": SKIN, "Spine": [0.55, 0.1, 0.1, 1], "Hips": [0.1, 0.1, 0.1, 1],
         "Left": [0.1, 0.1, 0.1, 1], "Right": [0.1, 0.1, 0.1, 1]}, 18, gun="Enemies/PistolShot",
        comment="A gangster in a red jacket with a pistol: loiters until provoked, then shoots at its target, "
                "twelve shots a clip."))
    write("Enemies/PistolShot.json", {
        "type": "DamageObject_DC", "comment": "A gangster's pistol shot: what its tracer deals, and the pause "
                                              "between two shots.",
        "damage": 4, "duration": 0.9, "hitSFX": "Hit", "hitType": "RightWeak"})


if __name__ == "__main__":
    main()
