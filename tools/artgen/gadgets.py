#!/usr/bin/env python3
"""Writes the riding gadgets and the companion who rides along with the player:

- Gadgets/LooseSkateboard, Gadgets/LooseHoverboard, Gadgets/LooseScooter: a gadget left lying in the street
  when its rider stops riding near the player (a small physics prop);
- Gadgets/GadgetRider: a passer-by who carries a skateboard, a hoverboard and a scooter under its feet and,
  one wander in two, rides one of them along its route;
- Companions/Follower: the companion who follows the player on foot and rides along in the player's car or
  on the player's bike.

Both characters are built on the passer-by's rig (Characters/Pedestrian.json, written by ai_characters.py):
rerun this after ai_characters.py or after changing a figure here: python3 tools/artgen/gadgets.py
"""
import copy
import json
import os

from ai_characters import colour
from rides import box

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources")
WALLS_AND_GROUND = 1 | 128 | 2048  # Default, Walls, Environment
VEHICLES = 512  # Torvo_Vehicle: a companion walks round a car, not into it
COMPANION_LAYER = "Ignore Raycast"
ANIMATOR_LAYERS = 11  # of the characters' animator, PlaceholderPlayer


def wheel(name, pos, radius, width, color):
    return box(name, pos, [radius * 2, width / 2, radius * 2], color, rotation=[0, 0, 90], mesh="Cylinder")


def target(name, pos):
    """An inverse-kinematics target: where a hand or foot of the rider goes on the gadget."""
    return {"name": name, "position": pos}


# Each gadget: its parts (the first is the deck the renderer check looks at), the rider's hand and foot
# targets, and the size of the loose prop's collider. The character faces +Z; feet stand on the deck.
DARK = [0.12, 0.12, 0.14, 1]
GADGETS = {
    "Skateboard": {
        "parts": [box("Deck", [0, 0.1, 0], [0.24, 0.03, 0.82], [0.85, 0.35, 0.1, 1]),
                  wheel("WheelFL", [-0.09, 0.04, 0.27], 0.035, 0.04, DARK),
                  wheel("WheelFR", [0.09, 0.04, 0.27], 0.035, 0.04, DARK),
                  wheel("WheelBL", [-0.09, 0.04, -0.27], 0.035, 0.04, DARK),
                  wheel("WheelBR", [0.09, 0.04, -0.27], 0.035, 0.04, DARK)],
        "targets": [target("LeftFoot", [-0.02, 0.14, 0.2]), target("RightFoot", [0.02, 0.14, -0.2])],
        "collider": ([0, 0.07, 0], [0.24, 0.1, 0.82]), "mass": 3,
    },
    "Hoverboard": {
        "parts": [box("Deck", [0, 0.12, 0], [0.36, 0.06, 0.7], [0.15, 0.8, 0.9, 1],
                      emission=[0.05, 0.4, 0.5, 1]),
                  box("Glow", [0, 0.06, 0], [0.3, 0.02, 0.6], [0.4, 1.0, 1.0, 0.6], emission=[0.3, 0.9, 1.0, 1]),
                  box("Bumper", [0, 0.12, 0.36], [0.3, 0.05, 0.04], DARK)],
        "targets": [target("LeftFoot", [-0.06, 0.16, 0.16]), target("RightFoot", [0.06, 0.16, -0.16])],
        "collider": ([0, 0.1, 0], [0.36, 0.1, 0.7]), "mass": 5,
    },
    "Scooter": {
        "parts": [box("Deck", [0, 0.09, -0.05], [0.14, 0.04, 0.6], [0.75, 0.1, 0.15, 1]),
                  box("Stem", [0, 0.55, 0.3], [0.04, 0.95, 0.04], [0.7, 0.7, 0.72, 1]),
                  box("Handlebar", [0, 1.02, 0.3], [0.5, 0.04, 0.04], [0.7, 0.7, 0.72, 1]),
                  box("GripL", [-0.22, 1.02, 0.3], [0.07, 0.05, 0.05], DARK),
                  box("GripR", [0.22, 1.02, 0.3], [0.07, 0.05, 0.05], DARK),
                  wheel("WheelF", [0, 0.06, 0.3], 0.06, 0.04, DARK),
                  wheel("WheelB", [0, 0.06, -0.33], 0.06, 0.04, DARK)],
        "targets": [target("LeftHand", [-0.22, 1.02, 0.3]), target("RightHand", [0.22, 1.02, 0.3]),
                    target("LeftFoot", [-0.03, 0.13, 0.05]), target("RightFoot", [0.03, 0.13, -0.2])],
        "collider": ([0, 0.5, 0], [0.5, 1.0, 0.7]), "mass": 6,
    },
}
TYPES = {"Skateboard": "Skateboard", "Hoverboard": "Hoverboard", "Scooter": "Scooter"}


def loose(name):
    g = GADGETS[name]
    centre, size = g["collider"]
    return {"comment": f"A {name.lower()} left lying in the street by a rider who stopped riding near the player.",
            "objects": [{"id": 1, "name": name, "layer": "Default",
                         "components": [{"type": "Rigidbody", "mass": g["mass"], "useGravity": True},
                                        {"type": "BoxCollider", "center": centre, "size": size}],
                         "children": copy.deepcopy(g["parts"])}]}


def pedestrian():
    with open(os.path.join(ROOT, "Characters", "Pedestrian.json")) as f:
        return json.load(f)["objects"][0]


def relayer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        relayer(c, layer)


def component(o, type_name):
    return next(c for c in o["components"] if c["type"] == type_name)


def gadget_rider():
    rider = pedestrian()
    rider["name"] = "GadgetRider"
    component(rider, "HealthSystem")["PlayerName"] = "GadgetRider"
    component(rider, "AIAdvanceController")["chancesToSpawnWithGadget"] = 50
    # The walker's layer pass switches the player's action layers off, so that the riding pose of the base
    # layer shows (left on, their empty states hold the rig at rest).
    component(rider, "AIAdvanceController")["totalNumberOfLayers"] = ANIMATOR_LAYERS
    for hips in rider["children"]:
        if hips["name"] == "Hips":
            colour(hips, {"Spine": [0.95, 0.75, 0.15, 1], "Left": [0.2, 0.3, 0.45, 1],
                          "Right": [0.2, 0.3, 0.45, 1], "Hips": [0.2, 0.3, 0.45, 1]})
    carried = []
    for name, g in GADGETS.items():
        carried.append({"name": name, "layer": "Enemy", "active": False,
                        "components": [{"type": "Gadget", "gadgetType": TYPES[name],
                                        "meshBody": {"ref": 1, "path": f"Gadgets/{name}/Deck"},
                                        "aICharacterScriptsContainer": {"ref": 1},
                                        "referencePrefabForActualVehicle": f"Gadgets/Loose{name}"}],
                        "children": copy.deepcopy(g["parts"]) + copy.deepcopy(g["targets"])})
    for part in carried:
        for c in part["children"]:
            c["layer"] = "Enemy"
    rider["children"].append({"name": "Gadgets", "layer": "Enemy", "children": carried})
    rider["components"].insert(len(rider["components"]) - 1, {
        "type": "ExtraRidingGadgetsController", "animator": {"ref": 1},
        "gadgets": [{"ref": 1, "path": f"Gadgets/{name}"} for name in GADGETS]})
    rider["components"].insert(len(rider["components"]) - 1, {"type": "GadgetsIKController"})
    hub = component(rider, "AICharacterScriptsContainer")
    hub["extraRidingGadgetsController"] = {"ref": 1}
    hub["gadgetsIKController"] = {"ref": 1}
    hub["animator"] = {"ref": 1}
    return {"comment": "A passer-by in a yellow top who, one wander in two, rides a skateboard, a hoverboard or "
                       "a scooter along its route, and puts it away when it stops wandering (left lying in the "
                       "street when that happens in sight of the player, within 10 m).",
            "objects": [rider]}


def follower():
    body = pedestrian()
    hips = copy.deepcopy(next(c for c in body["children"] if c["name"] == "Hips"))
    shadow = copy.deepcopy(next(c for c in body["children"] if c["name"] == "Shadow"))
    colour(hips, {"Head": [0.55, 0.38, 0.28, 1], "Spine": [0.15, 0.6, 0.35, 1], "Hips": [0.9, 0.9, 0.85, 1],
                  "Left": [0.9, 0.9, 0.85, 1], "Right": [0.9, 0.9, 0.85, 1]})
    for comp in shadow["components"]:
        if comp["type"] == "AIShadowAlignWithNormal":
            comp["groundLayerMask"] = WALLS_AND_GROUND
    # Off the enemies' layer, so that the player's fists never pick the companion as a target, and off the
    # ray casts', so that shots and the camera pass it by.
    relayer(hips, COMPANION_LAYER)
    relayer(shadow, COMPANION_LAYER)
    return {"comment": "The companion in a green jacket: follows the player on foot, stopping 2 m short, walks "
                       "up to the player's car or bike while the player drives and rides along once it touches a "
                       "door handle; gets out when the player does.",
            "objects": [{"id": 1, "name": "Follower", "layer": COMPANION_LAYER,
                         "components": [
                             {"type": "Rigidbody", "mass": 70, "useGravity": True, "constraints": "FreezeRotation"},
                             {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8,
                              "material": "Player/Frictionless"},
                             {"type": "Animator", "runtimeAnimatorController": "PlaceholderPlayer"},
                             {"type": "PassengerController_CarBikePickAble", "animator": {"ref": 1},
                              "rb": {"ref": 1}, "capsule": {"ref": 1}, "doRunWalkOnRootMotion": False,
                              "CollisionLayer": WALLS_AND_GROUND | VEHICLES,
                              "groundCollisionLayers": WALLS_AND_GROUND}],
                         "children": [hips, shadow]}]}


def write(path, data):
    os.makedirs(os.path.dirname(os.path.join(ROOT, path)), exist_ok=True)
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


for gadget_name in GADGETS:
    write(f"Gadgets/Loose{gadget_name}.json", loose(gadget_name))
write("Gadgets/GadgetRider.json", gadget_rider())
write("Companions/Follower.json", follower())
