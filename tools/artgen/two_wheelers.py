#!/usr/bin/env python3
"""Writes the player's two-wheelers into assets/resources/Vehicles/: the motorbike, the cycle and the jet ski.

Standard library only; rerun after changing a figure here: python3 tools/artgen/two_wheelers.py
Each is a BikeControl body on two raycast wheels with the vehicle hub (VehicleScriptsContainer, type
TwoWheeler), its controller, its seat (BikeComponents.sitPoint: where the rider's feet would be, so the seated
pose puts the hips on the saddle), a handle on either side (tagged
"HandleTrigger"), the rider's grip and foot targets (TwoWheelerHandReferences) and the camera's follow point.
The jet ski's wheels ride on the top of the water and have no models: only its hull shows.
"""
import json
import os

from vehicles import BIKE_WRECK_POOL_INDEX, Ids, box_model, damage_smoke, wheel_model

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources", "Vehicles")


def handle(hid, side, x, z):
    # Faces the seat, so the player climbs on turned toward the vehicle.
    return {"id": hid, "name": "Handle" + side, "tag": "HandleTrigger", "position": [x, 0, z],
            "rotation": [0, 90 if side == "Left" else -90, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.0, 2.0, 1.4]},
                {"type": "HandleTriggerType", "vehicleHandleType": side}]}


def two_wheeler(name, comment, *, mass, collider, radius, wheelbase, seat, grips, pegs, body, tuning,
                hand_type, jet_ski=False, wheel_widths=(0.12, 0.14), half_width=0.8, health=400):
    ids = Ids()
    front, rear, fm, rm = ids.next(), ids.next(), ids.next(), ids.next()
    seat_id, left_id, right_id, cam_id, lean_id = ids.next(), ids.next(), ids.next(), ids.next(), ids.next()
    grip_ids = [ids.next() for _ in range(4)]
    mount_y = radius + 0.1

    def wheel(wid, wname, z):
        c = {"type": "WheelCollider", "radius": radius, "mass": 12, "suspensionDistance": 0.2,
             "suspensionSpring": {"spring": 22000 * mass / 220, "damper": 2200 * mass / 220, "targetPosition": 0.5},
             "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.1, "asymptoteSlip": 0.5,
                                  "asymptoteValue": 0.8, "stiffness": 1.0}}
        if jet_ski:
            c["rideOnWater"] = True
        return {"id": wid, "name": wname, "layer": "Torvo_Vehicle", "position": [0, mount_y, z], "components": [c]}

    bike = {"type": "BikeControl", "frontWheel": {"ref": front}, "rearWheel": {"ref": rear},
            "leanBody": {"ref": lean_id}}
    children = [{"id": lean_id, "name": "MainBody", "children": body},
                wheel(front, "FrontWheel", wheelbase / 2), wheel(rear, "RearWheel", -wheelbase / 2)]
    if not jet_ski:
        _, front_model = wheel_model(ids, "FrontWheel_Model", [0, radius, wheelbase / 2], radius, wheel_widths[0])
        _, rear_model = wheel_model(ids, "RearWheel_Model", [0, radius, -wheelbase / 2], radius, wheel_widths[1])
        front_model["id"], rear_model["id"] = fm, rm
        children += [front_model, rear_model]
        bike.update({"frontWheelModel": {"ref": fm}, "rearWheelModel": {"ref": rm}})
    bike.update(tuning)
    grip_names = ["RightGrip", "LeftGrip", "RightFoot", "LeftFoot"]
    grip_spots = [grips, [-grips[0], grips[1], grips[2]], pegs, [-pegs[0], pegs[1], pegs[2]]]
    children += [{"id": seat_id, "name": "SitPoint", "position": seat},
                 handle(left_id, "Left", -half_width, seat[2]), handle(right_id, "Right", half_width, seat[2]),
                 {"id": cam_id, "name": "CameraTarget", "position": [0, 1.8, 0]}]
    children += [{"id": i, "name": n, "position": p} for i, n, p in zip(grip_ids, grip_names, grip_spots)]
    root = {"id": 1, "name": name, "tag": "Vehicle", "layer": "Torvo_Vehicle", "components": [
        {"type": "Rigidbody", "mass": mass, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": collider[0], "size": collider[1]},
        bike,
        {"type": "AIVehicleAdvanceController", "vehicleStatus": "EmptyOn", "isVehicleIsJetSki": jet_ski},
        {"type": "BikeComponents", "sitPoint": {"ref": seat_id}, "handleTrigger": {"ref": left_id},
         "driving": False},
        {"type": "TwoWheelerHandReferences", "handReferencesType": hand_type,
         "rightHandPos": {"ref": grip_ids[0]}, "leftHandPos": {"ref": grip_ids[1]},
         "rightFootPos": {"ref": grip_ids[2]}, "leftFootPos": {"ref": grip_ids[3]}},
        {"type": "CM_CameraConfig", "follow": {"ref": cam_id}, "lookAt": {"ref": cam_id},
         "targetedPlayerState": "Driving"},
        {"type": "VehicleScriptsContainer", "vehicleType": "TwoWheeler", "_rigidBody": {"ref": 1},
         "cameraConfig": {"ref": 1}, "aIVehicleAdvanceController": {"ref": 1},
         "twoWheelerHandReferences": {"ref": 1},
         "twoWheeler": {"bikeControl": {"ref": 1}, "bikeComponents": {"ref": 1}}}],
        "children": children}
    if not jet_ski:  # a contact shadow on the road; on the water it would fall on the river bed
        root["components"].insert(3, {"type": "BlobShadow", "radius": 0.9, "opacity": 0.6})
        # Road two-wheelers take damage like the city's cars: the health store, the three smoke stages
        # (over the engine) and the pool index of the wreck they leave.
        smoke_children, smoke_refs = damage_smoke(ids, [0, 0.9, 0])
        root["children"] += smoke_children
        root["components"].append({"type": "HealthSystem", "MaxHp": health, "CurrentHp": health})
        for c in root["components"]:
            if c["type"] == "AIVehicleAdvanceController":
                c["destroyedVehicleEffectNumber"] = BIKE_WRECK_POOL_INDEX
            elif c["type"] == "VehicleScriptsContainer":
                c.update({"healthSystem": {"ref": 1}, "smokeObjectList": smoke_refs})
    return {"comment": comment + " Written by tools/artgen/two_wheelers.py.", "objects": [root]}


BLACK = [0.1, 0.1, 0.1, 1]
STEEL = [0.6, 0.6, 0.62, 1]


def motorbike():
    blue = [0.12, 0.3, 0.75, 1]
    body = [box_model("Tank", [0, 0.85, 0.15], [0.34, 0.26, 0.6], blue),
            box_model("Seat", [0, 0.9, -0.35], [0.3, 0.1, 0.55], BLACK),
            box_model("Engine", [0, 0.55, 0], [0.3, 0.3, 0.5], [0.3, 0.3, 0.32, 1]),
            box_model("Fork", [0, 0.7, 0.62], [0.08, 0.7, 0.08], STEEL),
            box_model("Handlebar", [0, 1.05, 0.5], [0.7, 0.05, 0.05], BLACK),
            box_model("Headlight", [0, 0.95, 0.68], [0.16, 0.14, 0.06], [1, 1, 0.9, 1], [1, 1, 0.85, 1]),
            box_model("Tail", [0, 0.9, -0.7], [0.22, 0.12, 0.2], blue)]
    return two_wheeler("Motorbike", "The player's motorbike: 150 km/h, boost on \"Sprint\".", mass=220,
                       collider=([0, 0.7, 0], [0.35, 0.5, 1.5]), radius=0.32, wheelbase=1.44,
                       seat=[0, 0.02, -0.3], grips=[0.33, 1.05, 0.5], pegs=[0.2, 0.4, -0.05], body=body,
                       tuning={"maxSpeed": 150, "maxWheelTorque": 900}, hand_type="Bike")


def cycle():
    green = [0.15, 0.6, 0.3, 1]
    body = [box_model("TopTube", [0, 0.85, 0.05], [0.05, 0.05, 0.75], green),
            box_model("DownTube", [0, 0.62, 0.15], [0.05, 0.05, 0.7], green, None),
            box_model("SeatTube", [0, 0.7, -0.25], [0.05, 0.5, 0.05], green),
            box_model("Saddle", [0, 0.98, -0.3], [0.14, 0.05, 0.26], BLACK),
            box_model("Fork", [0, 0.7, 0.48], [0.05, 0.65, 0.05], STEEL),
            box_model("Handlebar", [0, 1.02, 0.42], [0.55, 0.04, 0.04], BLACK),
            box_model("Crank", [0, 0.38, 0.0], [0.2, 0.08, 0.08], STEEL)]
    body[1]["rotation"] = [-25, 0, 0]
    return two_wheeler("Cycle", "The player's pedal cycle: light and slow (35 km/h).", mass=60,
                       collider=([0, 0.7, 0], [0.25, 0.5, 1.3]), radius=0.34, wheelbase=1.1,
                       seat=[0, 0.08, -0.3], grips=[0.27, 1.02, 0.42], pegs=[0.12, 0.38, 0.0], body=body,
                       tuning={"maxSpeed": 35, "maxWheelTorque": 140, "brakeTorque": 400,
                               "gearSpeeds": [0, 12, 24]},
                       hand_type="Cycle", wheel_widths=(0.05, 0.05), half_width=0.7, health=200)


def jet_ski():
    yellow = [0.95, 0.75, 0.1, 1]
    body = [box_model("Hull", [0, 0.25, 0], [0.9, 0.35, 2.6], [0.92, 0.92, 0.9, 1]),
            box_model("Deck", [0, 0.48, -0.2], [0.8, 0.12, 1.8], yellow),
            box_model("Bow", [0, 0.3, 1.35], [0.7, 0.25, 0.4], yellow),
            box_model("Seat", [0, 0.62, -0.45], [0.36, 0.14, 0.9], BLACK),
            box_model("Console", [0, 0.7, 0.55], [0.5, 0.25, 0.4], yellow),
            box_model("Handlebar", [0, 0.92, 0.45], [0.65, 0.05, 0.05], BLACK)]
    return two_wheeler("JetSki", "The jet ski: rides on the top of the water (its wheels ride on water), "
                       "70 km/h.", mass=300, collider=([0, 0.3, 0], [0.9, 0.4, 2.6]), radius=0.3, wheelbase=1.6,
                       seat=[0, -0.25, -0.45], grips=[0.3, 0.92, 0.45], pegs=[0.3, 0.5, -0.3], body=body,
                       tuning={"maxSpeed": 70, "maxWheelTorque": 1200, "maxLean": 25},
                       hand_type="Bike", jet_ski=True, half_width=1.0)


def main():
    for name, data in (("Motorbike", motorbike()), ("Cycle", cycle()), ("JetSki", jet_ski())):
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
