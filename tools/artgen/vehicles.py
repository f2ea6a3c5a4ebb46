#!/usr/bin/env python3
"""Writes the vehicle templates into assets/resources/Vehicles/: the reference car the player drives, the
reference bike, and the traffic cars the spawner draws from (four body shapes, four colours); and the
scene assets/scenes/VehicleTestTrack.json.

Standard library only; rerun after changing a figure here: python3 tools/artgen/vehicles.py
Every car has the same parts: a body of boxes, four wheels (WheelCollider + Torvo_WheelCollider) on two
Torvo_Axles, the player controller (Torvo_CarController with its add-ons) and the traffic controller
(Kelp_CarController); exactly one of the two controllers is enabled.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources", "Vehicles")


class Ids:
    def __init__(self):
        self.n = 1

    def next(self):
        self.n += 1
        return self.n


def box_model(name, pos, size, color, emission=None):
    mat = {"color": color}
    if emission:
        mat["emissionColor"] = emission
    return {"name": name, "position": pos, "scale": size,
            "components": [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer", "material": mat}]}


def detachable(part, anchor, axis, limits=None, collider=None):
    """Makes a body part one that hard hits knock loose: it then swings on a hinge through `anchor` (local,
    in the part's own scaled space) about `axis` until it tears off (Torvo_DetachablePart)."""
    joint = {"hingeAnchor": anchor, "hingeAxis": axis}
    if limits:
        joint.update({"useLimits": True, "minLimit": limits[0], "maxLimit": limits[1], "bounciness": 0.2})
    part.setdefault("components", []).extend([
        {"type": "BoxCollider", **(collider or {"size": [1, 1, 1]})},
        {"type": "Torvo_DetachablePart", "doAddToDamageObjectList": True, "ParentBody": {"ref": 1},
         "Mass": 12 if "Bumper" in part["name"] else 20, "Joints": [joint]}])
    return part


def wheel_model(ids, name, pos, radius, width):
    mid = ids.next()
    return mid, {"id": mid, "name": name, "position": pos, "children": [
        {"name": "Tyre", "rotation": [0, 0, 90], "scale": [radius * 2, width / 2, radius * 2],
         "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                        {"type": "MeshRenderer", "material": {"color": [0.08, 0.08, 0.09, 1]}}]},
        {"name": "Hub", "position": [0, 0, 0], "rotation": [0, 0, 90],
         "scale": [radius * 1.1, width / 2 + 0.01, radius * 1.1],
         "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                        {"type": "MeshRenderer", "material": {"color": [0.7, 0.7, 0.72, 1]}}]}]}


# The object pool's wrecks (Weapons/GunEffects): index of the burnt-out car and of the two-wheeler's wreck.
CAR_WRECK_POOL_INDEX = 5
BIKE_WRECK_POOL_INDEX = 6


def damage_smoke(ids, pos):
    """The three damage stages the vehicle controller switches on (indexed by SmokeEffectType): grey smoke
    once crashed, thick black smoke once badly damaged, fire once destroyed. Returns the children and the
    hub's smokeObjectList."""
    stages = [("SmokeCrashed", [0.55, 0.55, 0.55, 0.55], [0.5, 1.0], [0.8, 1.6], 12, [1.5, 2.5], 0),
              ("SmokeExtremelyDamaged", [0.12, 0.12, 0.12, 0.8], [0.8, 1.6], [1.0, 2.2], 24, [2.0, 3.0], 0),
              ("FireDestroyed", [1, 0.5, 0.1, 1], [0.6, 1.3], [1.5, 3.0], 40, [0.5, 0.9], -0.3)]
    children, refs = [], []
    for name, color, size, speed, rate, lifetime, gravity in stages:
        oid = ids.next()
        refs.append({"ref": oid})
        children.append({"id": oid, "name": name, "active": False, "position": pos, "components": [{
            "type": "ParticleSystem",
            "main": {"duration": 1.0, "loop": True, "playOnAwake": True, "startLifetime": lifetime,
                     "startSpeed": speed, "startSize": size, "startColor": color, "gravityModifier": gravity,
                     "simulationSpace": "World", "maxParticles": 300},
            "emission": {"rateOverTime": rate},
            "shape": {"shapeType": "Sphere", "radius": 0.5},
            "colorOverLifetime": {"enabled": True, "start": [1, 1, 1, 1], "end": [1, 1, 1, 0]},
            "sizeOverLifetime": {"enabled": True, "start": 0.6, "end": 1.8}}]})
    return children, refs


def boarding_parts(ids, *, body, cabin, cabin_z, color, traffic, police):
    """What the player's boarding needs of a car: the hub, the vehicle controller, the car components (seat,
    doors, handles, driver), the driver animation and the hand targets on the steering wheel; and what its
    damage needs: the health store, the three smoke stages and the pool index of its wreck. Returns the
    root components and the children to add, given the ids of the controllers' components' owner (the root)."""
    bw, bh, bl = body
    cw, ch, cl = cabin
    seat_id, lh_id, rh_id, ld_id, rd_id, wheel_id, hl_id, hr_id, cam_id = (ids.next() for _ in range(9))
    seat_x = -cw / 2 + 0.42  # left-hand drive: the driver sits on the left
    seat_z = cabin_z + 0.05
    floor = 0.32 + bh - 0.3  # the seat cushion, below the chassis top
    door_len = min(1.1, cl * 0.55)
    hinge_z = seat_z + door_len * 0.6
    door_y = 0.32 + bh / 2 + 0.15
    handle_z = seat_z + 0.1

    def door(did, side):
        x = (-1 if side == "Left" else 1) * (bw / 2 + 0.02)
        return {"id": did, "name": side + "Door", "position": [x, door_y, hinge_z],
                "components": [{"type": "Door"},
                               # Only a door that has come loose collides: a swinging door stays clear of
                               # whoever gets in or is thrown out.
                               {"type": "BoxCollider", "enabled": False, "center": [0, 0.12, -door_len / 2],
                                "size": [0.05, bh + 0.25, door_len]},
                               {"type": "Torvo_DetachablePart", "doAddToDamageObjectList": True,
                                "ParentBody": {"ref": 1}, "partCollider": {"ref": did},
                                "Joints": [{"hingeAnchor": [0, 0, 0], "hingeAxis": [0, 1, 0], "useLimits": True,
                                            "minLimit": -75 if side == "Left" else 0,
                                            "maxLimit": 0 if side == "Left" else 75, "bounciness": 0.2}]}],
                "children": [box_model(side + "DoorPanel", [0, 0.12, -door_len / 2], [0.05, bh + 0.25, door_len], color),
                             box_model(side + "DoorWindow", [0, bh / 2 + 0.3, -door_len / 2],
                                       [0.04, ch * 0.7, door_len * 0.85], [0.15, 0.2, 0.28, 1])]}

    def handle(hid, side):
        x = (-1 if side == "Left" else 1) * (bw / 2 + 0.55)
        return {"id": hid, "name": "Handle" + side, "tag": "HandleTrigger", "layer": "Ignore Raycast",
                "position": [x, 0.0, handle_z], "rotation": [0, 90 if side == "Left" else -90, 0],
                "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.9, 0],
                                "size": [1.6, 1.8, 2.0]},
                               {"type": "HandleTriggerType", "vehicleHandleType": side}]}

    # The seated driver's hips rest on the cushion (the rig's hips are 0.95 m above its feet); its legs
    # reach forward inside the body.
    sit_y = floor - 1.0
    wheel_y = sit_y + 0.95 + 0.4
    steering = {"id": wheel_id, "name": "SteeringWheel", "position": [seat_x, wheel_y, seat_z + 0.55],
                "rotation": [-60, 0, 0], "children": [
                    box_model("Rim", [0, 0, 0], [0.36, 0.36, 0.04], [0.08, 0.08, 0.08, 1]),
                    {"id": hl_id, "name": "HandTargetL", "position": [-0.16, 0, 0]},
                    {"id": hr_id, "name": "HandTargetR", "position": [0.16, 0, 0]}]}
    smoke_children, smoke_refs = damage_smoke(ids, [0, 0.32 + bh + 0.15, bl / 2 - bl * 0.2])
    comps = [
        {"type": "VehicleScriptsContainer", "vehicleType": "FourWheeler", "_rigidBody": {"ref": 1},
         "cameraConfig": {"ref": 1}, "aIVehicleAdvanceController": {"ref": 1},
         "twoWheelerHandReferences": {"ref": 1},
         "fourWheeler": {"torvo_CarController": {"ref": 1}, "kelp_CarController": {"ref": 1},
                         "carComponents": {"ref": 1}, "torvoAnimatorController": {"ref": 1}},
         "healthSystem": {"ref": 1}, "smokeObjectList": smoke_refs},
        {"type": "AIVehicleAdvanceController", "vehicleStatus": "AI" if traffic else "EmptyOff",
         "aIIdentity": "Police" if police else "Public", "destroyedVehicleEffectNumber": CAR_WRECK_POOL_INDEX},
        {"type": "HealthSystem", "MaxHp": 1000, "CurrentHp": 1000},
        {"type": "CarComponents", "handleTrigger": {"ref": lh_id}, "leftDoor": {"ref": ld_id},
         "rightDoor": {"ref": rd_id}, "sitPoint": {"ref": seat_id},
         "instantiateDriverOnStart": traffic, "doOverridePassengers": True,
         "passengersToInstantiate": ["Vehicles/Drivers/PoliceDriver" if police else "Vehicles/Drivers/CivilianDriver"],
         "deathSoundClips": ["Audio/Hit"]},
        {"type": "Torvo_CharacterController"},
        {"type": "TwoWheelerHandReferences", "handReferencesType": "Vehicle", "leftHandPos": {"ref": hl_id},
         "rightHandPos": {"ref": hr_id}, "positionWeightLeftFoot": 0, "positionWeightRightFoot": 0},
        {"type": "CM_CameraConfig", "follow": {"ref": 1}, "lookAt": {"ref": cam_id},
         "targetedPlayerState": "Driving"},
    ]
    children = [
        {"id": seat_id, "name": "SitPoint", "position": [seat_x, sit_y, seat_z]},
        box_model("DriverSeat", [seat_x, floor + 0.05, seat_z - 0.05], [0.45, 0.1, 0.5], [0.1, 0.1, 0.11, 1]),
        steering, door(ld_id, "Left"), door(rd_id, "Right"), handle(lh_id, "Left"), handle(rh_id, "Right"),
    ] + smoke_children
    return comps, children, cam_id


def traffic_driver(ids, *, body_y, length):
    """The traffic driver of a city traffic or police car (AIVehicle): its component and the point its six
    rays start from, inside the body near the front bumper so the rays do not see the car itself. A
    forwardSpeed of 50 over the default smoothness of 50 asks for full throttle; the traffic controller keeps
    the car within its own speed limits."""
    point_id = ids.next()
    comp = {"type": "AIVehicle", "forwardSpeed": 50, "steerSpeed": 1, "nextNodeDistance": 10,
            "rayCastLentgh": 1, "rayCastBackLentgh": 1, "rayCastAngle": 1, "raycastPoint": {"ref": point_id}}
    child = {"id": point_id, "name": "RaycastPoint", "position": [0, body_y, length / 2 - 0.3]}
    return comp, child


def car(name, comment, *, player, color, mass, body, cabin, cabin_z, wheelbase, track, radius, torque,
        top_speed, traffic_speed, save_name, boardable=True, traffic=None, police=False, roof=None):
    ids = Ids()
    root_id = 1
    mount_y = radius + 0.125  # the origin rests on the ground: wheel centre = radius above it
    wheels, models, axles = [], [], []
    track = max(track, body[0])  # the tyres stand out of the body's sides
    spots = [("FL", -track / 2, wheelbase / 2), ("FR", track / 2, wheelbase / 2),
             ("RL", -track / 2, -wheelbase / 2), ("RR", track / 2, -wheelbase / 2)]
    wheel_ids = {}
    model_ids = {}
    for tag, x, z in spots:
        wid = ids.next()
        wheel_ids[tag] = wid
        wheels.append({"id": wid, "name": "Wheel" + tag, "layer": "Torvo_Vehicle", "position": [x, mount_y, z],
                       "components": [
                           {"type": "WheelCollider", "radius": radius, "mass": 20, "suspensionDistance": 0.25,
                            "suspensionSpring": {"spring": 38000, "damper": 4200, "targetPosition": 0.5},
                            "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1.05, "asymptoteSlip": 0.8,
                                                "asymptoteValue": 0.6, "stiffness": 1.0},
                            "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.5,
                                                 "asymptoteValue": 0.75, "stiffness": 1.0}},
                           {"type": "Torvo_WheelCollider"}]})
        mid, model = wheel_model(ids, "Wheel" + tag + "_Model", [x, radius, z], radius, 0.22)
        model_ids[tag] = mid
        models.append(model)
    front_id, rear_id, axles_id = ids.next(), ids.next(), ids.next()
    axles = {"id": axles_id, "name": "Axles",
             "components": [{"type": "Torvo_Axles", "axles": [{"ref": front_id}, {"ref": rear_id}]}],
             "children": [
                 {"id": front_id, "name": "FrontAxle", "components": [{
                     "type": "Torvo_Axle", "leftWheelModel": {"ref": model_ids["FL"]},
                     "rightWheelModel": {"ref": model_ids["FR"]}, "leftWheelCollider": {"ref": wheel_ids["FL"]},
                     "rightWheelCollider": {"ref": wheel_ids["FR"]}, "isPower": False, "isSteer": True,
                     "isBrake": True, "isHandbrake": False, "isRear": False, "brakeBalance": 0.6,
                     "antirollForce": mass * 7}]},
                 {"id": rear_id, "name": "RearAxle", "components": [{
                     "type": "Torvo_Axle", "leftWheelModel": {"ref": model_ids["RL"]},
                     "rightWheelModel": {"ref": model_ids["RR"]}, "leftWheelCollider": {"ref": wheel_ids["RL"]},
                     "rightWheelCollider": {"ref": wheel_ids["RR"]}, "isPower": True, "isSteer": False,
                     "isBrake": True, "isHandbrake": True, "isRear": True, "brakeBalance": 0.4,
                     "antirollForce": mass * 5}]}]}
    com_id, engine_id, horn_id, lights_id, brake_lights_id = ids.next(), ids.next(), ids.next(), ids.next(), ids.next()
    bw, bh, bl = body
    cw, ch, cl = cabin
    body_y = 0.32 + bh / 2
    visuals = {"name": "Body", "children": [
        box_model("Chassis", [0, body_y, 0], [bw, bh, bl], color),
        box_model("Cabin", [0, 0.32 + bh + ch / 2, cabin_z], [cw, ch, cl], color),
        box_model("Windscreen", [0, 0.32 + bh + ch / 2, cabin_z + cl / 2 + 0.005], [cw * 0.9, ch * 0.8, 0.02],
                  [0.15, 0.2, 0.28, 1]),
        box_model("RearWindow", [0, 0.32 + bh + ch / 2, cabin_z - cl / 2 - 0.005], [cw * 0.9, ch * 0.8, 0.02],
                  [0.15, 0.2, 0.28, 1]),
        box_model("SideWindowL", [-cw / 2 - 0.005, 0.32 + bh + ch / 2, cabin_z], [0.02, ch * 0.75, cl * 0.85],
                  [0.15, 0.2, 0.28, 1]),
        box_model("SideWindowR", [cw / 2 + 0.005, 0.32 + bh + ch / 2, cabin_z], [0.02, ch * 0.75, cl * 0.85],
                  [0.15, 0.2, 0.28, 1]),
        # Bumpers hang from one end once loose; the bonnet flaps up on its rear edge.
        detachable(box_model("Bumper_Front", [0, 0.42, bl / 2 + 0.04], [bw * 0.98, 0.18, 0.1],
                             [0.12, 0.12, 0.13, 1]), [-0.5, 0, 0], [0, 0, 1], (-60, 0)),
        detachable(box_model("Bumper_Rear", [0, 0.42, -bl / 2 - 0.04], [bw * 0.98, 0.18, 0.1],
                             [0.12, 0.12, 0.13, 1]), [0.5, 0, 0], [0, 0, 1], (0, 60)),
        detachable(box_model("Bonnet", [0, 0.32 + bh + 0.015, bl / 2 - bl * 0.14], [bw * 0.92, 0.03, bl * 0.26],
                             color), [0, 0, -0.5], [1, 0, 0], (-70, 0)),
    ]}
    lights = {"id": lights_id, "name": "Headlights", "children": [
        box_model("HeadlightL", [-bw / 2 + 0.25, body_y + 0.05, bl / 2 + 0.01], [0.3, 0.12, 0.03], [1, 1, 0.9, 1],
                  [1, 1, 0.85, 1]),
        box_model("HeadlightR", [bw / 2 - 0.25, body_y + 0.05, bl / 2 + 0.01], [0.3, 0.12, 0.03], [1, 1, 0.9, 1],
                  [1, 1, 0.85, 1])]}
    brake_lights = {"id": brake_lights_id, "name": "BrakeLights", "active": False, "children": [
        box_model("BrakeLightL", [-bw / 2 + 0.2, body_y + 0.05, -bl / 2 - 0.01], [0.25, 0.1, 0.03], [1, 0.1, 0.1, 1],
                  [1, 0.05, 0.05, 1]),
        box_model("BrakeLightR", [bw / 2 - 0.2, body_y + 0.05, -bl / 2 - 0.01], [0.25, 0.1, 0.03], [1, 0.1, 0.1, 1],
                  [1, 0.05, 0.05, 1])]}
    player_parts = {"id": ids.next(), "name": "Player_PartsContainer", "active": player, "children": [
        {"id": engine_id, "name": "EngineSound", "components": [
            {"type": "AudioSource", "clip": "Audio/CarEngine", "loop": True, "playOnAwake": False, "volume": 0.5,
             "spatialBlend": 1, "minDistance": 4, "maxDistance": 80}]}]}
    traffic_engine_id = ids.next()
    ai_parts = {"id": ids.next(), "name": "AI_PartsContainer", "active": not player, "children": [
        {"id": traffic_engine_id, "name": "EngineSound", "components": [
            {"type": "AudioSource", "clip": "Audio/CarEngine", "loop": True, "playOnAwake": False, "volume": 0.3,
             "spatialBlend": 1, "minDistance": 5, "maxDistance": 60}]},
        {"id": horn_id, "name": "Horn", "components": [
            {"type": "AudioSource", "clip": "Audio/CarHorn", "loop": False, "playOnAwake": False, "volume": 0.5,
             "spatialBlend": 1, "minDistance": 5, "maxDistance": 60}]}]}
    total_len = bl + 0.2
    board_comps, board_children, cam_id = ([], [], None)
    if boardable:
        board_comps, board_children, cam_id = boarding_parts(
            ids, body=body, cabin=cabin, cabin_z=cabin_z, color=color,
            traffic=(not player) if traffic is None else traffic, police=police)
    if roof:
        board_children.append(roof(bw, bh, ch, cabin_z))
    if boardable and (traffic or police):
        driver_comp, driver_child = traffic_driver(ids, body_y=body_y, length=bl)
        board_comps.append(driver_comp)
        board_children.append(driver_child)
    root = {
        "id": root_id, "name": name, "tag": "Vehicle", "layer": "Torvo_Vehicle",
        "components": [
            {"type": "Rigidbody", "mass": mass, "drag": 0.0, "angularDrag": 0.1},
            {"type": "BoxCollider", "center": [0, body_y, 0], "size": [bw, bh, bl]},
            {"type": "BoxCollider", "center": [0, 0.32 + bh + ch / 2, cabin_z], "size": [cw, ch, cl]},
            {"type": "Torvo_CarController", "enabled": player, "maximumSpeed": top_speed,
             "maximumTorqueAsNM": torque, "axles": {"ref": axles_id}, "COM": {"ref": com_id},
             "engineSound": {"ref": engine_id}, "parentTransformToKeepSubObjects_Torvo": {"ref": player_parts["id"]},
             "customizer": {"ref": root_id}},
            {"type": "Torvo_Stability"},
            {"type": "Torvo_Lights", "lowBeamHeadlightsOn": True, "headlights": {"ref": lights_id},
             "brakeLights": {"ref": brake_lights_id}},
            {"type": "Torvo_Nitro"},
            {"type": "Torvo_Recorder"},
            {"type": "Torvo_Damage"},
            {"type": "Torvo_Customizer", "saveFileName": save_name},
            {"type": "Kelp_CarController", "enabled": not player, "maximumSpeed": traffic_speed,
             "motorTorque": torque * 3, "vehicleMainAxle": {"ref": axles_id}, "COM": {"ref": com_id},
             "bounds": {"front": total_len / 2, "rear": total_len / 2, "left": bw / 2, "right": bw / 2,
                        "up": 0.32 + bh + ch, "down": 0},
             "parentTransformToKeepSubObjects_Kelp": {"ref": ai_parts["id"]}, "hornSource": {"ref": horn_id},
             "engineSoundOnSource": {"ref": traffic_engine_id},
             "horn": "Audio/CarHorn", "engineSoundOn": "Audio/CarEngine"},
            {"type": "BlobShadow", "radius": bl * 0.55, "opacity": 0.6},
        ] + board_comps,
        "children": [visuals, lights, brake_lights, {"id": com_id, "name": "COM", "position": [0, 0.42, 0.05]},
                     dict({"name": "CameraTarget", "position": [0, 1.3, 0]}, **({"id": cam_id} if cam_id else {})),
                     axles] + wheels + models + [player_parts, ai_parts] + board_children,
    }
    return {"comment": comment, "objects": [root]}


def bike():
    ids = Ids()
    front, rear, fm, rm = ids.next(), ids.next(), ids.next(), ids.next()
    radius = 0.32
    mount_y = radius + 0.1

    def wheel(wid, name, z):
        return {"id": wid, "name": name, "layer": "Torvo_Vehicle", "position": [0, mount_y, z], "components": [
            {"type": "WheelCollider", "radius": radius, "mass": 12, "suspensionDistance": 0.2,
             "suspensionSpring": {"spring": 22000, "damper": 2200, "targetPosition": 0.5},
             "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.1, "asymptoteSlip": 0.5,
                                  "asymptoteValue": 0.8, "stiffness": 1.0}}]}

    _, front_model = wheel_model(ids, "FrontWheel_Model", [0, radius, 0.72], radius, 0.12)
    _, rear_model = wheel_model(ids, "RearWheel_Model", [0, radius, -0.72], radius, 0.14)
    front_model["id"], rear_model["id"] = fm, rm
    red = [0.75, 0.1, 0.08, 1]
    root = {"id": 1, "name": "ReferenceBike", "tag": "Vehicle", "layer": "Torvo_Vehicle", "components": [
        {"type": "Rigidbody", "mass": 220, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [0.35, 0.5, 1.5]},
        {"type": "BikeControl", "frontWheel": {"ref": front}, "rearWheel": {"ref": rear},
         "frontWheelModel": {"ref": fm}, "rearWheelModel": {"ref": rm}, "engineSound": {"ref": ids.next()},
         "leanBody": {"ref": 90}},
        {"type": "BlobShadow", "radius": 0.9, "opacity": 0.6}],
        "children": [
            {"id": 90, "name": "MainBody", "children": [
                box_model("Tank", [0, 0.85, 0.15], [0.34, 0.26, 0.6], red),
                box_model("Seat", [0, 0.9, -0.35], [0.3, 0.1, 0.55], [0.1, 0.1, 0.1, 1]),
                box_model("Engine", [0, 0.55, 0], [0.3, 0.3, 0.5], [0.3, 0.3, 0.32, 1]),
                box_model("Fork", [0, 0.7, 0.62], [0.08, 0.7, 0.08], [0.6, 0.6, 0.62, 1]),
                box_model("Handlebar", [0, 1.05, 0.5], [0.7, 0.05, 0.05], [0.1, 0.1, 0.1, 1]),
                box_model("Headlight", [0, 0.95, 0.68], [0.16, 0.14, 0.06], [1, 1, 0.9, 1], [1, 1, 0.85, 1])]},
            wheel(front, "FrontWheel", 0.72), wheel(rear, "RearWheel", -0.72), front_model, rear_model,
            {"name": "CameraTarget", "position": [0, 1.2, 0]},
            {"id": ids.n, "name": "EngineSound", "components": [
                {"type": "AudioSource", "clip": "Audio/CarEngine", "loop": True, "playOnAwake": False, "volume": 0.4,
                 "pitch": 1.3, "spatialBlend": 1, "minDistance": 3, "maxDistance": 60}]}]}
    return {"comment": "The reference bike: a two-wheeler driven by BikeControl (balance at speed, lean, wheelie, "
                       "crash). Written by tools/artgen/vehicles.py.", "objects": [root]}


CARS = [
    ("ReferenceCar", "The reference car the player drives: rear-wheel drive, 300 N·m, 180 km/h, ABS/TCS/ESP, "
     "nitro, lights. Written by tools/artgen/vehicles.py.", True, [0.85, 0.12, 0.1, 1], 1400,
     (1.8, 0.55, 4.3), (1.6, 0.5, 2.1), -0.2, 2.6, 1.56, 0.34, 300, 180, 50),
    ("TrafficSedan", "Traffic car: a blue sedan. Written by tools/artgen/vehicles.py.", False,
     [0.15, 0.3, 0.7, 1], 1350, (1.78, 0.55, 4.4), (1.58, 0.48, 2.2), -0.2, 2.65, 1.54, 0.33, 260, 170, 48),
    ("TrafficHatchback", "Traffic car: a short yellow hatchback. Written by tools/artgen/vehicles.py.", False,
     [0.92, 0.75, 0.15, 1], 1100, (1.7, 0.55, 3.7), (1.55, 0.55, 2.0), -0.45, 2.4, 1.48, 0.31, 200, 160, 45),
    ("TrafficVan", "Traffic car: a tall white van. Written by tools/artgen/vehicles.py.", False,
     [0.92, 0.92, 0.9, 1], 2000, (1.9, 0.8, 4.8), (1.86, 0.9, 3.4), -0.6, 3.0, 1.64, 0.36, 380, 140, 42),
    ("TrafficPickup", "Traffic car: a green pickup with an open bed. Written by tools/artgen/vehicles.py.", False,
     [0.2, 0.5, 0.25, 1], 1800, (1.86, 0.65, 5.0), (1.7, 0.6, 1.8), 0.6, 3.1, 1.6, 0.36, 360, 150, 45),
]


def roof_sign(color, emission, width, length):
    def make(bw, bh, ch, cabin_z):
        return box_model("RoofSign", [0, 0.32 + bh + ch + 0.08, cabin_z], [width, 0.14, length], color, emission)
    return make


# Cars parked in the city for the player to take: the same parts, the player's controller enabled (not
# driven until the player takes the wheel), no driver inside.
PARKED = [
    ("CarHatchback", "Parked car: an orange hatchback. Written by tools/artgen/vehicles.py.",
     [0.95, 0.45, 0.1, 1], 1100, (1.7, 0.55, 3.7), (1.55, 0.55, 2.0), -0.45, 2.4, 1.48, 0.31, 220, 165, 45, {}),
    ("CarSaloon", "Parked car: a silver saloon. Written by tools/artgen/vehicles.py.",
     [0.7, 0.72, 0.75, 1], 1450, (1.82, 0.55, 4.6), (1.6, 0.48, 2.3), -0.15, 2.75, 1.56, 0.33, 300, 185, 48, {}),
    ("CarSUV", "Parked car: a tall dark-green SUV. Written by tools/artgen/vehicles.py.",
     [0.12, 0.3, 0.2, 1], 2100, (1.95, 0.75, 4.7), (1.85, 0.65, 2.9), -0.35, 2.85, 1.66, 0.38, 420, 170, 45, {}),
    ("CarSports", "Parked car: a low red sports car. Written by tools/artgen/vehicles.py.",
     [0.8, 0.05, 0.08, 1], 1250, (1.9, 0.45, 4.3), (1.5, 0.4, 1.7), -0.3, 2.6, 1.62, 0.33, 480, 240, 50, {}),
    ("CarPolice", "Police car: a white saloon with a light bar. Written by tools/artgen/vehicles.py.",
     [0.92, 0.93, 0.95, 1], 1500, (1.82, 0.55, 4.6), (1.6, 0.48, 2.3), -0.15, 2.75, 1.56, 0.33, 340, 200, 50,
     {"police": True, "roof": roof_sign([0.2, 0.3, 1, 1], [0.3, 0.4, 1, 1], 1.1, 0.25)}),
    ("CarTaxi", "Taxi: a yellow saloon with a roof sign. Written by tools/artgen/vehicles.py.",
     [0.98, 0.8, 0.1, 1], 1450, (1.82, 0.55, 4.6), (1.6, 0.48, 2.3), -0.15, 2.75, 1.56, 0.33, 300, 180, 48,
     {"roof": roof_sign([1, 1, 0.9, 1], [1, 0.95, 0.6, 1], 0.6, 0.25)}),
]


def driver(name, comment, shirt):
    """A seated AI driver: a figure of boxes on a kinematic body that falls once thrown out of the car."""
    skin, trousers = [0.85, 0.68, 0.55, 1], [0.15, 0.17, 0.25, 1]
    return {"comment": comment, "objects": [{
        "id": 1, "name": name, "tag": "Untagged", "layer": "Default",
        "components": [{"type": "Rigidbody", "mass": 70, "isKinematic": True},
                       {"type": "BoxCollider", "enabled": False, "center": [0, 1.3, 0], "size": [0.45, 1.1, 0.35]},
                       {"type": "AudioSource", "spatialBlend": 1, "minDistance": 3, "maxDistance": 40}],
        "children": [
            box_model("Torso", [0, 1.45, -0.05], [0.38, 0.5, 0.22], shirt),
            box_model("Head", [0, 1.85, -0.02], [0.22, 0.24, 0.22], skin),
            box_model("Thighs", [0, 1.1, 0.2], [0.34, 0.16, 0.5], trousers),
            box_model("Arms", [0, 1.45, 0.22], [0.5, 0.1, 0.4], shirt)]}]}


DRIVERS = [("CivilianDriver", "A civilian at the wheel of a traffic car. Written by tools/artgen/vehicles.py.",
            [0.3, 0.55, 0.35, 1]),
           ("PoliceDriver", "A police man at the wheel of a police car. Written by tools/artgen/vehicles.py.",
            [0.1, 0.15, 0.4, 1])]


SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")


def test_track():
    """VehicleTestTrack: flat ground, a one-way loop of lanes (a 200 x 120 m rectangle with rounded corners,
    driven anticlockwise seen from above) and one junction: from the middle of the south side a lane turns
    north across the middle and merges into the north side."""
    objects = []
    wp_id = [10000]
    waypoints = []  # (id, name, pos)

    def add_wp(name, pos):
        wp_id[0] += 1
        waypoints.append({"id": wp_id[0], "name": name, "pos": pos, "next": None, "inter": None})
        return waypoints[-1]

    def line(a, b, step=10.0):
        import math
        n = max(1, int(math.ceil(math.dist(a, b) / step - 1e-9)))
        return [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n)]

    # The loop, anticlockwise: south side east, east side north, north side west, west side south,
    # corners cut by a point on the curve.
    w, h, r = 100.0, 60.0, 15.0
    loop_pts = []
    loop_pts += line((-w + r, -h), (w - r, -h))
    loop_pts += [(w - r * 0.3, -h + r * 0.3)]
    loop_pts += line((w, -h + r), (w, h - r))
    loop_pts += [(w - r * 0.3, h - r * 0.3)]
    loop_pts += line((w - r, h), (-w + r, h))
    loop_pts += [(-w + r * 0.3, h - r * 0.3)]
    loop_pts += line((-w, h - r), (-w, -h + r))
    loop_pts += [(-w + r * 0.3, -h + r * 0.3)]
    loop = [add_wp("Loop_%02d" % i, p) for i, p in enumerate(loop_pts)]
    for a, b in zip(loop, loop[1:] + loop[:1]):
        a["next"] = b["id"]
    def nearest(x, z):
        return min(loop, key=lambda wp: (wp["pos"][0] - x) ** 2 + (wp["pos"][1] - z) ** 2)

    junction = nearest(0.0, -h)
    junction["name"] = "Junction"
    merge = nearest(-15.0, h)
    merge["name"] = "Merge"
    cut = [add_wp("Cross_%02d" % i, p) for i, p in enumerate(line((junction["pos"][0], -h + 12.0), (junction["pos"][0], h - 10.0)) + [(junction["pos"][0] - 5.0, h - 3.0)])]
    for a, b in zip(cut, cut[1:]):
        a["next"] = b["id"]
    cut[-1]["next"] = merge["id"]
    junction["inter"] = cut[0]["id"]

    traffic = {"id": 9000, "name": "Traffic", "children": []}
    for wp in waypoints:
        comp = {"type": "Kelp_Waypoint", "radius": 1.0, "nextWaypoint": {"ref": wp["next"]},
                "connections": [{"ref": wp["next"]}] + ([{"ref": wp["inter"]}] if wp["inter"] else [])}
        if wp["inter"]:
            comp["interConnectionWaypoint"] = {"ref": wp["inter"]}
        traffic["children"].append({"id": wp["id"], "name": wp["name"], "layer": "TrafficNode",
                                    "position": [wp["pos"][0], 0.2, wp["pos"][1]], "components": [comp]})

    # Asphalt under the lanes (drawn only; the ground carries everything).
    road = {"name": "Roads", "children": []}
    asphalt = [0.2, 0.2, 0.22, 1]
    for name, c, size in [("South", (0, -h), (2 * w + 8, 8)), ("North", (0, h), (2 * w + 8, 8)),
                          ("East", (w, 0), (8, 2 * h + 8)), ("West", (-w, 0), (8, 2 * h + 8)),
                          ("Cross", (junction["pos"][0], 0), (8, 2 * h))]:
        road["children"].append(box_model(name, [c[0], 0.01, c[1]], [size[0], 0.02, size[1]], asphalt))
    for k in range(-9, 10, 2):  # dashes along the south straight
        road["children"].append(box_model("Dash_%d" % k, [k * 10.0, 0.025, -h], [4, 0.01, 0.2], [0.9, 0.9, 0.85, 1]))

    objects += [
        {"id": 1, "name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "lightType": "Directional", "intensity": 1.0}]},
        {"id": 2, "name": "Ground", "layer": "Environment", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [800, 1, 800]}],
         "children": [{"name": "GroundMesh", "scale": [800, 1, 800], "components": [
             {"type": "MeshFilter", "mesh": "Cube"},
             {"type": "MeshRenderer", "material": {"color": [0.36, 0.5, 0.3, 1]}}]}]},
        road,
        traffic,
        {"id": 5000, "name": "PlayerCar", "template": "Vehicles/ReferenceCar", "position": [-40, 0.05, -30],
         "rotation": [0, 90, 0]},
        {"id": 3, "name": "Torvo_SceneManager", "components": [
            {"type": "Torvo_SceneManager", "activePlayerVehicle": {"ref": 5000}},
            {"type": "Torvo_MobileInputs"}]},
        {"id": 5101, "name": "TrafficSedan", "template": "Vehicles/TrafficSedan", "position": [-60, 0.05, -h],
         "rotation": [0, 90, 0]},
        {"id": 5102, "name": "TrafficHatchback", "template": "Vehicles/TrafficHatchback", "position": [w, 0.05, 0],
         "rotation": [0, 0, 0]},
        {"id": 5103, "name": "TrafficVan", "template": "Vehicles/TrafficVan", "position": [30, 0.05, h],
         "rotation": [0, -90, 0]},
        {"id": 5104, "name": "TrafficPickup", "template": "Vehicles/TrafficPickup", "position": [-w, 0.05, 10],
         "rotation": [0, 180, 0]},
        {"id": 4, "name": "Main Camera", "tag": "MainCamera", "position": [-48, 3.2, -30], "rotation": [10, 90, 0],
         "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 800},
                        {"type": "CameraBrain"}, {"type": "AudioListener"}]},
        {"id": 7, "name": "HintCanvas", "layer": "UI", "components": [
            {"type": "Canvas", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5}],
         "children": [
             {"name": "HintPanel", "layer": "UI", "components": [
                 {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                  "anchoredPosition": [0, 40], "sizeDelta": [860, 40]},
                 {"type": "Image", "color": [0, 0, 0, 0.45], "raycastTarget": False}],
              "children": [
                  {"name": "HintText", "layer": "UI", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                       "sizeDelta": [0, 0]},
                      {"type": "Text", "text": "W / S: drive, brake, reverse  \u00b7  A / D: steer  \u00b7  "
                       "Space: handbrake  \u00b7  Shift: nitro", "fontSize": 20, "alignment": "MiddleCenter",
                       "color": [1, 1, 1, 0.95], "raycastTarget": False}]}]}]},
        {"id": 6, "name": "DriveCamera", "components": [
            {"type": "VirtualCamera", "priority": 10, "Follow": {"ref": 5000},
             "LookAt": {"ref": 5000, "path": "CameraTarget"}},
            {"type": "TransposerBody", "followOffset": [0, 3.2, -8], "xDamping": 0.4, "yDamping": 0.6,
             "zDamping": 0.4}]},
    ]
    return {"comment": "VehicleTestTrack: flat ground, a one-way loop of lanes with one junction (the middle of "
                       "the south side turns north across the track and merges into the north side), the reference "
                       "car for the player (keyboard or controller) and four traffic cars. Written by "
                       "tools/artgen/vehicles.py.", "objects": objects}


def main():
    os.makedirs(OUT, exist_ok=True)
    for (name, comment, player, color, mass, body, cabin, cabin_z, wheelbase, track, radius, torque, top,
         traffic_speed) in CARS:
        data = car(name, comment, player=player, color=color, mass=mass, body=body, cabin=cabin, cabin_z=cabin_z,
                   wheelbase=wheelbase, track=track, radius=radius, torque=torque, top_speed=top,
                   traffic_speed=traffic_speed, save_name=name, boardable=False)
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
        if player:
            continue
        # The city's traffic: the same car with a driver at the wheel, doors and handles, so the player
        # can take it (the package's own cars above stay free of the game's parts).
        city = "City" + name
        data = car(city, comment.replace("Traffic car:", "City traffic car, boardable, with a driver:"),
                   player=False, color=color, mass=mass, body=body, cabin=cabin, cabin_z=cabin_z,
                   wheelbase=wheelbase, track=track, radius=radius, torque=torque, top_speed=top,
                   traffic_speed=traffic_speed, save_name=city, traffic=True)
        with open(os.path.join(OUT, city + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    for (name, comment, color, mass, body, cabin, cabin_z, wheelbase, track, radius, torque, top, traffic_speed,
         extra) in PARKED:
        data = car(name, comment, player=True, color=color, mass=mass, body=body, cabin=cabin, cabin_z=cabin_z,
                   wheelbase=wheelbase, track=track, radius=radius, torque=torque, top_speed=top,
                   traffic_speed=traffic_speed, save_name=name, traffic=False, **extra)
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    os.makedirs(os.path.join(OUT, "Drivers"), exist_ok=True)
    for name, comment, shirt in DRIVERS:
        with open(os.path.join(OUT, "Drivers", name + ".json"), "w") as f:
            json.dump(driver(name, comment, shirt), f, indent=1)
            f.write("\n")
    with open(os.path.join(OUT, "ReferenceBike.json"), "w") as f:
        json.dump(bike(), f, indent=1)
        f.write("\n")
    with open(os.path.join(SCENES, "VehicleTestTrack.json"), "w") as f:
        json.dump(test_track(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
