#!/usr/bin/env python3
"""Writes Holdout's vector art set to assets/sprites/ as SVG files.

Flat shapes with one outline colour, a soft top light and a ground shadow, so that every sprite
reads at a phone's size. Run it again after changing a palette or a shape; the files are kept in
the repository so the game never needs Python to run.
"""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
INK = "#1d2230"  # the outline of everything


def svg(body, w=128, h=128, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>\n")


def shade(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def glow(name, inner, outer):
    return (f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}" stop-opacity="0"/>'
            f"</radialGradient>")


def polygon(cx, cy, r, n, turn=0.0):
    pts = []
    for i in range(n):
        a = math.radians(turn + 360.0 * i / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180.0 * i / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# Towers: a stone base whose rim tells the level (bronze, silver, gold) and a turret in the
# tower's colour with a shape of its own.
RIMS = [("#b87333", "#7a4a1f"), ("#d9dde3", "#8d96a3"), ("#ffd34d", "#c9921a")]
TOWERS = {
    "machine": ("#6f8fb3", "#3f5a7a", "twin"),
    "ice": ("#9be7ff", "#4aa8d8", "crystal"),
    "laser": ("#ff6b6b", "#b83242", "lens"),
    "voltage": ("#ffe066", "#d9a400", "bolt"),
    "reaper": ("#a78bfa", "#5b3fb3", "scythe"),
    "toxic": ("#8ee05a", "#3f9a2a", "flask"),
    "canon": ("#8a8f98", "#4b5059", "mortar"),
    "tobber": ("#ff9f43", "#c2610f", "rocket"),
    "tesla": ("#66e0e0", "#1f9a9a", "coil"),
    "mission": ("#f06595", "#a61e4d", "dish"),
}


def turret(kind, level):
    w = 3 + level  # barrels and fins grow with the level
    if kind == "twin":
        return (f'<rect x="{52 - w}" y="18" width="{8 + w}" height="40" rx="3" fill="#4b5563" stroke="{INK}" stroke-width="3"/>'
                f'<rect x="68" y="18" width="{8 + w}" height="40" rx="3" fill="#4b5563" stroke="{INK}" stroke-width="3"/>')
    if kind == "crystal":
        return f'<polygon points="64,{14 - 2 * level} 80,46 64,60 48,46" fill="#e8fbff" stroke="{INK}" stroke-width="3"/>'
    if kind == "lens":
        return (f'<rect x="58" y="16" width="12" height="36" rx="4" fill="#374151" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="64" cy="18" r="{5 + level}" fill="#ffd6d6" stroke="{INK}" stroke-width="3"/>')
    if kind == "bolt":
        return f'<polygon points="70,12 52,52 64,52 58,{76 + level} 78,40 66,40" fill="#fff7cc" stroke="{INK}" stroke-width="3"/>'
    if kind == "scythe":
        return (f'<path d="M64 60 L64 20 Q{84 + 3 * level} 18 {90 + 3 * level} 40 Q78 28 64 30" fill="#ede9fe" '
                f'stroke="{INK}" stroke-width="3"/>')
    if kind == "flask":
        return (f'<path d="M58 20 L70 20 L70 34 L82 56 L46 56 L58 34 Z" fill="#d3f9b5" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="60" cy="48" r="{2 + level}" fill="#3f9a2a"/>')
    if kind == "mortar":
        return f'<rect x="{54 - level}" y="20" width="{20 + 2 * level}" height="30" rx="6" fill="#4b5059" stroke="{INK}" stroke-width="3"/>'
    if kind == "rocket":
        return (f'<path d="M64 12 L74 30 L74 56 L54 56 L54 30 Z" fill="#ffe8cc" stroke="{INK}" stroke-width="3"/>'
                f'<polygon points="54,{44 - 2 * level} 46,58 54,58" fill="#c2610f" stroke="{INK}" stroke-width="2"/>'
                f'<polygon points="74,{44 - 2 * level} 82,58 74,58" fill="#c2610f" stroke="{INK}" stroke-width="2"/>')
    if kind == "coil":
        rings = "".join(f'<ellipse cx="64" cy="{24 + 9 * i}" rx="{13 - i}" ry="4" fill="none" stroke="{INK}" stroke-width="3"/>'
                        for i in range(2 + level))
        return f'<rect x="60" y="16" width="8" height="44" fill="#9aa5b1" stroke="{INK}" stroke-width="2"/>{rings}'
    # dish
    return (f'<path d="M{40 - 2 * level} 30 Q64 {62 + level} {88 + 2 * level} 30 Z" fill="#ffdeeb" stroke="{INK}" stroke-width="3"/>'
            f'<line x1="64" y1="44" x2="64" y2="22" stroke="{INK}" stroke-width="3"/><circle cx="64" cy="20" r="4" fill="#a61e4d"/>')


def tower(name, light, dark, kind, level):
    rim, rim_dark = RIMS[level - 1]
    defs = shade("body", light, dark) + shade("rim", rim, rim_dark)
    body = (
        '<ellipse cx="64" cy="112" rx="44" ry="10" fill="#000" fill-opacity="0.25"/>'
        f'<polygon points="{polygon(64, 84, 40, 8, 22.5)}" fill="url(#rim)" stroke="{INK}" stroke-width="4"/>'
        f'<polygon points="{polygon(64, 84, 30, 8, 22.5)}" fill="#6b7280" stroke="{INK}" stroke-width="3"/>'
        + turret(kind, level)
        + f'<circle cx="64" cy="66" r="{22 + 2 * level}" fill="url(#body)" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="58" cy="{58 - level}" rx="10" ry="5" fill="#fff" fill-opacity="0.35"/>'
        + "".join(f'<circle cx="{50 + 14 * i}" cy="100" r="3" fill="{rim}" stroke="{INK}" stroke-width="1.5"/>'
                  for i in range(level))
    )
    write(f"towers/{name}_{level}", svg(body, defs=defs))


# Enemies face right; the game flips them for the other directions.
ENEMIES = {
    "1": ("zombie", "#7bc47f", "#3e8e41", 1.0),
    "2": ("runner", "#f4a261", "#c7692a", 0.85),
    "3": ("brute", "#6d8b74", "#3b5544", 1.2),
    "4": ("crawler", "#b5838d", "#6d4c57", 0.9),
    "5": ("bat", "#6c5b7b", "#3d3050", 0.8),
    "6": ("skeleton", "#e9ecef", "#adb5bd", 1.0),
    "7": ("mystic", "#9d4edd", "#5a189a", 1.0),
    "8": ("golem", "#8d99ae", "#4a5568", 1.35),
    "9": ("splitter", "#ef476f", "#a4133c", 1.1),
    "9mini": ("splitling", "#ff8fab", "#c9184a", 0.7),
}


def enemy(key, light, dark, scale):
    r = 30 * scale
    defs = shade("skin", light, dark)
    body = (
        f'<ellipse cx="64" cy="114" rx="{r + 6:.1f}" ry="8" fill="#000" fill-opacity="0.25"/>'
        f'<ellipse cx="64" cy="{110 - r:.1f}" rx="{r:.1f}" ry="{r * 1.05:.1f}" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="{64 + r * 0.35:.1f}" cy="{104 - r * 1.3:.1f}" r="{r * 0.55:.1f}" fill="url(#skin)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="{64 + r * 0.55:.1f}" cy="{102 - r * 1.4:.1f}" r="{r * 0.16:.1f}" fill="#fff" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="{64 + r * 0.6:.1f}" cy="{102 - r * 1.4:.1f}" r="{r * 0.07:.1f}" fill="#e63946"/>'
        f'<path d="M{64 + r * 0.2:.1f} {106 - r * 1.1:.1f} l{r * 0.45:.1f} 0" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        f'<rect x="{64 - r * 0.6:.1f}" y="{104:.1f}" width="{r * 0.35:.1f}" height="10" rx="3" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="{64 + r * 0.25:.1f}" y="{104:.1f}" width="{r * 0.35:.1f}" height="10" rx="3" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
    )
    if key == "5":
        body += (f'<path d="M40 50 Q20 30 10 56 Q28 50 40 64 Z" fill="{dark}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M88 50 Q108 30 118 56 Q100 50 88 64 Z" fill="{dark}" stroke="{INK}" stroke-width="3"/>')
    if key == "7":
        body += f'<polygon points="{star_points(64, 24, 12, 5)}" fill="#ffd60a" stroke="{INK}" stroke-width="2"/>'
    if key == "8":
        body += "".join(f'<path d="M{50 + 12 * i} {80 - 4 * i} l6 8" stroke="{INK}" stroke-width="3"/>' for i in range(3))
    write(f"enemies/{key}enemy", svg(body, defs=defs))


def bullets():
    write("bullets/bullet", svg(f'<ellipse cx="32" cy="16" rx="22" ry="8" fill="#ffd166" stroke="{INK}" stroke-width="3"/>'
                                '<ellipse cx="38" cy="13" rx="8" ry="3" fill="#fff" fill-opacity="0.6"/>', 64, 32))
    write("bullets/shell", svg(f'<circle cx="32" cy="32" r="20" fill="#495057" stroke="{INK}" stroke-width="4"/>'
                               '<circle cx="25" cy="25" r="6" fill="#fff" fill-opacity="0.3"/>', 64, 64))
    write("bullets/ice", svg(f'<polygon points="{star_points(32, 32, 26, 10, 6)}" fill="#caf0f8" stroke="{INK}" stroke-width="3"/>', 64, 64))
    write("bullets/toxic", svg(f'<circle cx="32" cy="34" r="18" fill="#8ee05a" stroke="{INK}" stroke-width="3"/>'
                               '<circle cx="26" cy="28" r="5" fill="#fff" fill-opacity="0.5"/>', 64, 64))
    write("bullets/laser", svg('<rect x="0" y="10" width="128" height="12" rx="6" fill="#ff6b6b"/>'
                               '<rect x="0" y="14" width="128" height="4" rx="2" fill="#fff"/>', 128, 32))
    write("bullets/beam", svg('<polyline points="0,16 20,6 40,24 60,8 80,26 100,6 128,16" fill="none" stroke="#66e0e0" stroke-width="6"/>'
                              '<polyline points="0,16 20,6 40,24 60,8 80,26 100,6 128,16" fill="none" stroke="#fff" stroke-width="2"/>', 128, 32))
    write("bullets/rocket", svg(f'<path d="M4 16 L40 6 L60 16 L40 26 Z" fill="#ff9f43" stroke="{INK}" stroke-width="3"/>'
                                '<polygon points="4,16 0,8 0,24" fill="#ffd166"/>', 64, 32))


def effects():
    write("effects/spark", svg('<circle cx="16" cy="16" r="16" fill="url(#g)"/>', 32, 32, glow("g", "#ffffff", "#ffffff")))
    write("effects/smoke", svg('<circle cx="32" cy="32" r="30" fill="url(#g)"/>', 64, 64, glow("g", "#cfd4da", "#868e96")))
    write("effects/explosion", svg(f'<polygon points="{star_points(64, 64, 60, 30, 9)}" fill="#ff922b" stroke="#e8590c" stroke-width="4"/>'
                                   f'<polygon points="{star_points(64, 64, 38, 20, 9)}" fill="#ffe066"/>'))
    write("effects/aura", svg('<circle cx="64" cy="64" r="62" fill="url(#g)"/>'
                              '<circle cx="64" cy="64" r="60" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="3" stroke-dasharray="10 8"/>',
                              defs=glow("g", "#ffffff", "#ffffff")))
    write("effects/lightning", svg('<polygon points="80,0 36,70 62,70 44,128 96,48 68,48 88,0" fill="#fff3bf" stroke="#fab005" stroke-width="5"/>'))
    # The lightning strike's flash over the whole field: bright in the middle, a veil at the edges.
    write("effects/flash", svg('<rect width="160" height="90" fill="url(#g)"/>', 160, 90,
                               '<radialGradient id="g" cx="0.5" cy="0.5" r="0.7">'
                               '<stop offset="0" stop-color="#fffbe6" stop-opacity="0.7"/>'
                               '<stop offset="1" stop-color="#fff3bf" stop-opacity="0.2"/></radialGradient>'))
    write("effects/range", svg('<circle cx="64" cy="64" r="61" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3"/>'))


def world():
    write("world/path", svg('<rect width="128" height="128" fill="#c9a66b"/>'
                            '<rect y="0" width="128" height="10" fill="#a9844a"/><rect y="118" width="128" height="10" fill="#a9844a"/>'
                            + "".join(f'<circle cx="{(i * 37) % 120 + 4}" cy="{(i * 53) % 96 + 16}" r="{2 + i % 3}" fill="#b08d57"/>' for i in range(12))))
    write("world/grass", svg('<rect width="128" height="128" fill="#6ab04c"/>'
                             + "".join(f'<path d="M{(i * 29) % 124} {(i * 41) % 120 + 8} l3 -8 l3 8" stroke="#4e8a35" stroke-width="2" fill="none"/>' for i in range(16))))
    write("world/slot", svg(f'<ellipse cx="64" cy="70" rx="54" ry="40" fill="#000" fill-opacity="0.2"/>'
                            f'<ellipse cx="64" cy="64" rx="52" ry="38" fill="#8d7b68" stroke="{INK}" stroke-width="4"/>'
                            '<ellipse cx="64" cy="64" rx="38" ry="26" fill="#a4907c" stroke="#6b5b4b" stroke-width="3" stroke-dasharray="8 6"/>'
                            '<path d="M56 64 h16 M64 56 v16" stroke="#fff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>'))
    write("world/slot_green", svg('<ellipse cx="64" cy="64" rx="56" ry="42" fill="#51cf66" fill-opacity="0.45" stroke="#2b8a3e" stroke-width="5"/>'))
    write("world/slot_red", svg('<ellipse cx="64" cy="64" rx="56" ry="42" fill="#ff6b6b" fill-opacity="0.45" stroke="#c92a2a" stroke-width="5"/>'))
    write("world/gate", svg(f'<rect x="8" y="20" width="112" height="100" rx="8" fill="#6c757d" stroke="{INK}" stroke-width="5"/>'
                            + "".join(f'<rect x="{18 + 20 * i}" y="30" width="10" height="84" fill="#343a40"/>' for i in range(5))
                            + f'<rect x="0" y="8" width="128" height="20" rx="4" fill="#495057" stroke="{INK}" stroke-width="4"/>'))
    write("world/health_bar", svg('<rect width="64" height="8" rx="3" fill="#40c057"/>', 64, 8))
    write("world/health_back", svg(f'<rect width="64" height="8" rx="3" fill="#212529" stroke="{INK}" stroke-width="1"/>', 64, 8))
    write("world/tree", svg('<ellipse cx="64" cy="116" rx="36" ry="8" fill="#000" fill-opacity="0.25"/>'
                            f'<rect x="56" y="80" width="16" height="36" fill="#8b5a2b" stroke="{INK}" stroke-width="3"/>'
                            f'<circle cx="64" cy="56" r="40" fill="#2f9e44" stroke="{INK}" stroke-width="4"/>'
                            '<circle cx="50" cy="42" r="12" fill="#fff" fill-opacity="0.18"/>'))


def ui():
    for name, top, bottom in [("button_green", "#69db7c", "#2b8a3e"), ("button_blue", "#74c0fc", "#1c7ed6"),
                              ("button_red", "#ff8787", "#c92a2a"), ("button_orange", "#ffc078", "#e8590c"),
                              ("button_grey", "#ced4da", "#868e96")]:
        write(f"ui/{name}", svg(f'<rect x="4" y="8" width="248" height="84" rx="26" fill="#000" fill-opacity="0.25"/>'
                                f'<rect x="4" y="2" width="248" height="84" rx="26" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
                                '<rect x="22" y="10" width="212" height="22" rx="11" fill="#fff" fill-opacity="0.3"/>',
                                256, 96, shade("b", top, bottom)))
    write("ui/button_round", svg(f'<circle cx="64" cy="68" r="56" fill="#000" fill-opacity="0.25"/>'
                                 f'<circle cx="64" cy="62" r="56" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
                                 '<ellipse cx="64" cy="32" rx="36" ry="14" fill="#fff" fill-opacity="0.3"/>',
                                 defs=shade("b", "#ffd43b", "#f08c00")))
    write("ui/panel", svg(f'<rect x="6" y="6" width="500" height="372" rx="32" fill="url(#p)" stroke="{INK}" stroke-width="8"/>'
                          '<rect x="26" y="26" width="460" height="332" rx="22" fill="#fff8e7" stroke="#c9a66b" stroke-width="4"/>',
                          512, 384, shade("p", "#d4a373", "#8b5e34")))
    write("ui/panel_dark", svg('<rect x="4" y="4" width="504" height="376" rx="28" fill="#1d2230" fill-opacity="0.88" stroke="#495057" stroke-width="6"/>', 512, 384))
    write("ui/title_ribbon", svg(f'<path d="M10 30 L60 30 L60 90 L10 90 L30 60 Z" fill="#a61e4d" stroke="{INK}" stroke-width="5"/>'
                                 f'<path d="M502 30 L452 30 L452 90 L502 90 L482 60 Z" fill="#a61e4d" stroke="{INK}" stroke-width="5"/>'
                                 f'<rect x="40" y="14" width="432" height="64" rx="10" fill="url(#r)" stroke="{INK}" stroke-width="5"/>',
                                 512, 100, shade("r", "#f06595", "#c2255c")))
    write("ui/card", svg(f'<rect x="4" y="8" width="248" height="308" rx="22" fill="#000" fill-opacity="0.25"/>'
                         f'<rect x="4" y="4" width="248" height="304" rx="22" fill="url(#c)" stroke="{INK}" stroke-width="6"/>'
                         '<rect x="16" y="16" width="224" height="280" rx="14" fill="none" stroke="#c9a66b" stroke-width="3"/>',
                         256, 320, shade("c", "#fff8e7", "#f1dfb8")))
    write("ui/badge", svg(f'<circle cx="64" cy="64" r="54" fill="url(#r)" stroke="{INK}" stroke-width="8"/>'
                          '<ellipse cx="64" cy="36" rx="30" ry="12" fill="#fff" fill-opacity="0.35"/>',
                          defs=shade("r", "#ff6b6b", "#c92a2a")))
    write("ui/bar_back", svg(f'<rect x="2" y="2" width="252" height="28" rx="14" fill="#343a40" stroke="{INK}" stroke-width="4"/>', 256, 32))
    write("ui/bar_fill", svg('<rect x="2" y="2" width="252" height="28" rx="14" fill="url(#f)"/>', 256, 32, shade("f", "#8ce99a", "#2f9e44")))
    write("ui/lock", svg(f'<path d="M40 60 V44 a24 24 0 0 1 48 0 V60" fill="none" stroke="{INK}" stroke-width="10"/>'
                         f'<rect x="28" y="58" width="72" height="56" rx="10" fill="#adb5bd" stroke="{INK}" stroke-width="5"/>'
                         f'<circle cx="64" cy="84" r="8" fill="{INK}"/>'))


def icons():
    write("icons/coin", svg(f'<circle cx="64" cy="64" r="54" fill="url(#c)" stroke="{INK}" stroke-width="6"/>'
                            '<circle cx="64" cy="64" r="38" fill="none" stroke="#c9921a" stroke-width="5"/>'
                            '<path d="M64 40 v48 M52 50 h18 a8 8 0 0 1 0 14 h-12 a8 8 0 0 0 0 14 h18" '
                            'stroke="#8a5a00" stroke-width="7" fill="none" stroke-linecap="round"/>',
                            defs=shade("c", "#ffe066", "#f59f00")))
    write("icons/gem", svg(f'<polygon points="64,116 10,48 34,16 94,16 118,48" fill="url(#g)" stroke="{INK}" stroke-width="6"/>'
                           '<polygon points="10,48 118,48 64,116" fill="#1098ad" fill-opacity="0.5"/>'
                           '<polygon points="34,16 50,48 64,16 78,48 94,16" fill="#fff" fill-opacity="0.35"/>',
                           defs=shade("g", "#99e9f2", "#0c8599")))
    write("icons/star", svg(f'<polygon points="{star_points(64, 68, 58, 26)}" fill="url(#s)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                            '<ellipse cx="52" cy="44" rx="10" ry="6" fill="#fff" fill-opacity="0.5"/>',
                            defs=shade("s", "#ffe066", "#f08c00")))
    write("icons/star_empty", svg(f'<polygon points="{star_points(64, 68, 58, 26)}" fill="#495057" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'))
    write("icons/heart", svg(f'<path d="M64 114 C20 80 8 56 14 38 C22 14 54 12 64 36 C74 12 106 14 114 38 C120 56 108 80 64 114 Z" '
                             f'fill="url(#h)" stroke="{INK}" stroke-width="6"/>'
                             '<ellipse cx="40" cy="38" rx="12" ry="8" fill="#fff" fill-opacity="0.45"/>',
                             defs=shade("h", "#ff8787", "#e03131")))
    for name, path in [("pause", '<rect x="40" y="32" width="16" height="64" rx="4" fill="#fff"/><rect x="72" y="32" width="16" height="64" rx="4" fill="#fff"/>'),
                       ("play", '<polygon points="46,30 98,64 46,98" fill="#fff"/>'),
                       ("speed", '<polygon points="28,32 64,64 28,96" fill="#fff"/><polygon points="64,32 100,64 64,96" fill="#fff"/>'),
                       ("close", '<path d="M40 40 L88 88 M88 40 L40 88" stroke="#fff" stroke-width="16" stroke-linecap="round"/>'),
                       ("settings", f'<circle cx="64" cy="64" r="30" fill="none" stroke="#fff" stroke-width="14"/>'
                                    + "".join(f'<rect x="58" y="18" width="12" height="18" fill="#fff" transform="rotate({45 * i} 64 64)"/>' for i in range(8))),
                       ("music", '<path d="M52 90 V36 L96 28 V80" stroke="#fff" stroke-width="10" fill="none"/><circle cx="42" cy="92" r="12" fill="#fff"/><circle cx="86" cy="82" r="12" fill="#fff"/>'),
                       ("sound", '<polygon points="28,50 48,50 72,28 72,100 48,78 28,78" fill="#fff"/><path d="M84 44 Q100 64 84 84" stroke="#fff" stroke-width="8" fill="none"/>'),
                       ("vibrate", '<rect x="44" y="24" width="40" height="80" rx="8" fill="#fff"/><path d="M28 44 l-8 10 l8 10 l-8 10 M100 44 l8 10 l-8 10 l8 10" stroke="#fff" stroke-width="6" fill="none"/>'),
                       ("grid", "".join(f'<rect x="{28 + 26 * (i % 3)}" y="{28 + 26 * (i // 3)}" width="20" height="20" rx="3" fill="#fff"/>' for i in range(9))),
                       ("back", '<path d="M76 30 L42 64 L76 98" stroke="#fff" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
                       ("upgrade", '<polygon points="64,22 104,70 80,70 80,104 48,104 48,70 24,70" fill="#fff"/>'),
                       ("sell", '<circle cx="64" cy="64" r="40" fill="none" stroke="#fff" stroke-width="10"/><path d="M64 40 v48" stroke="#fff" stroke-width="10"/>'),
                       ("trophy", '<path d="M40 24 h48 v24 a24 24 0 0 1 -48 0 Z" fill="#fff"/><rect x="58" y="70" width="12" height="20" fill="#fff"/><rect x="42" y="90" width="44" height="12" rx="4" fill="#fff"/>'),
                       ("skull", '<circle cx="64" cy="56" r="34" fill="#fff"/><rect x="46" y="80" width="36" height="22" rx="6" fill="#fff"/><circle cx="52" cy="56" r="9" fill="#1d2230"/><circle cx="76" cy="56" r="9" fill="#1d2230"/>'),
                       ("lightning", '<polygon points="76,14 36,70 60,70 48,116 94,52 70,52 84,14" fill="#fff"/>')]:
        write(f"icons/{name}", svg(path))


def hill(x, y, w, h, color):
    return f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{h}" fill="{color}"/>'


def tree_at(x, y, r, leaf="#2f9e44"):
    return (f'<ellipse cx="{x}" cy="{y + r * 1.4:.0f}" rx="{r * 0.9:.0f}" ry="{r * 0.25:.0f}" fill="#000" fill-opacity="0.2"/>'
            f'<rect x="{x - r * 0.18:.0f}" y="{y + r * 0.5:.0f}" width="{r * 0.36:.0f}" height="{r * 0.9:.0f}" fill="#8b5a2b" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{leaf}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.3:.0f}" fill="#fff" fill-opacity="0.18"/>')


def pine_at(x, y, h, leaf="#2b8a3e"):
    return (f'<rect x="{x - 5}" y="{y + h * 0.35:.0f}" width="10" height="{h * 0.3:.0f}" fill="#6b4423" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{x},{y - h * 0.6:.0f} {x - h * 0.35:.0f},{y + h * 0.38:.0f} {x + h * 0.35:.0f},{y + h * 0.38:.0f}" fill="{leaf}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def rock_at(x, y, r, color="#adb5bd"):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.65:.0f}" fill="{color}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{x - r * 0.3:.0f}" cy="{y - r * 0.25:.0f}" rx="{r * 0.3:.0f}" ry="{r * 0.15:.0f}" fill="#fff" fill-opacity="0.35"/>')


def house_at(x, y):
    return (f'<rect x="{x - 34}" y="{y - 20}" width="68" height="50" fill="#e9c46a" stroke="{INK}" stroke-width="4"/>'
            f'<polygon points="{x - 44},{y - 18} {x},{y - 56} {x + 44},{y - 18}" fill="#c0392b" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{x - 10}" y="{y + 4}" width="20" height="26" fill="#6b4423" stroke="{INK}" stroke-width="3"/>')


def fort_at(x, y):
    # The horde's fort at the end of the road: two dark towers and a barred gate.
    out = ""
    for tx in (x - 120, x + 60):
        out += (f'<rect x="{tx}" y="{y - 150}" width="60" height="220" fill="#495057" stroke="{INK}" stroke-width="5"/>'
                + "".join(f'<rect x="{tx + c}" y="{y - 172}" width="16" height="24" fill="#495057" stroke="{INK}" stroke-width="4"/>'
                          for c in (0, 22, 44))
                + f'<rect x="{tx + 22}" y="{y - 110}" width="16" height="26" rx="8" fill="#ff6b6b"/>')
    out += (f'<rect x="{x - 64}" y="{y - 80}" width="128" height="150" fill="#343a40" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M{x - 40} {y + 70} V{y - 20} a40 40 0 0 1 80 0 V{y + 70} Z" fill="#212529" stroke="{INK}" stroke-width="4"/>'
            + "".join(f'<rect x="{x - 30 + 18 * k}" y="{y - 40}" width="6" height="110" fill="#868e96"/>' for k in range(4)))
    return out


def flowers(x0, x1, seed, count, colors=("#fff3bf", "#ffc9c9", "#e5dbff"), y0=40, y1=680):
    out = ""
    for i in range(count):
        x = x0 + (i * 97 + seed * 31) % max(1, x1 - x0)
        y = y0 + (i * 173 + seed * 57) % (y1 - y0)
        out += f'<circle cx="{x}" cy="{y}" r="4" fill="{colors[i % len(colors)]}"/>'
    return out


# Level scenery: per theme a ground made for the whole 24 x 13.5 field (patches and small marks,
# drawn at 1920 x 1080), a road tile that is stretched along each stretch of road (so its marks
# run lengthwise), and three decorations that the level scatters away from the roads and slots.
THEMES = {
    # ground, light patch, dark patch, mark, road, road edge, road mark
    "fields": ("#6ab04c", "#7cc35a", "#5a9a40", "#4e8a35", "#c9a66b", "#a9844a", "#b08d57"),
    "desert": ("#e3c07a", "#edd196", "#d4a95c", "#c0934a", "#b98b52", "#8f6535", "#a57843"),
    "snow": ("#e8f1f8", "#f7fbff", "#d2e2ef", "#b9cde0", "#b8c8d8", "#8fa3b8", "#a5b7ca"),
    "night": ("#2f4a3f", "#3a5a4c", "#253d33", "#1f332a", "#5d6470", "#3b4049", "#4b515c"),
}


def scatter(seed, count, w=1920, h=1080):
    # The same marks on every run: a small linear congruential walk from the seed.
    v = seed
    for _ in range(count):
        v = (v * 1103515245 + 12345) % 2147483648
        x = v % w
        v = (v * 1103515245 + 12345) % 2147483648
        yield x, v % h, v


def ground(theme):
    base, light, dark, mark = THEMES[theme][:4]
    body = f'<rect width="1920" height="1080" fill="{base}"/>'
    for x, y, v in scatter(7, 14):
        body += hill(x, y, 120 + v % 160, 60 + v % 70, light if v % 2 else dark)
    if theme == "fields":
        for x, y, v in scatter(11, 160):
            body += f'<path d="M{x} {y} l6 -16 l6 16" stroke="{mark}" stroke-width="4" fill="none"/>'
        body += flowers(0, 1920, 3, 90, y0=20, y1=1060)
    elif theme == "desert":
        for x, y, v in scatter(13, 26):
            body += f'<path d="M{x - 90} {y} q90 -{30 + v % 30} 180 0" stroke="{dark}" stroke-width="8" fill="none" stroke-linecap="round"/>'
        for x, y, v in scatter(17, 70):
            body += f'<circle cx="{x}" cy="{y}" r="{4 + v % 5}" fill="{mark}"/>'
    elif theme == "snow":
        for x, y, v in scatter(19, 24):
            body += f'<path d="M{x - 110} {y} q110 -{24 + v % 24} 220 0" stroke="{dark}" stroke-width="10" fill="none" stroke-linecap="round"/>'
        for x, y, v in scatter(23, 90):
            body += f'<path d="M{x - 6} {y} h12 M{x} {y - 6} v12" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'
    else:
        for x, y, v in scatter(29, 120):
            body += f'<path d="M{x} {y} l5 -14 l5 14" stroke="{mark}" stroke-width="4" fill="none"/>'
        for x, y, v in scatter(31, 8):
            body += f'<ellipse cx="{x}" cy="{y}" rx="{260 + v % 200}" ry="{50 + v % 40}" fill="#c8d6e5" fill-opacity="0.07"/>'
    write(f"world/{theme}/ground", svg(body, 1920, 1080))


def road(theme):
    fill, edge, mark = THEMES[theme][4:]
    body = (f'<rect width="128" height="128" fill="{fill}"/>'
            f'<rect width="128" height="12" fill="{edge}"/><rect y="116" width="128" height="12" fill="{edge}"/>')
    if theme == "snow":
        body += f'<path d="M0 44 H128 M0 84 H128" stroke="{mark}" stroke-width="6" stroke-dasharray="18 10"/>'
    elif theme == "night":
        body += "".join(f'<rect x="{(i * 41) % 112}" y="{22 + (i * 29) % 80}" width="22" height="14" rx="4" fill="{mark}"/>' for i in range(10))
    else:
        body += "".join(f'<circle cx="{(i * 37) % 120 + 4}" cy="{(i * 53) % 92 + 18}" r="{2 + i % 3}" fill="{mark}"/>' for i in range(12))
    write(f"world/{theme}/path", svg(body))


SHADOW = '<ellipse cx="64" cy="116" rx="38" ry="9" fill="#000" fill-opacity="0.25"/>'


def decorations():
    d = {
        "fields": [
            tree_at(64, 56, 36),
            SHADOW + f'<circle cx="44" cy="90" r="24" fill="#40a02b" stroke="{INK}" stroke-width="4"/>'
                     f'<circle cx="82" cy="86" r="28" fill="#37902a" stroke="{INK}" stroke-width="4"/>'
                     '<circle cx="50" cy="82" r="4" fill="#ffc9c9"/><circle cx="86" cy="76" r="4" fill="#fff3bf"/>',
            SHADOW + f'<path d="M24 112 Q64 18 104 112 Z" fill="#f2c14e" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                     '<path d="M40 88 Q64 70 88 88 M34 102 Q64 84 94 102" stroke="#c9921a" stroke-width="4" fill="none"/>',
        ],
        "desert": [
            SHADOW + f'<rect x="52" y="22" width="24" height="92" rx="12" fill="#5c940d" stroke="{INK}" stroke-width="4"/>'
                     f'<path d="M52 70 H36 V44" stroke="{INK}" stroke-width="18" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                     '<path d="M52 70 H36 V44" stroke="#5c940d" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                     f'<path d="M76 60 H92 V38" stroke="{INK}" stroke-width="18" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                     '<path d="M76 60 H92 V38" stroke="#5c940d" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
            SHADOW + rock_at(54, 92, 34, "#c08552") + rock_at(90, 102, 20, "#a9713f"),
            SHADOW + f'<ellipse cx="64" cy="100" rx="34" ry="14" fill="#f1f3f5" stroke="{INK}" stroke-width="4"/>'
                     f'<circle cx="52" cy="84" r="20" fill="#f1f3f5" stroke="{INK}" stroke-width="4"/>'
                     '<circle cx="45" cy="82" r="5" fill="#343a40"/><circle cx="59" cy="82" r="5" fill="#343a40"/>',
        ],
        "snow": [
            SHADOW + pine_at(64, 64, 96, "#2b6e4f") + '<path d="M64 10 L48 44 Q64 36 80 44 Z" fill="#fff"/>',
            SHADOW + rock_at(60, 92, 36, "#ced4da") + '<path d="M30 84 Q60 58 92 84 Q60 74 30 84 Z" fill="#fff"/>',
            SHADOW + f'<polygon points="64,14 84,70 64,116 44,70" fill="#a5d8ff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                     f'<polygon points="92,52 104,86 92,114 80,86" fill="#74c0fc" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                     '<path d="M58 30 L52 66" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
        ],
        "night": [
            SHADOW + f'<path d="M36 114 V54 a28 28 0 0 1 56 0 V114 Z" fill="#868e96" stroke="{INK}" stroke-width="4"/>'
                     '<path d="M64 60 V92 M52 72 H76" stroke="#495057" stroke-width="7" stroke-linecap="round"/>',
            SHADOW + f'<path d="M60 116 V64 L40 40 M60 76 L84 52 L98 56 M84 52 L86 30 M60 64 L62 22" stroke="{INK}" stroke-width="12" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                     '<path d="M60 116 V64 L40 40 M60 76 L84 52 L98 56 M84 52 L86 30 M60 64 L62 22" stroke="#5a4632" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
            f'<circle cx="64" cy="44" r="40" fill="url(#l)"/>' + SHADOW
            + f'<rect x="60" y="56" width="8" height="58" fill="#343a40" stroke="{INK}" stroke-width="2"/>'
              f'<rect x="48" y="26" width="32" height="34" rx="6" fill="#ffe066" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M44 26 H84 L64 12 Z" fill="#343a40" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        ],
    }
    for theme, bodies in d.items():
        for i, body in enumerate(bodies):
            defs = glow("l", "#fff3bf", "#ffe066") if "url(#l)" in body else ""
            write(f"world/{theme}/deco{i + 1}", svg(body, defs=defs))


def scenery():
    for theme in THEMES:
        ground(theme)
        road(theme)
    decorations()


def menus():
    # The title's backdrop: sky, hills and the meadow road the towers hold.
    sky = shade("sky", "#74c0fc", "#d0ebff") + shade("field", "#8ce99a", "#5c940d")
    body = ('<rect width="1280" height="720" fill="url(#sky)"/>'
            '<circle cx="1080" cy="120" r="70" fill="#ffe066"/><circle cx="1080" cy="120" r="96" fill="#ffe066" fill-opacity="0.25"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{w * 0.35:.0f}" fill="#fff" fill-opacity="0.85"/>'
                      for x, y, w in [(200, 110, 90), (270, 90, 70), (640, 70, 80), (700, 95, 60), (880, 150, 70)])
            + hill(260, 470, 520, 170, "#69db7c") + hill(1040, 480, 560, 190, "#51cf66")
            + '<rect y="430" width="1280" height="290" fill="url(#field)"/>'
            '<path d="M-20 700 C300 620 380 520 640 520 C900 520 980 470 1300 450 L1300 500 C1000 520 940 580 640 590 C380 600 320 690 120 740 Z" '
            'fill="#d8b27a" stroke="#a9844a" stroke-width="6"/>'
            + "".join(tree_at(x, y, r) for x, y, r in [(90, 440, 46), (170, 470, 36), (1190, 430, 50), (1110, 470, 34), (470, 440, 30)])
            + flowers(0, 1280, 3, 50, y0=450, y1=715))
    write("menu/title_bg", svg(body, 1280, 720, sky))

    # The level map: meadow, forest and dunes along the twenty levels (x 100 to 2000, in a band
    # from y 150 to 520), then the snowfield where the road ends at the horde's fort. Scenery
    # keeps to the strips above and below the band.
    w, h = 3840, 720
    biomes = [(-60, 780, "#8ce99a", "#51cf66"), (720, 1380, "#69db7c", "#2f9e44"), (1320, 2120, "#ffe8a3", "#e9c46a"),
              (2060, 3840, "#f1f3f5", "#ced4da")]
    ground = "".join(shade(f"land{i}", top, bottom) for i, (_, _, top, bottom) in enumerate(biomes))
    # Each region overlaps the one before it with a wavy left edge.
    land = "".join(f'<path d="M{x0} 0 H{x1} V{h} H{x0} ' + "".join(f'Q{x0 + (40 if k % 2 else -40)} {h - 90 * k - 45} {x0} {h - 90 * (k + 1)} ' for k in range(8))
                   + f'Z" fill="url(#land{i})"/>' for i, (x0, x1, _, _) in enumerate(biomes))
    body = (land
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.5:.0f}" fill="#fff" fill-opacity="0.12"/>'
                      for x, y, r in [(260, 620, 160), (1000, 640, 200), (1700, 620, 180), (2700, 200, 220), (3400, 560, 200)])
            + '<path d="M420 -10 C370 160 520 300 440 420 C370 540 480 640 450 730 L530 730 C560 640 450 540 520 420 C600 300 450 160 500 -10 Z" '
            'fill="#4dabf7" stroke="#1c7ed6" stroke-width="6"/>'
            + flowers(0, 760, 1, 60) + flowers(780, 1360, 2, 30, ("#d3f9d8", "#b2f2bb"))
            + "".join(tree_at(x, y, r) for x, y, r in [(60, 630, 44), (390, 600, 30), (640, 630, 40), (700, 80, 34)])
            + "".join(pine_at(x, y, hh) for x, y, hh in [(820, 640, 110), (960, 90, 100), (1090, 660, 100), (1230, 80, 110),
                                                        (1310, 640, 120)])
            + house_at(180, 610) + house_at(300, 640)
            + "".join(rock_at(x, y, r, "#d4a373") for x, y, r in [(1480, 90, 34), (1600, 640, 44), (1850, 80, 30), (1990, 650, 40)])
            + "".join(f'<path d="M{x} {y} q20 -40 40 0 q20 -30 40 0" fill="#40c057" stroke="{INK}" stroke-width="3"/>'
                      for x, y in [(1400, 660), (1720, 100), (1900, 600)])
            + fort_at(2400, 230)
            + "".join(pine_at(x, y, hh, "#e7f5ff") for x, y, hh in [(2200, 110, 100), (2620, 640, 120), (2900, 120, 110), (3150, 620, 110),
                                                                   (3380, 200, 120), (3560, 640, 100), (3700, 150, 110)])
            + '<ellipse cx="3050" cy="380" rx="220" ry="90" fill="#a5d8ff" stroke="#74c0fc" stroke-width="6"/>'
            + "".join(rock_at(x, y, r) for x, y, r in [(2750, 560, 40), (3280, 420, 30), (3620, 380, 36)]))
    write("menu/map", svg(body, w, h, ground))
    # A stretch of the road between two levels, drawn stretched and turned from one to the next.
    write("menu/road", svg('<rect y="4" width="128" height="24" fill="#d8b27a"/>'
                           '<rect width="128" height="5" fill="#a9844a"/><rect y="27" width="128" height="5" fill="#a9844a"/>', 128, 32))

    write("menu/level_node", svg('<ellipse cx="64" cy="116" rx="44" ry="9" fill="#000" fill-opacity="0.25"/>'
                                 f'<circle cx="64" cy="62" r="54" fill="url(#rim)" stroke="{INK}" stroke-width="6"/>'
                                 f'<circle cx="64" cy="62" r="40" fill="url(#wood)" stroke="{INK}" stroke-width="4"/>'
                                 '<ellipse cx="50" cy="36" rx="20" ry="9" fill="#fff" fill-opacity="0.35"/>',
                                 defs=shade("rim", "#ffe066", "#e67700") + shade("wood", "#d9480f", "#862e0c")))
    write("menu/level_locked", svg('<ellipse cx="64" cy="116" rx="44" ry="9" fill="#000" fill-opacity="0.2"/>'
                                   f'<circle cx="64" cy="62" r="54" fill="#adb5bd" stroke="{INK}" stroke-width="6"/>'
                                   f'<circle cx="64" cy="62" r="40" fill="#868e96" stroke="{INK}" stroke-width="4"/>'))
    write("menu/counter", svg('<rect x="4" y="8" width="248" height="68" rx="34" fill="#000" fill-opacity="0.25"/>'
                              '<rect x="4" y="4" width="248" height="68" rx="34" fill="#1d2230" fill-opacity="0.85" stroke="#ffd43b" stroke-width="4"/>',
                              256, 80))
    for name, top, bottom in [("red", "#ff8787", "#c92a2a"), ("blue", "#74c0fc", "#1c7ed6"), ("green", "#69db7c", "#2b8a3e")]:
        write(f"menu/button_round_{name}", svg(f'<circle cx="64" cy="68" r="56" fill="#000" fill-opacity="0.25"/>'
                                               f'<circle cx="64" cy="62" r="56" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
                                               '<ellipse cx="64" cy="32" rx="36" ry="14" fill="#fff" fill-opacity="0.3"/>',
                                               defs=shade("b", top, bottom)))
    write("menu/card", svg('<rect x="6" y="10" width="148" height="216" rx="18" fill="#000" fill-opacity="0.25"/>'
                           f'<rect x="6" y="4" width="148" height="216" rx="18" fill="url(#c)" stroke="{INK}" stroke-width="5"/>'
                           '<rect x="18" y="16" width="124" height="124" rx="12" fill="#fff8e7" stroke="#c9a66b" stroke-width="3"/>',
                           160, 230, shade("c", "#e3b887", "#a9713f")))
    # Over a tower still to buy: the art dimmed, the name left clear, the price on a plate.
    write("menu/buy_cover", svg('<rect x="18" y="16" width="124" height="124" rx="12" fill="#1d2230" fill-opacity="0.6"/>'
                                f'<rect x="14" y="176" width="132" height="40" rx="20" fill="#1d2230" stroke="#ffd43b" stroke-width="3"/>',
                                160, 230))
    # Rings of falling opacity rather than a gradient: the glow must read on the card's pale frame.
    write("menu/glow", svg("".join(f'<circle cx="64" cy="64" r="{r}" fill="#fcc419" fill-opacity="{a}"/>'
                                   for r, a in [(64, 0.18), (54, 0.22), (44, 0.3), (34, 0.4)])))
    write("menu/check", svg(f'<circle cx="32" cy="32" r="28" fill="#40c057" stroke="{INK}" stroke-width="4"/>'
                            '<path d="M18 33 l10 10 l18 -20" stroke="#fff" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
                            64, 64))
    write("menu/slot_frame", svg('<rect x="4" y="8" width="120" height="116" rx="20" fill="#000" fill-opacity="0.25"/>'
                                 '<rect x="4" y="4" width="120" height="116" rx="20" fill="#3b2a1a" stroke="#c9a66b" stroke-width="5"/>'))
    write("menu/slot_empty", svg('<rect x="14" y="14" width="100" height="96" rx="14" fill="#fff" fill-opacity="0.06" stroke="#c9a66b" stroke-opacity="0.6" stroke-width="4"/>'
                                 '<path d="M64 44 v36 M46 62 h36" stroke="#c9a66b" stroke-width="8" stroke-linecap="round"/>'))
    write("menu/tower_frame", svg('<rect x="8" y="8" width="112" height="108" rx="16" fill="url(#t)" stroke="#ffd43b" stroke-width="5"/>',
                                  defs=shade("t", "#fff3bf", "#f59f00")))
    write("icons/ranking", svg('<rect x="24" y="62" width="26" height="40" rx="3" fill="#fff"/><rect x="51" y="36" width="26" height="66" rx="3" fill="#fff"/>'
                               '<rect x="78" y="76" width="26" height="26" rx="3" fill="#fff"/>'))
    write("icons/info", svg('<circle cx="64" cy="36" r="11" fill="#fff"/><rect x="54" y="56" width="20" height="48" rx="6" fill="#fff"/>'))
    write("icons/plus", svg('<path d="M64 30 v68 M30 64 h68" stroke="#fff" stroke-width="18" stroke-linecap="round"/>'))


def coin_at(x, y, r=16):
    return (f'<ellipse cx="{x}" cy="{y + 3}" rx="{r}" ry="{r * 0.45:.1f}" fill="#c9921a" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.45:.1f}" fill="#ffd43b" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.55:.1f}" ry="{r * 0.22:.1f}" fill="none" stroke="#e8a200" stroke-width="2"/>')


def coin_stack(x, y, n, r=16):
    return "".join(coin_at(x, y - 7 * i, r) for i in range(n))


def store():
    # The coin packs, growing with the price: a few coins, stacks, a sack, a chest.
    shadow = '<ellipse cx="64" cy="112" rx="50" ry="9" fill="#000" fill-opacity="0.22"/>'
    write("store/coins_few", svg(shadow + coin_stack(46, 98, 3) + coin_stack(80, 100, 2) + coin_at(64, 104)))
    write("store/coins_stack", svg(shadow + coin_stack(34, 100, 4) + coin_stack(64, 96, 7) + coin_stack(94, 100, 5)
                                   + coin_at(48, 108) + coin_at(80, 108)))
    write("store/coins_bag", svg(shadow + f'<path d="M40 50 C18 70 18 112 64 112 C110 112 110 70 88 50 Z" fill="url(#s)" stroke="{INK}" stroke-width="5"/>'
                                 f'<path d="M46 50 L38 28 L54 36 L64 24 L74 36 L90 28 L82 50 Z" fill="#c08552" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
                                 f'<rect x="42" y="46" width="44" height="10" rx="5" fill="#e8590c" stroke="{INK}" stroke-width="3"/>'
                                 '<circle cx="64" cy="84" r="16" fill="#ffd43b" stroke="#8a5a00" stroke-width="4"/>'
                                 '<path d="M64 74 v20 M58 79 h8 a4 4 0 0 1 0 6 h-4 a4 4 0 0 0 0 6 h8" stroke="#8a5a00" stroke-width="3" fill="none"/>'
                                 + coin_at(28, 106, 13) + coin_at(100, 108, 13),
                                 defs=shade("s", "#d4a373", "#8b5e34")))
    write("store/coins_chest", svg(shadow + f'<path d="M22 56 Q64 24 106 56 Z" fill="#ffd43b" stroke="{INK}" stroke-width="4"/>'
                                   + "".join(coin_at(x, y, 11) for x, y in [(40, 52), (58, 44), (76, 46), (92, 54), (66, 54), (50, 58), (82, 60)])
                                   + f'<rect x="18" y="60" width="92" height="50" rx="8" fill="url(#w)" stroke="{INK}" stroke-width="5"/>'
                                   f'<rect x="18" y="60" width="92" height="12" fill="#5c3a1e" stroke="{INK}" stroke-width="4"/>'
                                   f'<rect x="56" y="66" width="16" height="20" rx="3" fill="#ffd43b" stroke="{INK}" stroke-width="3"/>'
                                   f'<path d="M36 72 v38 M92 72 v38" stroke="#ffd43b" stroke-width="5"/>',
                                   defs=shade("w", "#b5651d", "#7a3e12")))
    # The reward screen: the gift box that shakes and bursts, the rays behind the reward and the
    # flash of the burst.
    write("store/gift", svg('<ellipse cx="64" cy="116" rx="46" ry="8" fill="#000" fill-opacity="0.25"/>'
                            f'<rect x="18" y="56" width="92" height="58" rx="6" fill="url(#g)" stroke="{INK}" stroke-width="5"/>'
                            f'<rect x="12" y="40" width="104" height="22" rx="6" fill="#f06595" stroke="{INK}" stroke-width="5"/>'
                            f'<rect x="54" y="40" width="20" height="74" fill="#ffd43b" stroke="{INK}" stroke-width="4"/>'
                            f'<path d="M64 40 C40 10 22 26 40 40 Z M64 40 C88 10 106 26 88 40 Z" fill="#ffd43b" stroke="{INK}" stroke-width="4"/>'
                            '<rect x="26" y="66" width="20" height="8" rx="4" fill="#fff" fill-opacity="0.35"/>',
                            defs=shade("g", "#f783ac", "#c2255c")))
    # Solid rays, a long faint set over a short bright one, so they fade outwards: the SVG
    # loader would light each ray of a gradient on its own.
    def ray(a, r, opacity):
        x1, y1 = 128 + r * math.cos(math.radians(a - 7)), 128 + r * math.sin(math.radians(a - 7))
        x2, y2 = 128 + r * math.cos(math.radians(a + 7)), 128 + r * math.sin(math.radians(a + 7))
        return (f'<path d="M128 128 L{x1:.1f} {y1:.1f} A{r} {r} 0 0 1 {x2:.1f} {y2:.1f} Z" '
                f'fill="#ffe066" fill-opacity="{opacity}"/>')
    rays = "".join(ray(a, 126, 0.18) + ray(a, 92, 0.22) + ray(a, 58, 0.3) for a in range(0, 360, 30))
    write("store/sunburst", svg(rays, 256, 256))
    write("store/burst", svg('<circle cx="64" cy="64" r="62" fill="url(#b)"/>', defs=glow("b", "#fffbe6", "#ffd43b")))
    write("store/tag", svg(f'<rect x="4" y="4" width="120" height="40" rx="20" fill="url(#t)" stroke="{INK}" stroke-width="4"/>', 128, 48,
                           shade("t", "#ff8787", "#e03131")))
    write("icons/video", svg('<rect x="18" y="34" width="68" height="60" rx="10" fill="#fff"/><polygon points="90,54 112,40 112,88 90,74" fill="#fff"/>'
                             '<polygon points="44,50 64,64 44,78" fill="#e8590c"/>'))
def payment():
    # The card form: its field marks and the back of a card, where the CVC box waits for its label.
    write("payment/mark_right", svg('<circle cx="32" cy="32" r="28" fill="#2ea043"/>'
                                    '<path d="M18 33 L28 43 L46 22" fill="none" stroke="#fff" stroke-width="7" '
                                    'stroke-linecap="round" stroke-linejoin="round"/>', 64, 64))
    write("payment/mark_wrong", svg('<circle cx="32" cy="32" r="28" fill="#d32f2f"/>'
                                    '<path d="M21 21 L43 43 M43 21 L21 43" fill="none" stroke="#fff" stroke-width="7" '
                                    'stroke-linecap="round"/>', 64, 64))
    write("payment/card_back", svg(
        '<rect x="6" y="10" width="388" height="238" rx="22" fill="#000" fill-opacity="0.25"/>'
        f'<rect x="6" y="6" width="388" height="238" rx="22" fill="url(#k)" stroke="{INK}" stroke-width="5"/>'
        '<rect x="6" y="34" width="388" height="46" fill="#1d2230"/>'
        '<rect x="34" y="108" width="236" height="44" rx="4" fill="#f8f9fa"/>'
        '<path d="M44 122 h216 M44 136 h216" stroke="#ced4da" stroke-width="4"/>'
        '<path d="M52 140 c14 -22 22 -20 26 -4 c6 -18 14 -18 18 0 c8 -14 16 -12 22 -2" fill="none" '
        'stroke="#495057" stroke-width="3" stroke-linecap="round"/>'
        '<rect x="278" y="102" width="92" height="56" rx="10" fill="#fff" stroke="#e8590c" stroke-width="6"/>'
        '<rect x="34" y="184" width="120" height="14" rx="7" fill="#fff" fill-opacity="0.35"/>'
        '<rect x="34" y="206" width="76" height="14" rx="7" fill="#fff" fill-opacity="0.35"/>',
        400, 256, shade("k", "#5c7cfa", "#364fc7")))


def main():
    for name, (light, dark, kind) in TOWERS.items():
        for level in (1, 2, 3):
            tower(name, light, dark, kind, level)
    for key, (_, light, dark, scale) in ENEMIES.items():
        enemy(key, light, dark, scale)
    bullets()
    effects()
    world()
    scenery()
    ui()
    icons()
    menus()
    store()
    payment()
    print(f"sprites written to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
