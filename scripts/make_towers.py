#!/usr/bin/env python3
"""Writes the targeting towers' templates, their bullets and the bullet effects into
assets/templates/. A tower carries 24 direction sprites per level (72 in all), which is why
these files are generated rather than written by hand. Run it after changing the balance table
below and commit its output.

Direction sprite i of a level is the level's art turned so that it points at the clockwise
angle 180 + 15 i degrees: sprite 0 looks straight left, sprite 6 straight up. The art points up.
"""

import json
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "templates")

TOWER_RANGE_LAYER = 9  # towers/TowerLayer.h
DIRECTIONS = 24
TOWER_SIZE = [1.2, 1.2]
TOWER_SORTING = 6  # above the enemies (5), below their health bars (11, 12)

# type: (template, sprite kind, radius, shot sounds, bullet kind, levels)
# level: (cost, sell, fireRate, bullet template)
# Sell values are 60% of what the player has paid up to that level.
TOWERS = {
    1: ("Tower1_Machine", "machine", 2.0, ("shot_machine", "shot_machine"), "straight",
        [(70, 42, 0.30, "Bullet1_Level1"), (110, 108, 0.27, "Bullet1_level2"), (160, 204, 0.24, "Bullet1_level3")]),
    3: ("Tower3_Laser", "laser", 2.6, ("shot_laser", "shot_laser"), "straight",
        [(120, 72, 0.60, "Bullet3_level1"), (170, 174, 0.55, "Bullet3_level2"), (240, 318, 0.50, "Bullet3_level3")]),
    5: ("Tower5_Reaper", "reaper", 3.0, ("shot_laser", "shot_machine"), "straight",
        [(180, 108, 1.40, "Bullet5_level1"), (240, 252, 1.30, "Bullet5_level2"), (320, 444, 1.20, "Bullet5_level3")]),
    7: ("Tower7_Canon", "canon", 2.8, ("shot_canon", "shot_canon"), "shell",
        [(150, 90, 1.60, "Bullet7Canon_level1"), (200, 210, 1.50, "Bullet7Canon_level2"), (280, 378, 1.40, "Bullet7Canon_level3")]),
    8: ("Tower8_Tobber", "tobber", 2.4, ("shot_machine", "shot_canon"), "straight",
        [(110, 66, 0.50, "Bullet8_level1"), (150, 156, 0.45, "Bullet8_level2"), (220, 288, 0.40, "Bullet8_level3")]),
    10: ("Tower10_Mission", "mission", 3.2, ("shot_canon", "shot_laser"), "area",
         [(250, 150, 2.20, "Bullet10_level1"), (320, 342, 2.00, "Bullet10_level2"), (420, 594, 1.80, "Bullet10_level3")]),
}

# The damage each bullet deals is set by the game's damage table; this is only its fallback.
BASE_DAMAGE = {
    "Bullet1_Level1": 8, "Bullet1_level2": 11, "Bullet1_level3": 14,
    "Bullet3_level1": 24, "Bullet3_level2": 35, "Bullet3_level3": 45,
    "Bullet5_level1": 60, "Bullet5_level2": 84, "Bullet5_level3": 90,
    "Bullet8_level1": 20, "Bullet8_level2": 27, "Bullet8_level3": 35,
    "Bullet10_level1": 120, "Bullet10_level2": 150, "Bullet10_level3": 180,
    "Bullet7Canon_level1": 50, "Bullet7Canon_level2": 65, "Bullet7Canon_level3": 80,
}

# Straight bullets vanish 0.1 s after their first frame, so they must cross their tower's range
# (plus an enemy's own radius) well inside that time.
STRAIGHT_LOOK = {  # tower sprite kind: (bullet sprite, size, colour)
    "machine": ("bullets/bullet", [0.32, 0.16], "#FFFFFF"),
    "laser": ("bullets/laser", [0.7, 0.12], "#FFFFFF"),
    "reaper": ("bullets/beam", [0.7, 0.2], "#C9B8FF"),
    "tobber": ("bullets/rocket", [0.45, 0.22], "#FFFFFF"),
}
ENEMY_RADIUS = 0.35
AREA_SPEED = 14       # world units per second: a visible rocket; it has no time limit
AREA_TRIGGER = 1.0    # blast radius of the Mission rocket
SHELL_TRIGGER = 0.9   # blast radius of the Canon shell


def straight_speed(radius):
    reach = radius + ENEMY_RADIUS
    return 10 * round(2 * reach / 0.1 / 10 + 0.5)  # about twice what 0.1 s needs


def sprite(name, size, sorting, color="#FFFFFF"):
    return {"type": "SpriteRenderer", "sprite": name, "size": size, "color": color, "sortingOrder": sorting}


def direction_set(art):
    return [{"name": f"Aim{i}", "active": i == 0, "rotation": 90 - 15 * i,
             "components": [sprite(art, TOWER_SIZE, TOWER_SORTING)]} for i in range(DIRECTIONS)]


def tower(number, entry):
    name, kind, radius, sounds, _, levels = entry
    records = [{"cost": cost, "sell": sell, "visualization": f"Level{i + 1}", "bullet": bullet,
                "fireRate": rate, "levelCurrent": i, "isMachineType": number}
               for i, (cost, sell, rate, bullet) in enumerate(levels)]
    return {
        "layer": TOWER_RANGE_LAYER,
        "components": [
            {"type": "TowerData", "radius": radius, "levels": records},
            {"type": "ShootEnemies", "stype1": "Level1", "stype2": "Level2", "stype3": "Level3",
             "shotSound1": f"sounds/{sounds[0]}.wav", "shotSound2": f"sounds/{sounds[1]}.wav"},
            {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
        ],
        "children": [{"name": f"Level{i + 1}", "active": i == 0, "children": direction_set(f"towers/{kind}_{i + 1}")}
                     for i in range(3)],
    }


def straight_bullet(bullet, kind, radius, level):
    art, size, color = STRAIGHT_LOOK[kind]
    grow = 1 + 0.15 * level
    return {"components": [
        {"type": "BulletBehavior", "speed": straight_speed(radius), "damage": BASE_DAMAGE[bullet],
         "Effect_BulletDestroy": "BulletImpact"},
        sprite(art, [round(size[0] * grow, 3), round(size[1] * grow, 3)], 9, color),
    ]}


def area_bullet(bullet, level):
    return {"layer": TOWER_RANGE_LAYER, "components": [
        {"type": "BulletArea", "speed": AREA_SPEED, "damage": BASE_DAMAGE[bullet]},
        {"type": "CircleCollider2D", "radius": AREA_TRIGGER, "isTrigger": True},
        sprite("bullets/rocket", [0.6 + 0.1 * level, 0.3 + 0.05 * level], 9, "#FFC9DE"),
    ]}


def shell(bullet, level):
    return {"layer": TOWER_RANGE_LAYER, "components": [
        {"type": "BulletParabol", "damage": BASE_DAMAGE[bullet], "Effect_EF": "ShellExplosion"},
        {"type": "CircleCollider2D", "radius": SHELL_TRIGGER, "isTrigger": True},
        sprite("bullets/shell", [0.3 + 0.04 * level] * 2, 9),
    ]}


def effect(art, burst, lifetime, speed, size, start, end):
    return {"components": [
        {"type": "ParticleSystem", "sprite": art, "playOnAwake": True, "duration": 0.05, "burst": burst,
         "emissionRate": 0, "lifetime": lifetime, "speed": speed, "startSize": size, "endSize": size / 4,
         "startColor": start, "endColor": end, "sortingOrder": 14},
        {"type": "ImpactEffect"},
    ]}


def write(name, data):
    with open(os.path.join(OUT, f"{name}.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    for number, entry in TOWERS.items():
        name, kind, radius, _, bullets, levels = entry
        write(name, tower(number, entry))
        for level, (_, _, _, bullet) in enumerate(levels):
            if bullets == "straight":
                write(bullet, straight_bullet(bullet, kind, radius, level))
            elif bullets == "area":
                write(bullet, area_bullet(bullet, level))
            else:
                write(bullet, shell(bullet, level))
    write("BulletImpact", effect("effects/spark", 8, 0.25, 1.4, 0.22, "#FFE8A3", "#FF922B00"))
    write("ShellExplosion", effect("effects/explosion", 12, 0.45, 2.2, 0.5, "#FFD8A8", "#E8590C00"))
    print(f"tower templates written to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
