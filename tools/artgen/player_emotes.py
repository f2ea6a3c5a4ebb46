#!/usr/bin/env python3
"""Writes the player's emotes: their animator states, the emote panel's icons and its button template.

- assets/animators/PlaceholderPlayer.json: the parameters "EmotIndex" (float) and "PlayEmots" (trigger)
  and one Base Layer state per emote ("Emote.<Name>" for the panel's 27, "Emote.Urinate", "Emote.ThrowCash",
  "Emote.HealthKit" for -1, -2, -3), each entered from any state on "PlayEmots" with its "EmotIndex" and
  reporting Ready as it ends, so the player is free again. Only these states are rewritten; the rest of the
  animator is left as it stands.
- assets/resources/Player/EmoteIcons/Emote00.png ... Emote26.png: each emote's peak pose drawn as a
  figure, in panel order; Default.png is the standing figure a button shows without its own icon.
- assets/resources/Player/EmoteButton.json: one button of the emote panel (icon and advert marker).

Standard library only; rerun after changing an emote or the player's rig: python3 tools/artgen/player_emotes.py
"""
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")
ANIMATOR = os.path.join(ASSETS, "animators", "PlaceholderPlayer.json")
PLAYER = os.path.join(ASSETS, "resources", "Player")

REST = {"Spine": [0, 0, 0], "Head": [0, 0, 0], "LeftUpperArm": [0, 0, -6], "RightUpperArm": [0, 0, 6],
        "LeftUpperLeg": [0, 0, 0], "RightUpperLeg": [0, 0, 0]}
# Arms, in the rig's convention: x < 0 swings an arm forward, z < 0 lifts the left arm out to the side and
# z > 0 the right one; legs likewise; the spine leans forward for x > 0.
UP_L, UP_R = [0, 0, -170], [0, 0, 170]
SIDE_L, SIDE_R = [0, 0, -90], [0, 0, 90]
FWD_L, FWD_R = [-90, 0, -6], [-90, 0, 6]
HIGH_L, HIGH_R = [0, 0, -135], [0, 0, 135]


def pose(**bones):
    return dict(REST, **bones)


# The panel's emotes in index order: name, length in seconds, the keyed poses (evenly spaced from the start
# to the end, which returns to rest), and which keyed pose the icon shows.
EMOTES = [
    ("Wave", 2.0, [pose(RightUpperArm=[0, 0, 150]), pose(RightUpperArm=[0, 0, 120]),
                   pose(RightUpperArm=[0, 0, 150]), pose(RightUpperArm=[0, 0, 120])], 0),
    ("Cheer", 2.0, [pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, Head=[-15, 0, 0]),
                    pose(LeftUpperArm=HIGH_L, RightUpperArm=HIGH_R),
                    pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, Head=[-15, 0, 0])], 0),
    ("Clap", 2.0, [pose(LeftUpperArm=[-80, 0, 20], RightUpperArm=[-80, 0, -20]),
                   pose(LeftUpperArm=[-80, 0, -25], RightUpperArm=[-80, 0, 25]),
                   pose(LeftUpperArm=[-80, 0, 20], RightUpperArm=[-80, 0, -20]),
                   pose(LeftUpperArm=[-80, 0, -25], RightUpperArm=[-80, 0, 25])], 1),
    ("Bow", 2.5, [pose(Spine=[50, 0, 0], Head=[20, 0, 0], LeftUpperArm=[10, 0, -6], RightUpperArm=[-60, 0, -30]),
                  pose(Spine=[50, 0, 0], Head=[20, 0, 0], LeftUpperArm=[10, 0, -6], RightUpperArm=[-60, 0, -30])],
     0),
    ("Salute", 2.0, [pose(RightUpperArm=[-40, 0, 125], Head=[-5, 0, 0]),
                     pose(RightUpperArm=[-40, 0, 125], Head=[-5, 0, 0])], 0),
    ("Shrug", 1.8, [pose(LeftUpperArm=[-30, 0, -40], RightUpperArm=[-30, 0, 40], Head=[0, 0, 12])], 0),
    ("Point", 2.0, [pose(RightUpperArm=[-95, -20, 6], Head=[0, -15, 0]),
                    pose(RightUpperArm=[-95, -20, 6], Head=[0, -15, 0])], 0),
    ("Flex", 2.2, [pose(LeftUpperArm=SIDE_L, RightUpperArm=SIDE_R, Spine=[-5, 0, 0]),
                   pose(LeftUpperArm=[0, 0, -100], RightUpperArm=[0, 0, 100], Spine=[-8, 0, 0])], 1),
    ("Dance", 3.0, [pose(Spine=[0, 0, 12], LeftUpperArm=[0, 0, -60], RightUpperArm=[0, 0, 20], LeftUpperLeg=[0, 0, -15]),
                    pose(Spine=[0, 0, -12], LeftUpperArm=[0, 0, -20], RightUpperArm=[0, 0, 60], RightUpperLeg=[0, 0, 15]),
                    pose(Spine=[0, 0, 12], LeftUpperArm=[0, 0, -60], RightUpperArm=[0, 0, 20], LeftUpperLeg=[0, 0, -15]),
                    pose(Spine=[0, 0, -12], LeftUpperArm=[0, 0, -20], RightUpperArm=[0, 0, 60], RightUpperLeg=[0, 0, 15])],
     0),
    ("Disco", 3.0, [pose(RightUpperArm=[0, 0, 150], LeftUpperArm=[0, 0, -20], Spine=[0, 0, -8]),
                    pose(RightUpperArm=[0, 0, 20], LeftUpperArm=[0, 0, -150], Spine=[0, 0, 8]),
                    pose(RightUpperArm=[0, 0, 150], LeftUpperArm=[0, 0, -20], Spine=[0, 0, -8]),
                    pose(RightUpperArm=[0, 0, 20], LeftUpperArm=[0, 0, -150], Spine=[0, 0, 8])], 0),
    ("Facepalm", 2.2, [pose(RightUpperArm=[-150, 0, -20], Head=[25, 0, 0], Spine=[10, 0, 0]),
                       pose(RightUpperArm=[-150, 0, -20], Head=[30, 0, 8], Spine=[10, 0, 0])], 0),
    ("ThumbsUp", 1.8, [pose(RightUpperArm=[-70, 0, 30], Head=[0, 0, -6]),
                       pose(RightUpperArm=[-75, 0, 30], Head=[0, 0, -6])], 0),
    ("ComeOn", 2.0, [pose(LeftUpperArm=[-80, 0, -30], RightUpperArm=[-80, 0, 30], Spine=[-5, 0, 0]),
                     pose(LeftUpperArm=[-110, 0, -30], RightUpperArm=[-110, 0, 30], Spine=[-5, 0, 0]),
                     pose(LeftUpperArm=[-80, 0, -30], RightUpperArm=[-80, 0, 30], Spine=[-5, 0, 0])], 1),
    ("Laugh", 2.2, [pose(Spine=[-18, 0, 0], Head=[-20, 0, 0], LeftUpperArm=[-30, 0, -20], RightUpperArm=[-30, 0, 20]),
                    pose(Spine=[-10, 0, 0], Head=[-10, 0, 0], LeftUpperArm=[-30, 0, -20], RightUpperArm=[-30, 0, 20]),
                    pose(Spine=[-18, 0, 0], Head=[-20, 0, 0], LeftUpperArm=[-30, 0, -20], RightUpperArm=[-30, 0, 20])],
     0),
    ("Cry", 2.5, [pose(Spine=[20, 0, 0], Head=[30, 0, 0], LeftUpperArm=[-140, 0, 15], RightUpperArm=[-140, 0, -15]),
                  pose(Spine=[24, 0, 0], Head=[34, 0, 0], LeftUpperArm=[-140, 0, 15], RightUpperArm=[-140, 0, -15])], 0),
    ("Stretch", 2.5, [pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, Spine=[-10, 0, 0]),
                      pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, Spine=[-6, 0, 15]),
                      pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, Spine=[-6, 0, -15])], 0),
    ("Victory", 2.0, [pose(RightUpperArm=UP_R, LeftUpperArm=[0, 0, -30], Head=[-10, 0, 0]),
                      pose(RightUpperArm=[0, 0, 160], LeftUpperArm=[0, 0, -30], Head=[-10, 0, 0])], 0),
    ("Robot", 3.0, [pose(LeftUpperArm=[-90, 0, -6], RightUpperArm=[0, 0, 6], Head=[0, 30, 0]),
                    pose(LeftUpperArm=[0, 0, -6], RightUpperArm=[-90, 0, 6], Head=[0, -30, 0]),
                    pose(LeftUpperArm=[-90, 0, -6], RightUpperArm=[0, 0, 6], Head=[0, 30, 0])], 0),
    ("Chicken", 2.5, [pose(LeftUpperArm=[0, 0, -50], RightUpperArm=[0, 0, 50], Spine=[15, 0, 0]),
                      pose(LeftUpperArm=[0, 0, -15], RightUpperArm=[0, 0, 15], Spine=[15, 0, 0]),
                      pose(LeftUpperArm=[0, 0, -50], RightUpperArm=[0, 0, 50], Spine=[15, 0, 0]),
                      pose(LeftUpperArm=[0, 0, -15], RightUpperArm=[0, 0, 15], Spine=[15, 0, 0])], 0),
    ("JumpingJacks", 2.4, [pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, LeftUpperLeg=[0, 0, -20], RightUpperLeg=[0, 0, 20]),
                           pose(),
                           pose(LeftUpperArm=UP_L, RightUpperArm=UP_R, LeftUpperLeg=[0, 0, -20], RightUpperLeg=[0, 0, 20]),
                           pose()], 0),
    ("AirGuitar", 3.0, [pose(LeftUpperArm=[-60, 0, 40], RightUpperArm=[-30, 0, -10], Spine=[-10, 0, 0], Head=[15, 0, 0]),
                        pose(LeftUpperArm=[-60, 0, 40], RightUpperArm=[-45, 0, -25], Spine=[-14, 0, 0], Head=[25, 0, 0]),
                        pose(LeftUpperArm=[-60, 0, 40], RightUpperArm=[-30, 0, -10], Spine=[-10, 0, 0], Head=[15, 0, 0])],
     1),
    ("Think", 2.5, [pose(RightUpperArm=[-130, 0, -25], LeftUpperArm=[-40, 0, 35], Head=[10, 0, -10]),
                    pose(RightUpperArm=[-130, 0, -25], LeftUpperArm=[-40, 0, 35], Head=[10, 0, -14])], 0),
    ("Yawn", 2.5, [pose(LeftUpperArm=[0, 0, -150], RightUpperArm=[0, 0, 150], Head=[-25, 0, 0], Spine=[-12, 0, 0]),
                   pose(LeftUpperArm=[0, 0, -140], RightUpperArm=[0, 0, 140], Head=[-20, 0, 0], Spine=[-8, 0, 0])], 0),
    ("LookAround", 3.0, [pose(Head=[0, 60, 0], Spine=[0, 20, 0], RightUpperArm=[-120, 0, -15]),
                         pose(Head=[0, -60, 0], Spine=[0, -20, 0], RightUpperArm=[-120, 0, -15]),
                         pose(Head=[0, 40, 0], RightUpperArm=[-120, 0, -15])], 0),
    ("ArmsCrossed", 2.2, [pose(LeftUpperArm=[-80, 0, 40], RightUpperArm=[-75, 0, -40], Head=[-5, 0, 8]),
                          pose(LeftUpperArm=[-80, 0, 40], RightUpperArm=[-75, 0, -40], Head=[-5, 0, 8])], 0),
    ("Squats", 3.0, [pose(LeftUpperLeg=[-60, 0, -10], RightUpperLeg=[-60, 0, 10], LeftUpperArm=FWD_L, RightUpperArm=FWD_R,
                          Spine=[20, 0, 0]),
                     pose(LeftUpperArm=FWD_L, RightUpperArm=FWD_R),
                     pose(LeftUpperLeg=[-60, 0, -10], RightUpperLeg=[-60, 0, 10], LeftUpperArm=FWD_L, RightUpperArm=FWD_R,
                          Spine=[20, 0, 0])], 0),
    ("HandsOnHips", 2.0, [pose(LeftUpperArm=[0, 0, -40], RightUpperArm=[0, 0, 40], LeftUpperLeg=[0, 0, -10],
                               RightUpperLeg=[0, 0, 10], Head=[-8, 0, 0])], 0),
]

# The other three one-off animations: urinating (-1), throwing cash (-2), the health kit (-3).
OTHERS = [
    (-1, "Urinate", 2.0, [pose(LeftUpperArm=[-35, 0, 8], RightUpperArm=[-35, 0, -8], Head=[25, 0, 0]),
                          pose(LeftUpperArm=[-35, 0, 8], RightUpperArm=[-35, 0, -8], Head=[20, 30, 0])]),
    (-2, "ThrowCash", 1.4, [pose(RightUpperArm=[-150, 0, 20], Spine=[-8, 0, 0]),
                            pose(RightUpperArm=[-60, 0, 6], Spine=[10, 0, 0])]),
    (-3, "HealthKit", 1.6, [pose(LeftUpperArm=[-70, 0, 25], RightUpperArm=[-70, 0, -25], Head=[25, 0, 0]),
                            pose(LeftUpperArm=[-80, 0, 20], RightUpperArm=[-100, 0, -10], Head=[20, 0, 0])]),
]


def state(name, index, length, poses):
    keys = [{"time": 0, "bones": REST}]
    for i, p in enumerate(poses):
        keys.append({"time": round(0.15 + 0.7 * i / max(1, len(poses) - 1), 3), "bones": p})
    keys.append({"time": 1, "bones": REST})
    return {"name": "Emote." + name, "length": length, "pose": keys,
            "behaviours": [{"type": "StateMachineFunctions", "doSendReadyEvent": True,
                            "normalizeTimeToSentEvent": 0.9}],
            "transitions": [{"to": "Idle", "duration": 0.2, "exitTime": 0.95, "conditions": []}]}, {
        "to": "Emote." + name, "duration": 0.15, "canTransitionToSelf": True,
        "conditions": [{"parameter": "PlayEmots", "mode": "If"},
                       {"parameter": "EmotIndex", "mode": "Greater", "threshold": index - 0.5},
                       {"parameter": "EmotIndex", "mode": "Less", "threshold": index + 0.5}]}


def update_animator():
    with open(ANIMATOR) as f:
        animator = json.load(f)
    names = {p["name"] for p in animator["parameters"]}
    for name, kind in (("EmotIndex", "Float"), ("PlayEmots", "Trigger")):
        if name not in names:
            animator["parameters"].append({"name": name, "type": kind})
    base = next(layer for layer in animator["layers"] if layer["name"] == "Base Layer")
    base["states"] = [s for s in base["states"] if not s["name"].startswith("Emote.")]
    base["anyState"] = [t for t in base.get("anyState", []) if not t["to"].startswith("Emote.")]
    entries = [(i, name, length, poses) for i, (name, length, poses, _) in enumerate(EMOTES)] + OTHERS
    for index, name, length, poses in entries:
        s, t = state(name, index, length, poses)
        base["states"].append(s)
        base["anyState"].append(t)
    with open(ANIMATOR, "w") as f:
        f.write(json.dumps(animator, indent=2) + "\n")


# ---- icons: the pose drawn from the front, as the rig stands ----

def rot(e, v):
    """Rotates v by the Euler angles e (degrees): z first, then x, then y."""
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in e)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


def add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def figure(p):
    """The figure's segments and head, in metres, from a pose."""
    hips = (0.0, 0.95, 0.0)
    spine_at = add(hips, (0, 0.1, 0))
    spine = p["Spine"]
    neck = add(spine_at, rot(spine, (0, 0.45, 0)))
    head = add(neck, rot(spine, rot(p["Head"], (0, 0.12, 0))))
    segs = [(hips, spine_at), (spine_at, neck)]
    for side, sx in (("Left", -0.24), ("Right", 0.24)):
        shoulder = add(spine_at, rot(spine, (sx, 0.38, 0)))
        hand = add(shoulder, rot(spine, rot(p[side + "UpperArm"], (0, -0.5, 0))))
        segs += [(neck, shoulder), (shoulder, hand)]
        hip = add(hips, (sx * 0.42, -0.05, 0))
        foot = add(hip, rot(p[side + "UpperLeg"], (0, -0.85, 0)))
        segs.append((hip, foot))
    return segs, head


def icon(p, size=64):
    segs, head = figure(p)
    scale = size / 2.3

    def px(v):  # seen from the front: the figure's left is on the picture's right
        return (size / 2 - v[0] * scale, size * 0.96 - v[1] * scale)

    lines = [(px(a), px(b)) for a, b in segs]
    hc, hr = px(head), 0.13 * scale
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            cx, cy = x + 0.5, y + 0.5
            d = abs(math.hypot(cx - hc[0], cy - hc[1]) - 0) - hr
            for (ax, ay), (bx, by) in lines:
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((cx - ax) * dx + (cy - ay) * dy) / max(1e-6, dx * dx + dy * dy)))
                d = min(d, math.hypot(cx - ax - t * dx, cy - ay - t * dy) - 2.6)
            a = max(0.0, min(1.0, 0.5 - d))
            row += bytes([255, 255, 255, int(a * 255)])
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def write_icons():
    folder = os.path.join(PLAYER, "EmoteIcons")
    os.makedirs(folder, exist_ok=True)
    for i, (_, _, poses, shown) in enumerate(EMOTES):
        with open(os.path.join(folder, f"Emote{i:02d}.png"), "wb") as f:
            f.write(icon(poses[shown]))
    with open(os.path.join(folder, "Default.png"), "wb") as f:
        f.write(icon(REST))


def button():
    rect = {"type": "RectTransform", "sizeDelta": [60, 60]}
    fill = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [-10, -10]}
    return {
        "comment": "One button of the emote panel: the emote's icon and the advert marker shown when the next "
                   "emote is followed by an advert. Written by tools/artgen/player_emotes.py.",
        "objects": [{
            "id": 1, "name": "EmoteButton", "layer": "UI",
            "components": [
                rect,
                {"type": "Image", "color": [0.16, 0.22, 0.34, 0.95]},
                {"type": "Button", "targetGraphic": {"ref": 1}},
                {"type": "EmotUIButton", "uiButton": {"ref": 1}, "iconImage": {"ref": 2}, "adIcon": {"ref": 3}},
            ],
            "children": [
                {"id": 2, "name": "Icon", "layer": "UI",
                 "components": [fill, {"type": "Image", "sprite": "Player/EmoteIcons/Default",
                                       "preserveAspect": True, "raycastTarget": False}]},
                {"id": 3, "name": "AdIcon", "layer": "UI", "active": False,
                 "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                 "anchoredPosition": [-12, -9], "sizeDelta": [26, 16]},
                                {"type": "Image", "color": [0.95, 0.75, 0.1, 1], "raycastTarget": False}],
                 "children": [{"name": "AdText", "layer": "UI",
                               "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                               "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                              {"type": "Text", "text": "AD", "fontSize": 12, "fontStyle": "Bold",
                                               "alignment": "MiddleCenter", "color": [0.1, 0.1, 0.1, 1],
                                               "raycastTarget": False}]}]},
            ],
        }],
    }


def main():
    update_animator()
    write_icons()
    with open(os.path.join(PLAYER, "EmoteButton.json"), "w") as f:
        json.dump(button(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
