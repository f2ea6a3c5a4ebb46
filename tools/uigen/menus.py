#!/usr/bin/env python3
"""Writes the menu templates: the settings screen, the pause menu and the experience display.

Standard library only, deterministic; the controls page is read from assets/InputBindings.json. Layout is in canvas units of a 1280x720 reference screen.
    python3 tools/uigen/menus.py            write assets/resources/UI/*.json
    python3 tools/uigen/menus.py --check    exit 1 when a committed file differs from a fresh run
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "resources", "UI")

WHITE = [1, 1, 1, 1]
DIM = [0.85, 0.88, 0.95, 1]
GOLD = [1, 0.84, 0.2, 1]
PANEL = [0.05, 0.06, 0.09, 0.86]
FIELD = [0.14, 0.16, 0.22, 1]
ACCENT = [0.2, 0.65, 0.3, 1]
RED = [0.75, 0.22, 0.2, 1]


class Ids:
    def __init__(self, start):
        self.n = start

    def __call__(self):
        self.n += 1
        return self.n


def rect(pos=(0, 0), size=(100, 30), amin=(0.5, 0.5), amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def obj(oid, name, comps, children=None, active=True):
    o = {"id": oid, "name": name, "layer": "UI", "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def text(ids, name, s, pos, size, font=22, color=WHITE, align="MiddleLeft", amin=(0.5, 0.5), bold=False, rich=True):
    t = {"type": "Text", "text": s, "fontSize": font, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    if not rich:
        t["supportRichText"] = False
    return obj(ids(), name, [rect(pos, size, amin), t])


def button(ids, name, label, pos, size, calls, color=FIELD, amin=(0.5, 0.5), font=24):
    bid = ids()
    label_obj = obj(ids(), "Text", [stretch(), {"type": "Text", "text": label, "fontSize": font, "fontStyle": "Bold",
                                                "alignment": "MiddleCenter", "color": WHITE, "raycastTarget": False}])
    return obj(bid, name, [rect(pos, size, amin), {"type": "Image", "color": color},
                           {"type": "Button", "targetGraphic": {"ref": bid}, "onClick": calls}], [label_obj])


def call(target, method, arg=None):
    c = {"target": {"ref": target}, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def dropdown(ids, name, label, options, pos):
    """A labelled drop-down; returns (object, id of the Dropdown's object)."""
    did = ids()
    caption = ids()
    row = obj(ids(), name + "Row", [rect(pos, (520, 44))], [
        text(ids, "Label", label, (-130, 0), (260, 40), 22, DIM),
        obj(did, name, [rect((130, 0), (250, 40)), {"type": "Image", "color": FIELD},
                        {"type": "Dropdown", "captionText": {"ref": caption},
                         "options": [{"text": o} for o in options], "itemHeight": 34}], [
            obj(caption, "Label", [rect((-10, 0), (210, 36)), {"type": "Text", "text": options[0], "fontSize": 20,
                                                                 "alignment": "MiddleLeft", "color": WHITE,
                                                                 "raycastTarget": False}]),
            obj(ids(), "Arrow", [rect((105, 0), (30, 36)), {"type": "Text", "text": "v", "fontSize": 20,
                                                             "alignment": "MiddleCenter", "color": GOLD,
                                                             "raycastTarget": False}]),
        ]),
    ])
    return row, did


def slider(ids, name, label, pos, value):
    """A labelled volume slider in mixer decibels; returns (object, id of the Slider's object)."""
    sid, area, fill, handle_area, handle = ids(), ids(), ids(), ids(), ids()
    row = obj(ids(), name + "Row", [rect(pos, (520, 44))], [
        text(ids, "Label", label, (-150, 0), (220, 40), 22, DIM),
        obj(sid, name, [rect((110, 0), (290, 20)), {"type": "Image", "color": FIELD},
                        {"type": "Slider", "fillRect": {"ref": fill}, "handleRect": {"ref": handle},
                         "minValue": -80, "maxValue": 0, "value": value}], [
            obj(area, "Fill Area", [stretch()], [
                obj(fill, "Fill", [stretch(), {"type": "Image", "color": GOLD, "raycastTarget": False}])]),
            obj(handle_area, "Handle Slide Area", [stretch()], [
                obj(handle, "Handle", [rect((0, 0), (18, 30)), {"type": "Image", "color": WHITE,
                                                               "raycastTarget": False}])]),
        ]),
    ])
    return row, sid


def settings_screen():
    ids = Ids(0)
    root = ids()
    graphics = [
        ("textureQualityDropDown", "Texture quality", ["Automatic", "Full", "Half", "Quarter", "Eighth"]),
        ("qualitySettingsDropDown", "Quality", ["Automatic", "Very Low", "Low", "Medium", "High", "Very High", "Ultra"]),
        ("postProcessingDropDown", "Post-processing", ["Automatic", "Off", "Light", "Full"]),
        ("screenResolutionDropDown", "Resolution", ["Automatic", "90 %", "80 %", "70 %"]),
        ("aiQualityDropDown", "Crowds and traffic", ["Automatic", "Low", "Medium", "High"]),
    ]
    fields = {}
    graphic_rows = [text(ids, "GraphicsTitle", "GRAPHICS", (0, 190), (520, 40), 28, GOLD, "MiddleCenter", bold=True)]
    for i, (field, label, options) in enumerate(graphics):
        row, did = dropdown(ids, field, label, options, (0, 130 - i * 56))
        graphic_rows.append(row)
        fields[field] = {"ref": did}
    toggle, check = ids(), ids()
    graphic_rows.append(obj(ids(), "FullScreenRow", [rect((0, 130 - 5 * 56), (520, 44))], [
        text(ids, "Label", "Full screen", (-130, 0), (260, 40), 22, DIM),
        obj(toggle, "fullScreenToggle", [rect((30, 0), (40, 40)), {"type": "Image", "color": FIELD},
                                         {"type": "Toggle", "graphic": {"ref": check}, "isOn": False}], [
            obj(check, "Checkmark", [rect((0, 0), (26, 26)), {"type": "Image", "color": GOLD,
                                                             "raycastTarget": False}])]),
    ]))
    fields["fullScreenToggle"] = {"ref": toggle}

    audio = ids()
    audio_fields = {}
    audio_rows = [text(ids, "AudioTitle", "AUDIO", (0, 190), (520, 40), 28, GOLD, "MiddleCenter", bold=True)]
    volumes = [("masterVolumeSlider", "Master", 0), ("vehiclesVolumeSlider", "Vehicles", -11),
               ("sfxVolumeSlider", "Effects", 0), ("environmentSoundVolumeSlider", "Environment", -34),
               ("musicVolumeSlider", "Music", -10), ("fightingMusicVolumeSlider", "Fight music", -20)]
    for i, (field, label, value) in enumerate(volumes):
        row, sid = slider(ids, field, label, (0, 130 - i * 56), value)
        audio_rows.append(row)
        audio_fields[field] = {"ref": sid}
    audio_rows.append(button(ids, "DefaultVolumesButton", "DEFAULT VOLUMES", (0, 130 - 6 * 56), (300, 44),
                             [call(audio, "SetVolumesToDefault")], font=20))

    panel = obj(ids(), "Panel", [rect((0, -20), (1160, 500)), {"type": "Image", "color": PANEL}], [
        obj(ids(), "Graphics", [rect((-290, 0), (540, 480))], graphic_rows),
        obj(audio, "AudioTab", [rect((290, 0), (540, 480)), dict({"type": "GameAudioSettingsController"},
                                                                  **audio_fields)], audio_rows),
    ])
    controller = dict({"type": "SettingsController", "audiosettingsController": {"ref": audio},
                       "useDisplayModes": True}, **fields)
    return {"comment": "The settings screen: graphics drop-downs (first entry automatic) and the six volumes. "
                       "Written by tools/uigen/menus.py.",
            "objects": [obj(root, "SettingsScreen", [stretch(), {"type": "CanvasGroup"}, controller], [
                text(ids, "Title", "SETTINGS", (0, 300), (600, 64), 44, GOLD, "MiddleCenter", bold=True), panel])]}


def xp_widget(ids, name, component, pos, amin, with_name):
    """Level, 'progress / needed' and a bar; returns (object, refs for the component's fields)."""
    wid, level, value, bar, user = ids(), ids(), ids(), ids(), ids()
    children = [
        obj(ids(), "Background", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.55], "raycastTarget": False}]),
        obj(level, "Level", [rect((-105, 0 if not with_name else 10), (80, 50)),
                             {"type": "Text", "text": "1", "fontSize": 30, "fontStyle": "Bold",
                              "alignment": "MiddleCenter", "color": GOLD, "raycastTarget": False}]),
        text(ids, "LevelLabel", "LV", (-105, 28 if not with_name else 38), (80, 20), 16, DIM, "MiddleCenter"),
        obj(ids(), "BarBack", [rect((35, -12 if not with_name else -2), (190, 12)),
                               {"type": "Image", "color": FIELD, "raycastTarget": False}]),
        obj(bar, "Bar", [rect((35, -12 if not with_name else -2), (190, 12)),
                         {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
                          "fillAmount": 0, "color": GOLD, "raycastTarget": False}]),
        obj(value, "Value", [rect((35, 12 if not with_name else 22), (190, 26)),
                             {"type": "Text", "text": "0 / 60", "fontSize": 18, "alignment": "MiddleLeft",
                              "color": WHITE, "raycastTarget": False}]),
    ]
    refs = {"currentLevelText": {"ref": level}, "xpValueText": {"ref": value}, "xpBar": {"ref": bar}}
    if with_name:
        children.append(obj(user, "UserName", [rect((35, -30), (190, 26)),
                                               {"type": "Text", "text": "", "fontSize": 18, "alignment": "MiddleLeft",
                                                "color": DIM, "raycastTarget": False, "supportRichText": False}]))
        refs["playerUserNameText"] = {"ref": user}
    comps = [rect(pos, (280, 90 if with_name else 70), amin, pivot=(amin[0], amin[1]))]
    if component:
        comps.append(dict({"type": component}, **refs))
    return obj(wid, name, comps, children), refs


def experience_display():
    ids = Ids(0)
    root = ids()
    widget, refs = xp_widget(ids, "XpWidget", None, (24, -100), (0, 1), False)
    panel, fx, prev, cur = ids(), ids(), ids(), ids()
    stars = [ids() for _ in range(5)]
    star_objs = [obj(s, "Star%d" % (i + 1), [rect((-160 + i * 80, 40), (56, 56)),
                                              {"type": "Text", "text": "*", "fontSize": 72, "fontStyle": "Bold",
                                               "alignment": "MiddleCenter", "color": GOLD, "raycastTarget": False}],
                     active=False) for i, s in enumerate(stars)]
    level_up = obj(panel, "LevelUpPanel", [rect((0, 0), (520, 320)), {"type": "Image", "color": PANEL}], [
        text(ids, "Title", "LEVEL UP!", (0, 115), (480, 60), 44, GOLD, "MiddleCenter", bold=True),
        obj(fx, "Stars", [rect((0, 0), (480, 120)), {"type": "starFxController", "starFX": [{"ref": s} for s in stars],
                                                     "ea": 5, "delay": 0.25}], star_objs),
        obj(prev, "PreviousLevel", [rect((-80, -50), (100, 50)), {"type": "Text", "text": "1", "fontSize": 36,
                                                                  "alignment": "MiddleCenter", "color": DIM,
                                                                  "raycastTarget": False}]),
        text(ids, "Arrow", ">", (0, -50), (60, 50), 36, WHITE, "MiddleCenter"),
        obj(cur, "CurrentLevel", [rect((80, -50), (100, 50)), {"type": "Text", "text": "2", "fontSize": 36,
                                                               "fontStyle": "Bold", "alignment": "MiddleCenter",
                                                               "color": GOLD, "raycastTarget": False}]),
        button(ids, "OkButton", "OK", (0, -120), (200, 50), [call(root, "DisableLevelUpgradePanel")], ACCENT),
    ], active=False)
    controller = dict({"type": "ExperienceSystemController", "_starFxController": {"ref": fx},
                       "previousLevel": {"ref": prev}, "currentLevel": {"ref": cur},
                       "levelUpgradedPanel": {"ref": panel}, "xpUpgradeDataContainer": "Missions/XpUpgradeDC"}, **refs)
    return {"comment": "The experience display of gameplay: the XP widget top-left and the level-up panel with its "
                       "stars. Written by tools/uigen/menus.py.",
            "objects": [obj(root, "ExperienceSystem", [
                {"type": "Canvas", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                 "matchWidthOrHeight": 0.5, "sortingOrder": 30}, controller], [widget, level_up])]}


# The controls page reads the bindings asset, so it always shows the keys the game really uses.
GUIDE = [("Move", ["Vertical+", "Horizontal-", "Vertical-", "Horizontal+"]), ("Look", ["Mouse X"]), ("Jump", ["Jump"]), ("Sprint", ["Sprint"]),
         ("Punch", ["Punch"]), ("Kick", ["Kick"]), ("Block", ["Defend"]), ("Web rope", ["ThrowWeb"]),
         ("Fly", ["Fly"]), ("Pick up, use", ["Use"]), ("Pause", ["Pause"])]

KEY_NAMES = {"Mouse0": "left mouse button", "Mouse1": "right mouse button", "Mouse2": "middle mouse button",
             "MouseX": "mouse", "MouseY": "mouse", "RightX": "right stick", "RightY": "right stick",
             "LeftX": "left stick", "LeftY": "left stick", "GamepadLeftShoulder": "left shoulder",
             "GamepadRightShoulder": "right shoulder", "GamepadLeftStick": "left stick press",
             "GamepadRightStick": "right stick press", "UpArrow": "arrows", "DownArrow": "arrows",
             "LeftArrow": "arrows", "RightArrow": "arrows", "LeftShift": "Left Shift"}


def key_name(k):
    if k in KEY_NAMES:
        return KEY_NAMES[k]
    return k[len("Gamepad"):] if k.startswith("Gamepad") else k


def guide_lines():
    with open(os.path.join(ROOT, "assets", "InputBindings.json"), encoding="utf-8") as f:
        inputs = json.load(f)["inputs"]
    lines = []
    for action, names in GUIDE:
        keys, pads = [], []
        for n in names:
            # "Name+" / "Name-": only that side of an axis (so Move reads W A S D)
            side_only = n[-1] if n[-1] in "+-" else ""
            b = inputs[n.rstrip("+-")]
            sources = {"+": b.get("positive", []), "-": b.get("negative", [])}.get(
                side_only, b.get("positive", []) + b.get("negative", []))
            for k in sources + b.get("axes", []):
                name = key_name(k)
                side = pads if k.startswith("Gamepad") or k in ("LeftX", "LeftY", "RightX", "RightY") else keys
                if name not in side:
                    side.append(name)
        letters = " ".join(k for k in keys if len(k) == 1)
        words = [k for k in keys if len(k) > 1]
        keyboard = ", ".join(([letters] if letters else []) + words)
        lines.append((action, keyboard + ("  /  " + ", ".join(pads) if pads else "")))
    return lines


def pause_menu():
    ids = Ids(0)
    root = ids()
    menu = ids()
    backgrounds = []
    for i in range(3):
        backgrounds.append(obj(ids(), "Background%d" % (i + 1), [
            stretch(), {"type": "Image", "sprite": "UI/LoadingBackgrounds/LoadingBackground%d" % (i + 1),
                        "color": [0.55, 0.55, 0.6, 1], "raycastTarget": False}], active=False))
    pages = [ids() for _ in range(6)]
    tab_labels = ["PAUSE", "PLAYER", "CONTROLS", "SETTINGS"]
    tabs = []
    for i, label in enumerate(tab_labels):
        tabs.append(button(ids, "Tab" + label.title(), label, (-330 + i * 220, 300), (200, 48),
                           [call(menu, "SelectMenu", i)], [1, 1, 1, 0.157], font=22))

    pause_page = obj(pages[0], "PausePage", [stretch()], [
        text(ids, "Title", "PAUSED", (0, 170), (600, 80), 56, GOLD, "MiddleCenter", bold=True),
        button(ids, "ResumeButton", "RESUME", (0, 60), (360, 64), [call(menu, "DisableMainMenu")], ACCENT),
        button(ids, "SettingsButton", "SETTINGS", (0, -20), (360, 64), [call(menu, "SelectMenu", 3)]),
        button(ids, "QuitButton", "QUIT", (0, -100), (360, 64), [call(menu, "QuitGame")], RED),
    ])
    widget, _ = xp_widget(ids, "XpWidget", "ExperienceSystemUI", (0, 120), (0.5, 0.5), True)
    entry, field, field_text, placeholder, warning = ids(), ids(), ids(), ids(), ids()
    name_entry = obj(entry, "NameEntry", [rect((0, -135), (560, 230)), {"type": "Image", "color": [0.05, 0.06, 0.09, 0.97]},
                                          {"type": "PlayerInfoController", "inputField": {"ref": field},
                                           "warningText": {"ref": warning}}], [
        text(ids, "Label", "Your name", (0, 80), (500, 36), 24, DIM, "MiddleCenter"),
        obj(field, "NameField", [rect((0, 30), (420, 50)), {"type": "Image", "color": FIELD},
                                 {"type": "InputField", "textComponent": {"ref": field_text},
                                  "placeholder": {"ref": placeholder}, "characterLimit": 16}], [
            obj(field_text, "Text", [rect((0, 0), (400, 46)), {"type": "Text", "text": "", "fontSize": 24,
                                                              "alignment": "MiddleLeft", "color": WHITE,
                                                              "raycastTarget": False, "supportRichText": False}]),
            obj(placeholder, "Placeholder", [rect((0, 0), (400, 46)), {"type": "Text", "text": "Type a name",
                                                                      "fontSize": 24, "alignment": "MiddleLeft",
                                                                      "color": [1, 1, 1, 0.35],
                                                                      "raycastTarget": False}]),
        ]),
        obj(warning, "Warning", [rect((0, -20), (500, 30)), {"type": "Text", "text": "Type a name first",
                                                             "fontSize": 20, "alignment": "MiddleCenter",
                                                             "color": [1, 0.45, 0.4, 1], "raycastTarget": False}],
            active=False),
        button(ids, "SaveButton", "SAVE", (-110, -75), (200, 50), [call(entry, "SavePlayerUserName")], ACCENT),
        button(ids, "CancelButton", "CANCEL", (110, -75), (200, 50), [call(entry, "CancelPlayerUserName")]),
    ], active=False)
    player_page = obj(pages[1], "PlayerPage", [stretch()], [
        widget,
        button(ids, "ChangeNameButton", "CHANGE NAME", (0, 30), (300, 54),
               [call(entry, "EnablePlayerInfoPanel", True)], font=22),
        name_entry,
    ])
    guide_rows = []
    for i, (action, keys) in enumerate(guide_lines()):
        label = action.replace(" ", "").replace(",", "")
        guide_rows.append(text(ids, label, action, (-250, 205 - i * 40), (240, 36), 22, DIM))
        guide_rows.append(text(ids, label + "Keys", keys, (130, 205 - i * 40), (500, 36), 22, WHITE))
    guide_page = obj(pages[2], "GuidePage", [rect((0, -20), (900, 480)), {"type": "Image", "color": PANEL}],
                     guide_rows)
    settings_page = {"id": pages[3], "name": "SettingsPage", "template": "UI/SettingsScreen"}
    store_page = obj(pages[4], "StorePage", [stretch()], active=False)
    rate_page = obj(pages[5], "RateUsPage", [stretch()], active=False)

    controller = {"type": "PauseMenuController", "backgroundsInstances": [{"ref": b["id"]} for b in backgrounds],
                  "selectionButtons": [{"ref": t["id"]} for t in tabs],
                  "selectionPanels": [{"ref": p} for p in pages], "menuToSelectNumber": 0}
    menu_obj = obj(menu, "PauseMenu", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.35]}, controller],
                   backgrounds + [obj(ids(), "Dim", [stretch(), {"type": "Image", "color": [0.02, 0.03, 0.05, 0.55],
                                                                 "raycastTarget": False}])]
                   + tabs + [pause_page, player_page, guide_page, settings_page, store_page, rate_page], active=False)
    pause_button = button(ids, "PauseButton", "II", (-50, -50), (64, 64), [call(menu, "EnableMainMenu")],
                          [0, 0, 0, 0.45], amin=(1, 1), font=28)
    return {"comment": "The pause menu with its pause button: pages chosen by tabs over a random background; "
                       "Escape and the controller's Start open and close it. Written by tools/uigen/menus.py.",
            "objects": [obj(root, "PauseMenuCanvas", [
                {"type": "Canvas", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                 "matchWidthOrHeight": 0.5, "sortingOrder": 40},
                {"type": "PauseMenuInput", "pauseMenu": {"ref": menu}}], [pause_button, menu_obj])]}


FILES = {"SettingsScreen.json": settings_screen, "PauseMenu.json": pause_menu,
         "ExperienceSystem.json": experience_display}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, build in FILES.items():
        path = os.path.join(OUT, name)
        data = json.dumps(build(), indent=1) + "\n"
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(path)
        else:
            os.makedirs(OUT, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(data)
    if stale:
        print("stale (run python3 tools/uigen/menus.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
