#!/usr/bin/env python3
"""Writes the driving dashboard, assets/resources/UI/Dashboard.json: a panel in the bottom-right corner with
a needle gauge of the engine's revolutions (0 to 7 thousand), the speed in km/h, the revolutions, the gear,
the nitro bar and the lamps (indicators, headlights, ABS, TCS, ESP). Torvo_UIManager on the root shows the
panel only while the player has a car or bike and feeds it every frame.

Standard library only; rerun after changing a figure here: python3 tools/uigen/dashboard.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "resources", "UI", "Dashboard.json")

WHITE = [1, 1, 1, 1]
DIM = [0.85, 0.85, 0.85, 1]
OUTLINE = [0, 0, 0, 0.85]
NEEDLE_REST = 85.0  # degrees: the needle's rest angle, pointing left and a little down
DEG_PER_RPM = -0.0245  # the gauge's default turn per revolution per minute (clockwise)
DIAL = (88, 84)  # the needle's pivot in the panel
DIAL_RADIUS = 66


def rect(anchor, pos, size, pivot=(0.5, 0.5), rotation=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return r, rotation


def node(oid, name, anchor, pos, size, comps, pivot=(0.5, 0.5), rotation=None, children=None, active=True):
    r, _ = rect(anchor, pos, size, pivot)
    o = {"id": oid, "name": name, "layer": "UI", "components": [r] + comps}
    if rotation is not None:
        o["rotation"] = [0, 0, rotation]
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(value, size, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "outlineColor": OUTLINE, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
            "raycastTarget": False}


def image(color, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def lamp(oid, name, label, x):
    # Off: faint black; the label stays legible on it. On: white with the label dark on it.
    return node(oid, name, (0, 1), (x, -16), (46, 22), [image([0, 0, 0, 0.2])],
                children=[node(oid + 100, name + "Label", (0.5, 0.5), (0, 0), (46, 22),
                               [text(label, 16, color=[0.55, 0.55, 0.55, 1]) | {"outlineColor": [0, 0, 0, 0]}])])


def dashboard():
    ticks = []
    for k in range(8):
        a = math.radians(NEEDLE_REST + DEG_PER_RPM * 1000 * k)
        x = DIAL[0] - math.sin(a) * (DIAL_RADIUS + 10)
        y = DIAL[1] + math.cos(a) * (DIAL_RADIUS + 10)
        ticks.append(node(300 + k, "Tick%d" % k, (0, 0), (round(x, 1), round(y, 1)), (24, 20), [text(str(k), 16, color=DIM)]))
    panel_children = ticks + [
        node(20, "Needle", (0, 0), DIAL, (4, DIAL_RADIUS - 4), [image([1, 0.38, 0.2, 1])], pivot=(0.5, 0),
             rotation=NEEDLE_REST),
        node(21, "NeedleHub", (0, 0), DIAL, (12, 12), [image([0.15, 0.15, 0.15, 1])]),
        node(22, "RpmLabel", (0, 0), (DIAL[0], DIAL[1] - 28), (90, 20), [text("x1000 rpm", 14, color=DIM)]),
        node(23, "RPM", (0, 0), (DIAL[0], DIAL[1] - 48), (90, 22), [text("0", 18)]),
        node(30, "Speed", (0, 0), (232, 112), (120, 48), [text("0", 44)]),
        node(31, "SpeedUnit", (0, 0), (232, 80), (120, 20), [text("km/h", 18, color=DIM)]),
        node(32, "GearLabel", (0, 0), (208, 48), (60, 22), [text("GEAR", 16, color=DIM)]),
        node(33, "Gear", (0, 0), (258, 48), (40, 34), [text("1", 30)]),
        node(40, "NOSBack", (0, 0), (172, 18), (200, 10), [image([1, 1, 1, 0.18])]),
        node(41, "NOS", (0, 0), (172, 18), (200, 10),
             [image([0.2, 0.85, 1, 0.95], imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
        node(42, "NOSLabel", (0, 0), (52, 18), (40, 20), [text("NOS", 16, color=DIM)]),
        lamp(50, "LeftLamp", "<", 30), lamp(51, "RightLamp", ">", 80), lamp(52, "HeadlightsLamp", "LIGHT", 130),
        lamp(53, "ABSLamp", "ABS", 180), lamp(54, "TCSLamp", "TCS", 230), lamp(55, "ESPLamp", "ESP", 280),
        node(60, "Recording", (1, 1), (-30, 16), (60, 22), [text("REC", 18, color=[1, 0.25, 0.2, 1])], active=False),
        node(61, "Replaying", (1, 1), (-40, 16), (80, 22), [text("REPLAY", 18)], active=False),
    ]
    panel = node(10, "Gauges", (1, 0), (-22, 56), (320, 190), [image([0, 0, 0, 0.5])], pivot=(1, 0),
                 children=panel_children)
    ref = lambda i: {"ref": i}
    root = {"id": 1, "name": "Dashboard", "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Canvas", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5, "sortingOrder": 2},
        {"type": "Torvo_UIManager", "dashboard": ref(10), "speedometer": {"needle": ref(20)},
         "left": ref(50), "right": ref(51), "headlights": ref(52), "ABS": ref(53), "TCS": ref(54), "ESP": ref(55),
         "NOS": ref(41), "speedText": ref(30), "RPMText": ref(23), "gearText": ref(33),
         "recording": ref(60), "replaying": ref(61)}],
        "children": [panel]}
    return {"comment": "The driving dashboard, bottom right: the revolutions on a needle gauge (0 to 7 thousand), "
                       "speed, revolutions, gear, nitro and the lamps; shown only while the player has a car or "
                       "bike. Written by tools/uigen/dashboard.py.", "objects": [root]}


def main():
    with open(OUT, "w") as f:
        json.dump(dashboard(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
