#!/usr/bin/env python3
"""Writes the three playable characters' looks, the selection chair and the seated models' animator.

Character 0 is the player template itself (Player/PlaceholderPlayer); characters 1 and 2 are full copies of
it with their own build (wider or slimmer body parts), colours and headwear (Player/Character1,
Player/Character2): a placement's overrides can recolour a child's renderer but cannot add a cap or hair,
so each look is a template of its own. The selection chair (Player/SelectionChair) carries one seated
model per character dressed the same way, a trigger that offers the switch and the spot where the new
player stands. The seated models' animator (SeatedCharacter) sits them down and stands them up on the bool
"Stand".

Standard library only; rerun after changing a look or the player's rig: python3 tools/artgen/player_characters.py
"""
import copy
import json
import os

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
RESOURCES = os.path.join(ASSETS, "resources")

# The player's rig parts that carry the look, by path below the character's root.
PARTS = {
    "suit": ["Hips/Spine/SpineMesh", "Hips/Spine/LeftUpperArm/LeftUpperArmMesh",
             "Hips/Spine/RightUpperArm/RightUpperArmMesh"],
    "legs": ["Hips/HipsMesh", "Hips/LeftUpperLeg/LeftUpperLegMesh", "Hips/RightUpperLeg/RightUpperLegMesh"],
    "skin": ["Hips/Spine/Head/HeadMesh"],
    "visor": ["Hips/Spine/Head/Visor"],
    "glider": ["Glider"],
}

# One look per character, in character order. Character 0's colours are those of the player template.
LOOKS = [
    {"name": "Ace", "suit": [0.2, 0.45, 0.8, 1], "legs": [0.25, 0.25, 0.3, 1], "skin": [0.9, 0.75, 0.6, 1],
     "visor": [0.95, 0.8, 0.2, 1], "glider": [0.8, 0.2, 0.2, 1]},
    {"name": "Blaze", "suit": [0.8, 0.17, 0.15, 1], "legs": [0.1, 0.1, 0.12, 1], "skin": [0.55, 0.38, 0.26, 1],
     "visor": [0.92, 0.94, 0.98, 1], "glider": [0.15, 0.15, 0.18, 1]},
    {"name": "Jade", "suit": [0.2, 0.62, 0.35, 1], "legs": [0.62, 0.5, 0.32, 1], "skin": [0.96, 0.84, 0.72, 1],
     "visor": [0.9, 0.3, 0.65, 1], "glider": [0.95, 0.6, 0.1, 1]},
]

# Each character's build: per part, the factors on its meshes' width (x) and depth (z).
BUILDS = [
    {},
    {"suit": (1.22, 1.2), "arms": (1.3, 1.3), "legs": (1.15, 1.15), "hips": (1.15, 1.1)},
    {"suit": (0.85, 0.9), "arms": (0.85, 0.85), "legs": (0.85, 0.85), "hips": (0.95, 1.0)},
]
BUILD_PARTS = {
    "suit": ["Hips/Spine/SpineMesh"],
    "arms": ["Hips/Spine/LeftUpperArm/LeftUpperArmMesh", "Hips/Spine/RightUpperArm/RightUpperArmMesh"],
    "legs": ["Hips/LeftUpperLeg/LeftUpperLegMesh", "Hips/RightUpperLeg/RightUpperLegMesh"],
    "hips": ["Hips/HipsMesh"],
}


def mesh(name, shape, position, scale, color):
    return {"name": name, "layer": "Player", "position": position, "scale": scale,
            "components": [{"type": "MeshFilter", "mesh": shape},
                           {"type": "MeshRenderer", "material": {"color": color}}]}


# Headwear on the head bone (the head sphere's top is 0.22 above it, its face toward +z).
HEADWEAR = [
    [],
    [mesh("CapCrown", "Sphere", [0, 0.17, -0.005], [0.235, 0.13, 0.235], [0.1, 0.1, 0.12, 1]),
     mesh("CapBrim", "Cube", [0, 0.175, 0.12], [0.2, 0.02, 0.13], [0.1, 0.1, 0.12, 1])],
    [mesh("HairTop", "Sphere", [0, 0.15, -0.015], [0.245, 0.17, 0.245], [0.55, 0.2, 0.08, 1]),
     mesh("HairBack", "Cube", [0, 0.0, -0.1], [0.2, 0.3, 0.08], [0.55, 0.2, 0.08, 1])],
]
HEADWEAR_NAMES = {m["name"] for wear in HEADWEAR for m in wear}

SEAT_HEIGHT = 0.5
SIT = {"Spine": [-8, 0, 0], "LeftUpperLeg": [-90, 0, 0], "RightUpperLeg": [-90, 0, 0],
       "LeftUpperArm": [-35, 0, -6], "RightUpperArm": [-35, 0, 6]}
STAND = {"Spine": [0, 0, 0], "LeftUpperLeg": [0, 0, 0], "RightUpperLeg": [0, 0, 0],
         "LeftUpperArm": [0, 0, -6], "RightUpperArm": [0, 0, 6]}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def child(o, path):
    for part in path.split("/"):
        o = next(c for c in o["children"] if c["name"] == part)
    return o


def dress(root, index):
    """Gives a copy of the player's rig character index's look; `root` is the player's root or its "Hips"."""
    look, build = LOOKS[index], BUILDS[index]
    from_hips = root["name"] == "Hips"

    def at(path):  # a rig path below the player's root, found from `root`
        return child(root, path[len("Hips/"):]) if from_hips else child(root, path)

    for part, paths in PARTS.items():
        for path in paths:
            if from_hips and not path.startswith("Hips/"):
                continue  # the glider hangs from the root, not from the hips
            for c in at(path).get("components", []):
                if c["type"] == "MeshRenderer":
                    c["material"] = {"color": look[part]}
    for part, (wx, wz) in build.items():
        for path in BUILD_PARTS[part]:
            o = at(path)
            sx, sy, sz = o["scale"]
            o["scale"] = [round(sx * wx, 4), sy, round(sz * wz, 4)]
    head = at("Hips/Spine/Head")
    head["children"] = head.get("children", []) + copy.deepcopy(HEADWEAR[index])


def playable(index, player):
    look = LOOKS[index]
    root = copy.deepcopy(player)
    root["name"] = f"Player{look['name']}"
    dress(root, index)
    return {"comment": f"Playable character {index} ({look['name']}): the player with its own build, colours "
                       "and headwear. Written by tools/artgen/player_characters.py from Player/PlaceholderPlayer; "
                       "rerun it after changing the player.",
            "objects": [root]}


def rig_parts(o, keep):
    """The player's rig with only its body meshes: no physics, effects, grips or jet pack."""
    out = {"name": o["name"]}
    for key in ("position", "rotation", "scale"):
        if key in o:
            out[key] = o[key]
    comps = [copy.deepcopy(c) for c in o.get("components", []) if c["type"] in ("MeshFilter", "MeshRenderer")]
    if comps:
        out["components"] = comps
    children = [rig_parts(c, keep) for c in o.get("children", []) if c["name"] in keep]
    if children:
        out["children"] = children
    return out


def seated_model(index, player_hips, model_id):
    look = LOOKS[index]
    keep = ({p for paths in PARTS.values() for path in paths for p in path.split("/")} - {"Glider"}) | \
        HEADWEAR_NAMES
    dressed = copy.deepcopy(player_hips)
    dress(dressed, index)
    hips = rig_parts(dressed, keep)
    hips["position"] = [0, SEAT_HEIGHT + 0.05, 0]
    return {"id": model_id, "name": f"Seated{look['name']}", "active": index == 0,
            "components": [{"type": "Animator", "runtimeAnimatorController": "SeatedCharacter"}],
            "children": [hips]}


def chair(player_hips):
    wood = {"color": [0.45, 0.3, 0.18, 1]}
    metal = {"color": [0.2, 0.2, 0.22, 1]}

    # Nothing of the chair is physical: players walk through it, and it stays out of the physics world.
    def box(name, pos, scale, material):
        comps = [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer", "material": material}]
        return {"name": name, "layer": "Environment", "position": pos, "scale": scale, "components": comps}

    models = [seated_model(i, player_hips, 10 + i) for i in range(len(LOOKS))]
    return {
        "comment": "A character-selection chair: one seated model per playable character (only the seated "
                   "one is shown), a trigger in front that offers the switch, and the spot where the new "
                   "player stands. Written by tools/artgen/player_characters.py.",
        "objects": [{
            "id": 1, "name": "SelectionChair",
            "components": [
                # The trigger is the chair's own zone, measured without a collider.
                {"type": "ChairPositionInPlayerSelection", "triggerCenter": [0, 1, 0.9], "triggerSize": [2.4, 2, 2.6],
                 "players": [{"ref": m["id"]} for m in models],
                 "playerPositionToAssignOnPlayerChange": {"ref": 20}},
            ],
            "children": [
                box("Seat", [0, SEAT_HEIGHT - 0.05, 0.05], [0.9, 0.1, 0.7], wood),
                box("Back", [0, SEAT_HEIGHT + 0.45, -0.28], [0.9, 0.8, 0.08], wood),
                box("LegFL", [-0.4, (SEAT_HEIGHT - 0.1) / 2, 0.35], [0.06, SEAT_HEIGHT - 0.1, 0.06], metal),
                box("LegFR", [0.4, (SEAT_HEIGHT - 0.1) / 2, 0.35], [0.06, SEAT_HEIGHT - 0.1, 0.06], metal),
                box("LegBL", [-0.4, (SEAT_HEIGHT - 0.1) / 2, -0.25], [0.06, SEAT_HEIGHT - 0.1, 0.06], metal),
                box("LegBR", [0.4, (SEAT_HEIGHT - 0.1) / 2, -0.25], [0.06, SEAT_HEIGHT - 0.1, 0.06], metal),
                *models,
                {"id": 20, "name": "PlacementSpot", "position": [0, 0.15, 1.6]},
            ],
        }],
    }


def hips_at(y, z):
    """Curves that hold the seated model's hips at a height and a step forward (sitting or standing)."""
    return [{"path": "Hips", "type": "Transform", "property": f"localPosition.{axis}", "time": "normalized",
             "keys": [[0, v], [1, v]]} for axis, v in (("y", y), ("z", z))]


def seated_animator():
    return {
        "type": "AnimatorController",
        "comment": "A character on a selection chair: seated, and standing up while the player stands at the "
                   "chair (\"Stand\"). Written by tools/artgen/player_characters.py.",
        "parameters": [{"name": "Stand", "type": "Bool"}],
        "layers": [{
            "name": "Base Layer", "defaultState": "Sit",
            "states": [
                {"name": "Sit", "loop": True, "length": 2,
                 "pose": [{"time": 0, "bones": SIT},
                          {"time": 0.5, "bones": dict(SIT, Spine=[-4, 0, 0])},
                          {"time": 1, "bones": SIT}],
                 "curves": hips_at(SEAT_HEIGHT + 0.05, 0),
                 "transitions": [{"to": "Stand", "duration": 0.3,
                                  "conditions": [{"parameter": "Stand", "mode": "If"}]}]},
                {"name": "Stand", "loop": True, "length": 2,
                 "pose": [{"time": 0, "bones": STAND},
                          {"time": 0.5, "bones": dict(STAND, RightUpperArm=[-20, 0, 40])},
                          {"time": 1, "bones": STAND}],
                 "curves": hips_at(0.95, 0.55),
                 "transitions": [{"to": "Sit", "duration": 0.3,
                                  "conditions": [{"parameter": "Stand", "mode": "IfNot"}]}]},
            ],
        }],
    }


def main():
    with open(os.path.join(RESOURCES, "Player", "PlaceholderPlayer.json")) as f:
        player = json.load(f)["objects"][0]
    hips = next(c for c in player["children"] if c["name"] == "Hips")
    for i in range(1, len(LOOKS)):
        write(os.path.join(RESOURCES, "Player", f"Character{i}.json"), playable(i, player))
    write(os.path.join(RESOURCES, "Player", "SelectionChair.json"), chair(hips))
    write(os.path.join(ASSETS, "animators", "SeatedCharacter.json"), seated_animator())


if __name__ == "__main__":
    main()
