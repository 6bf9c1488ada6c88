#!/usr/bin/env python3
"""Writes the road piece templates of every road style into content/Entity/Road/<style>/.

The pieces' surfaces are built by the game from these transforms; this script only keeps the
entrance, exit and curve-centre transforms, the authored lengths and each style's look in step.
Run it from the repository root after changing a style or a piece below."""
import json
import math
import os
import re

STYLES = {
    "City": {
        "look": {
            "asphaltColor": "#3A3D44FF", "laneMarkColor": "#F2F0E6FF", "kerbColor": "#D23A2EFF",
            "kerbAltColor": "#F4F4F4FF", "vergeColor": "#8C8C86FF", "landColor": "#5C9A45FF",
            "skirtColor": "#4E4034FF", "kerbWidth": 0.6, "vergeWidth": 1.8, "landWidth": 22,
            "sceneryKind": "Buildings", "sceneryColor": "#9AA7B8FF", "sceneryTrunkColor": "#5D6878FF",
            "sceneryPer100": 5,
        },
        "straights": {"Straight01": 24, "Straight02": 30, "Straight03": 36},
        "bends": [30, 45],
        "crests": [15],
    },
    "Desert": {
        "look": {
            "asphaltColor": "#5A514AFF", "laneMarkColor": "#F6E7B0FF", "kerbColor": "#E07B24FF",
            "kerbAltColor": "#FFF4DCFF", "vergeColor": "#C9A36BFF", "landColor": "#E2C08AFF",
            "skirtColor": "#9C6E3FFF", "kerbWidth": 0.5, "vergeWidth": 2.4, "landWidth": 24,
            "sceneryKind": "Cacti", "sceneryColor": "#4F8A3CFF", "sceneryTrunkColor": "#3C6A2DFF",
            "sceneryPer100": 7,
        },
        "straights": {"Straight01": 30, "Straight02": 40},
        "bends": [30, 60],
        "crests": [15, 30],
    },
    "Snow": {
        "look": {
            "asphaltColor": "#2F3540FF", "laneMarkColor": "#FFFFFFFF", "kerbColor": "#2F6FD0FF",
            "kerbAltColor": "#F4F8FFFF", "vergeColor": "#C9D3DEFF", "landColor": "#EEF3F8FF",
            "skirtColor": "#9AA8B8FF", "kerbWidth": 0.6, "vergeWidth": 1.6, "landWidth": 22,
            "sceneryKind": "Pines", "sceneryColor": "#2E6B4AFF", "sceneryTrunkColor": "#5A3E2BFF",
            "sceneryPer100": 9,
        },
        "straights": {"Straight01": 24, "Straight02": 32},
        "bends": [15, 45],
        "crests": [10],
    },
}

BEND_RADIUS = 60.0
CREST_RADIUS = 120.0
FINISH_LENGTH = 200.0
FINISH_LINE_AT = 10.0


def r(v):
    return round(v, 4)


def straight(name, length, look, finish=False):
    fields = {"entranceTransform": "Entrance", "exitTransform": "Exit", "roadLength": length, "look": look}
    children = [
        {"name": "Entrance", "transform": {"position": [0, 0, 0]}},
        {"name": "Exit", "transform": {"position": [0, 0, length]}},
    ]
    if finish:
        fields["isFinishLine"] = True
        fields["finishLineTransform"] = "FinishLine"
        # The trigger the cars' finish detectors look for, across the whole road at the line.
        children.append({
            "name": "FinishLine", "layer": 8, "transform": {"position": [0, 0, FINISH_LINE_AT]},
            # The gate reaches below the surface: the cars' finish ray runs along the road itself,
            # and a box whose bottom lay in the surface would let a ray graze it unseen.
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [40, 10, 1], "center": [0, 3, 0]}],
        })
    return {"name": name, "logic": "StraightRoadEntity", "fields": fields, "children": children}


def arc(name, angle, vertical, look):
    """angle > 0: a right bend or a crest; angle < 0: a left bend or a dip."""
    a = math.radians(abs(angle))
    radius = CREST_RADIUS if vertical else BEND_RADIUS
    s = 1 if angle > 0 else -1
    if not vertical:
        centre = [s * radius, 0, 0]
        exit_pos = [s * (radius - radius * math.cos(a)), 0, radius * math.sin(a)]
        exit_rot = [0, s * abs(angle), 0]
        centre_rot = [-90 * s, 0, 0]  # the circle's normal: up for a right bend, down for a left one
    else:
        centre = [0, -s * radius, 0]
        exit_pos = [0, -s * (radius - radius * math.cos(a)), radius * math.sin(a)]
        exit_rot = [s * abs(angle), 0, 0]
        centre_rot = [0, 90 * s, 0]  # right for a crest, left for a dip
    length = radius * a
    fields = {
        "entranceTransform": "Entrance", "exitTransform": "Exit", "roadLength": r(length), "look": look,
        "curveCenter": "CurveCenter", "curveRadius": radius,
        "curveType": "Vertical" if vertical else "Horizontal", "curveAngle": angle,
    }
    children = [
        {"name": "Entrance", "transform": {"position": [0, 0, 0]}},
        {"name": "Exit", "transform": {"position": [r(v) for v in exit_pos], "rotation": exit_rot}},
        {"name": "CurveCenter", "transform": {"position": centre, "rotation": centre_rot}},
    ]
    return {"name": name, "logic": "CurveRoadEntity", "fields": fields, "children": children}


def write(path, template):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(template, indent=2, ensure_ascii=False)
    # Short lists of numbers (positions, rotations, sizes) stay on one line.
    text = re.sub(r"\[\s*([-0-9., \n]+?)\s*\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    root = os.path.join("content", "Entity", "Road")
    for style, spec in STYLES.items():
        folder = os.path.join(root, style)
        look = spec["look"]
        for name, length in spec["straights"].items():
            write(os.path.join(folder, name + ".prefab"), straight(name, length, look))
        for angle in spec["bends"]:
            for s, side in ((-1, "Left"), (1, "Right")):
                name = "Curve{0}{1}".format(side, angle)
                write(os.path.join(folder, name + ".prefab"), arc(name, s * angle, False, look))
        for angle in spec["crests"]:
            write(os.path.join(folder, "Crest{0}.prefab".format(angle)), arc("Crest{0}".format(angle), angle, True, look))
            write(os.path.join(folder, "Dip{0}.prefab".format(angle)), arc("Dip{0}".format(angle), -angle, True, look))
        write(os.path.join(folder, "FinishLine01.prefab"), straight("FinishLine01", FINISH_LENGTH, look, finish=True))


if __name__ == "__main__":
    main()
