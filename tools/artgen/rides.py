#!/usr/bin/env python3
"""Writes the templates of the less common rides and of the vehicle wrecks: the helicopter, the horse and
the tank in assets/resources/Vehicles/, the wrecks of cars, bikes and the helicopter (pooled by
GunEffects' object pool), and the helicopter's and the horse's control panels in assets/resources/UI/.

Standard library only; rerun after changing a figure here: python3 tools/artgen/rides.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources")

# Layers (ProjectSettings.json): what the helicopter's ground ray stands on.
DEFAULT, WALLS, ENVIRONMENT = 0, 7, 11
GROUND_LAYERS = (1 << DEFAULT) | (1 << WALLS) | (1 << ENVIRONMENT)


class Ids:
    def __init__(self, start=1):
        self.n = start

    def next(self):
        self.n += 1
        return self.n


def box(name, pos, size, color, rotation=None, emission=None, mesh="Cube"):
    mat = {"color": color}
    if emission:
        mat["emissionColor"] = emission
    o = {"name": name, "position": pos, "scale": size,
         "components": [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "material": mat}]}
    if rotation:
        o["rotation"] = rotation
    return o


def particles(color, size, speed, rate, lifetime, gravity=-0.05, loop=True, shape_radius=0.5, end_alpha=0.0):
    return {"type": "ParticleSystem",
            "main": {"duration": 1.0, "loop": loop, "playOnAwake": True, "startLifetime": lifetime,
                     "startSpeed": speed, "startSize": size, "startColor": color, "gravityModifier": gravity,
                     "simulationSpace": "World", "maxParticles": 300},
            "emission": {"rateOverTime": rate},
            "shape": {"shapeType": "Sphere", "radius": shape_radius},
            "colorOverLifetime": {"enabled": True, "start": [1, 1, 1, 1], "end": [1, 1, 1, end_alpha]},
            "sizeOverLifetime": {"enabled": True, "start": 0.6, "end": 1.8}}


def smoke_stage(oid, name, pos, kind):
    """The three damage stages: grey smoke, thick black smoke, fire."""
    if kind == 0:
        p = particles([0.55, 0.55, 0.55, 0.55], [0.5, 1.0], [0.8, 1.6], 12, [1.5, 2.5])
    elif kind == 1:
        p = particles([0.12, 0.12, 0.12, 0.8], [0.8, 1.6], [1.0, 2.2], 24, [2.0, 3.0])
    else:
        p = particles([1, 0.5, 0.1, 1], [0.6, 1.3], [1.5, 3.0], 40, [0.5, 0.9], gravity=-0.3)
    return {"id": oid, "name": name, "active": False, "position": pos, "components": [p]}


def save(rel, comment, objects):
    path = os.path.join(ROOT, rel)
    with open(path, "w") as f:
        json.dump({"comment": comment, "objects": objects}, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------------
# The helicopter

def helicopter():
    body = [0.85, 0.62, 0.1, 1]
    dark = [0.15, 0.15, 0.17, 1]
    glass = [0.35, 0.55, 0.7, 1]
    model = {"name": "Model", "children": [
        box("Cabin", [0, 1.15, 0.3], [2.1, 1.7, 3.4], body),
        box("Nose", [0, 0.95, 2.25], [1.8, 1.2, 0.8], body),
        box("Windscreen", [0, 1.55, 2.05], [1.7, 0.8, 0.9], glass, rotation=[-25, 0, 0]),
        box("SideWindowL", [-1.06, 1.5, 0.9], [0.04, 0.7, 1.4], glass),
        box("SideWindowR", [1.06, 1.5, 0.9], [0.04, 0.7, 1.4], glass),
        box("Engine", [0, 2.15, -0.3], [1.2, 0.5, 1.8], dark),
        box("TailBoom", [0, 1.55, -3.4], [0.45, 0.45, 4.6], body),
        box("TailFin", [0, 2.15, -5.5], [0.12, 1.2, 0.7], body),
        box("Stabiliser", [0, 1.6, -5.2], [1.6, 0.08, 0.45], body),
        box("SkidL", [-0.95, 0.05, 0.3], [0.1, 0.1, 3.6], dark),
        box("SkidR", [0.95, 0.05, 0.3], [0.1, 0.1, 3.6], dark),
        box("StrutLF", [-0.8, 0.3, 1.2], [0.08, 0.5, 0.08], dark),
        box("StrutRF", [0.8, 0.3, 1.2], [0.08, 0.5, 0.08], dark),
        box("StrutLB", [-0.8, 0.3, -0.6], [0.08, 0.5, 0.08], dark),
        box("StrutRB", [0.8, 0.3, -0.6], [0.08, 0.5, 0.08], dark),
        box("Beacon", [0, 2.45, -1.1], [0.15, 0.1, 0.15], [1, 0.1, 0.1, 1], emission=[1, 0.1, 0.1, 1]),
    ]}
    rotor = {"id": 20, "name": "MainRotor", "position": [0, 2.5, -0.2], "children": [
        box("Hub", [0, 0, 0], [0.3, 0.2, 0.3], dark),
        box("BladeA", [0, 0.05, 0], [0.3, 0.04, 10.5], dark),
        box("BladeB", [0, 0.05, 0], [10.5, 0.04, 0.3], dark),
    ]}
    tail_rotor = {"id": 21, "name": "TailRotor", "position": [0.2, 2.2, -5.6], "children": [
        box("BladeA", [0, 0, 0], [0.04, 1.6, 0.16], dark),
        box("BladeB", [0, 0, 0], [0.04, 0.16, 1.6], dark),
    ]}
    gun = {"id": 30, "name": "NoseGun", "position": [0, 0.45, 2.7], "children": [
        box("Barrel", [0, 0, 0.2], [0.12, 0.12, 0.7], dark)],
        "components": [{"type": "HelicopterGun", "clipSize": 40, "bulletsInClip": 40, "reloadTime": 2.5,
                        "fireRate": 8, "damage": 40, "range": 150, "force": 800, "muzzle": {"ref": 31}}]}
    gun["children"].append({"id": 31, "name": "Muzzle", "position": [0, 0, 0.6]})
    root = {"id": 1, "name": "Helicopter", "tag": "Vehicle", "layer": "Torvo_Vehicle",
            "components": [
                {"type": "Rigidbody", "mass": 1500, "angularDrag": 2, "constraints": "FreezeRotation"},
                {"type": "BoxCollider", "center": [0, 1.0, 0.5], "size": [2.2, 2.0, 4.2]},
                {"type": "BoxCollider", "center": [0, 1.55, -3.6], "size": [0.5, 0.5, 4.4]},
                {"type": "HealthSystem", "MaxHp": 500, "CurrentHp": 500},
                {"type": "HelicopterControls", "rb": {"ref": 1}, "walkSpeed": 600, "runSpeed": 1200,
                 "speedChangeDelta": 3, "turnSpeed": 3, "sitPoint": {"ref": 10},
                 "cameraLookAtTarget": {"ref": 11}, "weaponController": {"ref": 30}, "tiltAngle": 15,
                 "forwardTiltAngle": 15, "groundCheckDistance": 0.1, "groundLayer": GROUND_LAYERS,
                 "transformToThrowRayCast": {"ref": 12}, "healthSystem": {"ref": 1},
                 "smokeObjectList": [{"ref": 40}, {"ref": 41}, {"ref": 42}],
                 "destroyedVehicleEffectNumber": 7},
                {"type": "HelicopterRotor", "mainRotor": {"ref": 20}, "tailRotor": {"ref": 21},
                 "engineSound": {"ref": 13}},
                {"type": "BlobShadow", "radius": 3.0, "opacity": 0.5},
            ],
            "children": [
                model, rotor, tail_rotor, gun,
                {"id": 10, "name": "SitPoint", "position": [-0.45, 0.35, 1.1]},
                {"id": 11, "name": "CameraTarget", "position": [0, 2.0, 0]},
                {"id": 12, "name": "GroundRay", "position": [0, 0.05, 0.5]},
                {"id": 13, "name": "EngineSound", "components": [
                    {"type": "AudioSource", "clip": "Audio/Helicopter", "loop": True, "playOnAwake": False,
                     "volume": 0, "spatialBlend": 1, "minDistance": 5, "maxDistance": 120}]},
                {"id": 14, "name": "HandleLeft", "tag": "HandleTriggerCopter", "layer": "Ignore Raycast",
                 "position": [-1.9, 0, 1.1],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                                 "size": [1.6, 2, 1.8]},
                                {"type": "HandleTriggerTypeCopter", "vehicleHandleType": "Left"}]},
                smoke_stage(40, "SmokeCrashed", [0, 2.3, -0.6], 0),
                smoke_stage(41, "SmokeExtremelyDamaged", [0, 2.3, -0.6], 1),
                smoke_stage(42, "FireDestroyed", [0, 2.0, -0.4], 2),
            ]}
    save("Vehicles/Helicopter.json",
         "The helicopter: a rigid body flown by HelicopterControls (hovering without gravity, tilting with "
         "the stick, parked when landed), its nose gun, rotors, the three smoke stages and the pilot's handle "
         "on its left. Its wreck is GunEffects' pool 7. Written by tools/artgen/rides.py.", [root])


# ---------------------------------------------------------------------------------------------------
# The horse

def horse():
    coat = [0.42, 0.26, 0.13, 1]
    mane = [0.12, 0.08, 0.05, 1]
    saddle = [0.25, 0.12, 0.06, 1]
    # Each leg hangs from a pivot at the hip, which HorseGait swings.
    legs = []
    for k, (name, x, z) in enumerate((("LegLF", -0.22, 0.75), ("LegRF", 0.22, 0.75), ("LegLB", -0.22, -0.75),
                                      ("LegRB", 0.22, -0.75))):
        legs.append({"id": 30 + k, "name": name, "position": [x, 0.9, z], "children": [
            box("Leg", [0, -0.45, 0], [0.16, 0.9, 0.16], coat),
            box("Hoof", [0, -0.86, 0.01], [0.18, 0.08, 0.2], mane)]})
    model = {"name": "Model", "children": [
        box("Body", [0, 1.15, 0], [0.62, 0.65, 1.9], coat),
        box("Neck", [0, 1.55, 0.95], [0.34, 0.8, 0.35], coat, rotation=[30, 0, 0]),
        box("Head", [0, 1.85, 1.35], [0.28, 0.3, 0.6], coat, rotation=[40, 0, 0]),
        box("Mane", [0, 1.7, 0.85], [0.08, 0.6, 0.3], mane, rotation=[30, 0, 0]),
        box("Tail", [0, 1.1, -1.05], [0.1, 0.6, 0.12], mane, rotation=[-20, 0, 0]),
        box("Saddle", [0, 1.5, -0.05], [0.66, 0.1, 0.6], saddle),
    ] + legs}
    def handle(oid, name, pos, side):
        return {"id": oid, "name": name, "tag": "HandleTriggerHorse", "layer": "Ignore Raycast", "position": pos,
                "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                                "size": [1.2, 2, 1.2]},
                               {"type": "HandleTriggerTypeHorse", "vehicleHandleType": side}]}
    root = {"id": 1, "name": "Horse", "components": [
        {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.5, "height": 1.8, "stepOffset": 0.35},
        {"type": "HorseController", "walkSpeed": 2, "runSpeed": 5, "sitPoint": {"ref": 10},
         "cameraLookAtTarget": {"ref": 11}, "horseSaddle": {"ref": 12}},
        {"type": "HorseGait", "legs": [{"ref": 30}, {"ref": 31}, {"ref": 32}, {"ref": 33}]},
        {"type": "BlobShadow", "radius": 1.2, "opacity": 0.55},
    ], "children": [
        model,
        {"id": 12, "name": "SaddlePoint", "position": [0, 1.55, -0.05]},
        {"id": 10, "name": "SitPoint", "position": [0, 0.65, -0.05]},
        {"id": 11, "name": "CameraTarget", "position": [0, 2.1, 0]},
        {"name": "BodyCollider", "components": [{"type": "BoxCollider", "center": [0, 1.2, 0], "size": [0.7, 1.0, 2.2]}]},
        handle(20, "HandleLeft", [-1.1, 0, 0], "Left"),
        handle(21, "HandleRight", [1.1, 0, 0], "Right"),
        handle(22, "HandleBack", [0, 0, -1.9], "Back"),
    ]}
    save("Vehicles/Horse.json",
         "The horse: ridden on a character controller by HorseController (walk, gallop straight ahead, back at "
         "half speed), mounted from the left, the right or behind at its three handles. Written by "
         "tools/artgen/rides.py.", [root])


# ---------------------------------------------------------------------------------------------------
# The tank

def tank():
    olive = [0.33, 0.36, 0.2, 1]
    dark = [0.12, 0.12, 0.11, 1]
    ids = Ids(100)
    wheels, wheel_models, wheel_refs = [], [], []
    for side, x in (("L", -1.45), ("R", 1.45)):
        for k, z in enumerate((-2.0, -0.7, 0.7, 2.0)):
            wid, mid = ids.next(), ids.next()
            wheels.append({"id": wid, "name": f"Wheel{side}{k}", "layer": "Torvo_Vehicle", "position": [x, 0.75, z],
                           "components": [{"type": "WheelCollider", "radius": 0.45, "mass": 80,
                                           "suspensionDistance": 0.25,
                                           "suspensionSpring": {"spring": 220000, "damper": 22000, "targetPosition": 0.5}}]})
            wheel_models.append({"id": mid, "name": f"Wheel{side}{k}_Model", "position": [x, 0.45, z],
                                 "components": [{"type": "CopyWheelColliderTransform", "wheelCollider": {"ref": wid}}],
                                 "children": [box("Tyre", [0, 0, 0], [0.9, 0.22, 0.9], dark, rotation=[0, 0, 90],
                                                  mesh="Cylinder"),
                                              box("Spoke", [0, 0, 0], [0.5, 0.1, 0.92], olive)]})
            wheel_refs.append({"wheelCollider": {"ref": wid}, "wheelModel": {"ref": mid}, "leftSide": side == "L"})
    tracks = []
    for side, x in (("L", -1.45), ("R", 1.45)):
        tracks.append({"name": f"Track{side}", "position": [x, 0.5, 0], "scale": [0.55, 0.95, 5.6],
                       "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                      {"type": "MeshRenderer", "material": {"color": [0.2, 0.2, 0.19, 1],
                                                                             "mainTexture": "City/Textures/Ground",
                                                                             "mainTextureScale": [1, 4]}},
                                      {"type": "TankBeltController", "VehicleControlInstance": {"ref": 1},
                                       "scrollSpeed": 0.05}]})
    turret = {"id": 50, "name": "Turret", "position": [0, 1.85, -0.2], "components": [
        {"type": "Rigidbody", "mass": 3000, "angularDrag": 4, "useGravity": False},
        {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [2.2, 0.6, 2.6]},
        {"type": "HingeJoint", "connectedBody": {"ref": 1}, "axis": [0, 1, 0]},
    ], "children": [
        box("TurretBody", [0, 0.3, 0], [2.2, 0.6, 2.6], olive),
        box("Hatch", [0.4, 0.65, -0.3], [0.6, 0.1, 0.6], dark),
        {"id": 51, "name": "Barrel", "position": [0, 0.35, 1.3], "children": [
            box("Tube", [0, 0, 1.6], [0.2, 0.2, 3.2], olive),
            box("MuzzleBrake", [0, 0, 3.2], [0.3, 0.3, 0.3], dark),
            {"id": 52, "name": "BarrelOut", "position": [0, 0, 3.4]}]},
    ]}
    root = {"id": 1, "name": "Tank", "tag": "Vehicle", "layer": "Torvo_Vehicle", "components": [
        {"type": "Rigidbody", "mass": 20000, "angularDrag": 1},
        {"type": "BoxCollider", "center": [0, 1.2, 0], "size": [2.6, 1.1, 5.8]},
        {"type": "VehicleControl", "wheels": wheel_refs,
         "carSetting": {"LimitForwardSpeed": 45, "LimitBackwardSpeed": 20, "motorTorque": 30000,
                        "brakeTorque": 60000, "turnTorque": 20000, "turnRate": 35}},
        {"type": "AIVehicleAdvanceController"},
        {"type": "VehicleScriptsContainer", "_rigidBody": {"ref": 1}, "aIVehicleAdvanceController": {"ref": 1},
         "healthSystem": {"ref": 1}, "vehicleType": "FourWheeler"},
        {"type": "HealthSystem", "MaxHp": 3000, "CurrentHp": 3000},
        {"type": "TankBarrelController", "VehicleScriptsContainerInstance": {"ref": 1}, "mainGun": {"ref": 50},
         "barrel": {"ref": 51}, "barrelOut": {"ref": 52}, "mainGunRigid": {"ref": 50}},
        {"type": "BlobShadow", "radius": 3.5, "opacity": 0.55},
    ], "children": [
        box("Hull", [0, 1.2, 0], [2.6, 1.1, 5.8], olive),
        box("Glacis", [0, 1.5, 2.8], [2.5, 0.5, 0.6], olive, rotation=[-30, 0, 0]),
        box("SkirtL", [-1.45, 1.05, 0], [0.6, 0.2, 5.9], olive),
        box("SkirtR", [1.45, 1.05, 0], [0.6, 0.2, 5.9], olive),
        {"name": "CameraTarget", "position": [0, 3, 0]},
        turret] + wheels + wheel_models + tracks}
    save("Vehicles/Tank.json",
         "The tank: a heavy body on road wheels driven like tracks (VehicleControl), its turret turned toward "
         "the camera's view while the player drives it (TankBarrelController, on a hinge), tracks that scroll "
         "with its speed and wheel meshes that spin with their wheels. Written by tools/artgen/rides.py.", [root])


# ---------------------------------------------------------------------------------------------------
# Wrecks

def piece(name, pos, size, color, rotation=None, mass=40):
    """A loose piece of a wreck: back in place and still on every reuse, freed and pushed by the blast."""
    o = {"name": name, "tag": "Exploded", "position": pos,
         "components": [{"type": "BoxCollider", "size": size},
                        {"type": "Rigidbody", "mass": mass, "isKinematic": True},
                        {"type": "TransformStateReinitializerOnEnable"}],
         "children": [box("Mesh", [0, 0, 0], size, color)]}
    if rotation:
        o["rotation"] = rotation
    return o


def blast_effects(lift):
    fireball = {"name": "Fireball", "position": [0, lift, 0], "components": [
        particles([1, 0.55, 0.15, 1], [0.8, 2.0], [4, 10], 800, [0.4, 0.9], gravity=-0.2, loop=False,
                  shape_radius=0.8)]}
    fireball["components"][0]["main"]["duration"] = 0.2
    burning = {"name": "Burning", "position": [0, lift, 0], "components": [
        particles([1, 0.45, 0.1, 1], [0.6, 1.2], [1, 2.5], 30, [0.5, 0.9], gravity=-0.3)]}
    smoke = {"name": "Smoke", "position": [0, lift + 0.8, 0], "components": [
        particles([0.1, 0.1, 0.1, 0.75], [1.0, 2.0], [1.0, 2.0], 18, [2.5, 3.5])]}
    return [fireball, burning, smoke]


def wreck(rel, name, comment, pieces, lift, radius, wait):
    root = {"id": 1, "name": name, "active": False, "components": [
        {"type": "AudioSource", "spatialBlend": 1, "minDistance": 8, "maxDistance": 200},
        {"type": "VehicleExplosionForce", "radius": radius, "power": 200, "waitTime": wait, "damage": 150,
         "explodeSounds": ["Audio/Explosion"], "myrotation": [0, 0, 0]},
    ], "children": pieces + blast_effects(lift)}
    save(rel, comment + " Written by tools/artgen/rides.py.", [root])


def wrecks():
    burnt = [0.13, 0.12, 0.11, 1]
    rust = [0.3, 0.17, 0.1, 1]
    tyre = [0.05, 0.05, 0.05, 1]
    car = [piece("Shell", [0, 0.75, 0], [1.9, 0.7, 4.3], burnt, mass=600),
           piece("Roof", [0, 1.35, -0.2], [1.7, 0.5, 2.0], rust, mass=80),
           piece("Hood", [0, 1.15, 1.6], [1.7, 0.08, 1.1], burnt, mass=25),
           piece("DoorL", [-0.97, 0.85, 0.2], [0.08, 0.8, 1.1], rust, mass=20),
           piece("DoorR", [0.97, 0.85, 0.2], [0.08, 0.8, 1.1], rust, mass=20)]
    for k, (x, z) in enumerate(((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35))):
        car.append(piece(f"Wheel{k}", [x, 0.35, z], [0.25, 0.7, 0.7], tyre, mass=20))
    wreck("Vehicles/CarWreck.json", "CarWreck", "A burnt-out car's wreck (GunEffects' pool 5): its blast throws "
          "the doors, hood, roof and wheels and pushes and damages what is near.", car, 0.9, 6, 8)
    bike = [piece("Frame", [0, 0.55, 0], [0.3, 0.5, 1.4], burnt, mass=120),
            piece("Tank", [0, 0.85, 0.15], [0.34, 0.26, 0.6], rust, mass=10),
            piece("FrontWheel", [0, 0.32, 0.72], [0.1, 0.64, 0.64], tyre, mass=10),
            piece("RearWheel", [0, 0.32, -0.72], [0.1, 0.64, 0.64], tyre, mass=10)]
    wreck("Vehicles/BikeWreck.json", "BikeWreck", "A two-wheeler's wreck (GunEffects' pool 6).", bike, 0.5, 4, 6)
    # The destroying helicopter places its wreck 2.688834 m below its own origin, so the pieces stand that
    # much higher in the wreck.
    up = 2.688834
    heli = [piece("Cabin", [0, up + 1.1, 0.3], [2.1, 1.7, 3.4], burnt, mass=700),
            piece("TailBoom", [0, up + 1.55, -3.4], [0.45, 0.45, 4.6], rust, mass=90),
            piece("BladeA", [0, up + 2.5, -0.2], [0.3, 0.04, 5.2], burnt, rotation=[0, 30, 0], mass=30),
            piece("BladeB", [0, up + 2.5, -0.2], [0.3, 0.04, 5.2], burnt, rotation=[0, -60, 0], mass=30),
            piece("SkidL", [-0.95, up + 0.05, 0.3], [0.1, 0.1, 3.6], tyre, mass=15),
            piece("SkidR", [0.95, up + 0.05, 0.3], [0.1, 0.1, 3.6], tyre, mass=15)]
    wreck("Vehicles/HelicopterWreck.json", "HelicopterWreck", "The helicopter's wreck (GunEffects' pool 7).",
          heli, up + 1.0, 8, 10)


# ---------------------------------------------------------------------------------------------------
# Control panels

def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos,
         "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def text(value, size, align="MiddleCenter", color=(1, 1, 1, 1)):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "horizontalOverflow": "Overflow",
            "color": list(color), "outlineColor": [0, 0, 0, 0.85], "outlineWidth": 1.5, "raycastTarget": False}


def button(ids, name, label, axis, pos, size=110):
    return {"id": ids.next(), "name": name, "layer": "UI",
            "components": [rect([1, 0], pos, [size, size]), {"type": "Image", "color": [1, 1, 1, 0.25]},
                           {"type": "TouchButton", "buttonName": axis}],
            "children": [{"id": ids.next(), "name": name + "Text", "layer": "UI",
                          "components": [stretch(), text(label, 18)]}]}


def stick(ids, name, anchor, pos, size, horizontal=None, vertical=None, only_vertical=False):
    handle = ids.next()
    j = {"type": "Joystick", "handleRange": 90, "deadZone": 0.1, "handle": {"ref": handle}}
    if horizontal:
        j["horizontalAxisName"] = horizontal
    if vertical:
        j["verticalAxisName"] = vertical
    if only_vertical:
        j["axesToUse"] = "OnlyVertical"
    return {"id": ids.next(), "name": name, "layer": "UI",
            "components": [rect(anchor, pos, size), {"type": "Image", "color": [1, 1, 1, 0.15]}, j],
            "children": [{"id": handle, "name": "Handle", "layer": "UI",
                          "components": [rect([0.5, 0.5], [0, 0], [min(size) * 0.36] * 2),
                                         {"type": "Image", "color": [1, 1, 1, 0.6], "raycastTarget": False}]}]}


def panel(rel, name, comment, touch, status_title, hints, with_health_and_gun):
    ids = Ids(100)
    status_children = [{"id": ids.next(), "name": "Title", "layer": "UI",
                        "components": [rect([0, 1], [14, -18], [200, 26], [0, 0.5]), text(status_title, 22, "MiddleLeft")]}]
    panel_fields = {"type": "RidePanel", "hints": hints}
    if with_health_and_gun:
        back, fill, ammo = ids.next(), ids.next(), ids.next()
        status_children += [
            {"id": back, "name": "HealthBack", "layer": "UI",
             "components": [rect([0, 1], [14, -44], [200, 12], [0, 0.5]),
                            {"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": False}],
             "children": [{"id": fill, "name": "HealthFill", "layer": "UI",
                           "components": [stretch(), {"type": "Image", "imageType": "Filled",
                                                      "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 1,
                                                      "color": [0.35, 0.85, 0.35, 1], "raycastTarget": False}]}]},
            {"id": ammo, "name": "Ammo", "layer": "UI",
             "components": [rect([0, 1], [14, -68], [200, 24], [0, 0.5]), text("", 20, "MiddleLeft")]}]
        panel_fields["healthFill"] = {"ref": fill}
        panel_fields["ammoText"] = {"ref": ammo}
    hint = ids.next()
    panel_fields["hintText"] = {"ref": hint}
    status = {"id": ids.next(), "name": "Status", "layer": "UI",
              # Below the HUD's level, health, coins and urine widgets in the top-left corner.
              "components": [rect([0, 1], [24, -300], [232, 96 if with_health_and_gun else 44], [0, 1]),
                             {"type": "Image", "color": [0, 0, 0, 0.35], "raycastTarget": False}],
              "children": status_children}
    # The HUD's own key-hint line speaks for the ride on a desktop; this one is kept for the ride's
    # hints text and stays hidden so the two never stack.
    hint_line = {"id": hint, "name": "KeyHints", "layer": "UI", "active": False,
                 "components": [rect([0.5, 0], [0, 26], [900, 26]), text("", 18)]}
    touch_id = ids.next()
    panel_fields["touchControls"] = {"ref": touch_id}
    touch_panel = {"id": touch_id, "name": "TouchControls", "layer": "UI", "components": [stretch()],
                   "children": touch(ids)}
    root = {"id": 1, "name": name, "layer": "UI", "active": False,
            "components": [stretch(), {"type": "Canvas", "uiScaleMode": "ScaleWithScreenSize",
                                       "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
                                       "sortingOrder": 1}, panel_fields],
            "children": [touch_panel, status, hint_line]}
    save(rel, comment + " Written by tools/artgen/rides.py.", [root])


def look_pad(ids):
    """The right half of the screen turns the camera."""
    return {"id": ids.next(), "name": "LookPad", "layer": "UI",
            "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1],
                            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                           {"type": "Image", "color": [0, 0, 0, 0.001]},
                           {"type": "TouchPad", "horizontalAxisName": "Mouse X", "verticalAxisName": "Mouse Y",
                            "sensitivity": 0.1}]}


def helicopter_touch(ids):
    look = look_pad(ids)
    return [look,
            stick(ids, "FlightStick", [0, 0], [180, 180], [220, 220], "Horizontal", "Vertical"),
            stick(ids, "LiftStick", [1, 0], [-120, 250], [90, 220], vertical="UpDown", only_vertical=True),
            button(ids, "FireButton", "FIRE", "Fire1", [-260, 110]),
            button(ids, "ReloadButton", "RELOAD", "Reload", [-390, 80], 90),
            button(ids, "FastButton", "FAST", "Sprint", [-260, 240], 90),
            button(ids, "ExitButton", "EXIT", "EnterExit", [-120, 430], 90)]


def horse_touch(ids):
    look = look_pad(ids)
    return [look,
            stick(ids, "RideStick", [0, 0], [180, 180], [220, 220], "Horizontal", "Vertical"),
            button(ids, "GallopButton", "GALLOP", "Sprint", [-120, 150]),
            button(ids, "DismountButton", "GET OFF", "EnterExit", [-250, 110], 100)]


def panels():
    panel("UI/HelicopterControls.json", "HelicopterControls",
          "The helicopter's controls: flight stick (\"Horizontal\", \"Vertical\"), lift (\"UpDown\"), FIRE, "
          "RELOAD, FAST and EXIT for touch, and the status corner (health, the nose gun's clip, key hints).",
          helicopter_touch, "HELICOPTER",
          "W/S/A/D: fly  ·  E/Q: up/down  ·  Shift: fast  ·  Left click: fire  ·  R: reload  ·  F: get out", True)
    panel("UI/HorseControls.json", "HorseControls",
          "The horse's controls: the riding stick, GALLOP and GET OFF for touch, and a line of key hints.",
          horse_touch, "HORSE", "W: walk  ·  S: back  ·  A/D: turn  ·  Shift: gallop  ·  F: get off", False)


if __name__ == "__main__":
    helicopter()
    horse()
    tank()
    wrecks()
    panels()
