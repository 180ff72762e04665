#!/usr/bin/env python3
"""Synthesises Holdout's sound effects and its two music loops into assets/sounds/ as WAV files.

Everything is made from sine, square and noise voices with short envelopes, so the sounds are
our own and the script needs nothing beyond Python. The files are kept in the repository.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")
rng = random.Random(7)  # fixed: the same files every run


def tone(freq, seconds, shape="sine", volume=0.5, attack=0.005, release=0.05, slide=0.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + slide * t
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "saw":
            v = ((phase / math.pi) % 2.0) - 1.0
            v *= 0.5
        else:  # noise
            v = rng.uniform(-1, 1)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(v * volume * max(0.0, env))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def at(offset, track, total):
    out = silence(total)
    start = int(offset * RATE)
    for i, v in enumerate(track):
        if start + i < len(out):
            out[start + i] += v
    return out


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def effects():
    write("click", tone(1200, 0.05, "square", 0.4, release=0.03))
    write("scroll", tone(700, 0.06, "sine", 0.5, slide=3000))
    write("take_money", seq(tone(note(7), 0.06, "square", 0.35), tone(note(12), 0.12, "square", 0.35)))
    write("sell_gun", seq(tone(note(12), 0.07, "sine"), tone(note(7), 0.07, "sine"), tone(note(3), 0.14, "sine")))
    write("upgrade", seq(*[tone(note(n), 0.06, "square", 0.3) for n in (0, 4, 7, 12, 16)]))
    write("build_gun", mix(tone(90, 0.25, "sine", 0.8, slide=-150), tone(0, 0.12, "noise", 0.3)))
    write("gate_close", mix(tone(60, 0.6, "saw", 0.6, release=0.2), tone(0, 0.5, "noise", 0.15, release=0.3)))
    write("gate_open", mix(tone(60, 0.6, "saw", 0.6, release=0.2, slide=60), tone(0, 0.4, "noise", 0.12)))
    write("disable_btn", seq(tone(220, 0.08, "square", 0.35), tone(180, 0.12, "square", 0.35)))
    write("camera", mix(tone(0, 0.05, "noise", 0.6), at(0.08, tone(0, 0.07, "noise", 0.4), 0.2)))
    write("victory", seq(*[tone(note(n), d, "square", 0.3) for n, d in ((0, .12), (4, .12), (7, .12), (12, .36))]))
    write("defeat", seq(*[tone(note(n), d, "saw", 0.35) for n, d in ((0, .2), (-2, .2), (-5, .2), (-12, .6))]))
    write("before_enemy", mix(tone(note(-24), 1.2, "saw", 0.5, attack=0.3, release=0.4), tone(note(-17), 1.2, "sine", 0.3, attack=0.3)))
    write("pull_gun", tone(300, 0.15, "sine", 0.5, slide=1400))
    write("bomb_support", mix(tone(0, 0.9, "noise", 0.7, release=0.7), tone(50, 0.9, "sine", 0.8, slide=-30, release=0.6)))
    for i, base in enumerate((180, 140, 240, 110)):
        write(f"enemy_die_{i + 1}", mix(tone(base, 0.3, "saw", 0.5, slide=-200), tone(0, 0.2, "noise", 0.2)))
    write("shot_machine", mix(tone(0, 0.06, "noise", 0.6, release=0.05), tone(160, 0.06, "square", 0.3)))
    write("shot_laser", tone(1800, 0.18, "sine", 0.5, slide=-6000))
    write("shot_canon", mix(tone(0, 0.3, "noise", 0.7, release=0.25), tone(70, 0.3, "sine", 0.8, slide=-60)))
    write("shot_tesla", mix(tone(0, 0.2, "noise", 0.4), tone(900, 0.2, "square", 0.2, slide=-2000)))
    write("goal", seq(tone(note(-5), 0.1, "square", 0.4), tone(note(-9), 0.2, "square", 0.4)))


def music(name, chords, bass_shape, lead_shape, bpm):
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bar * len(chords)
    tracks = []
    for b, chord in enumerate(chords):
        root = chord[0]
        for k in range(4):
            start = b * bar + k * beat
            tracks.append(at(start, tone(note(root - 24), beat * 0.9, bass_shape, 0.35, release=0.05), total))
            tracks.append(at(start + beat / 2, tone(0, 0.03, "noise", 0.12, release=0.02), total))
        for k, n in enumerate(chord * 2):
            start = b * bar + k * (bar / (2 * len(chord)))
            tracks.append(at(start, tone(note(n), bar / (2 * len(chord)) * 0.8, lead_shape, 0.16, release=0.04), total))
    write(name, mix(*tracks))


def main():
    effects()
    # The menu: calm, major. The level: minor and driving. Both loop seamlessly (whole bars).
    music("music_map", [(0, 4, 7), (5, 9, 12), (7, 11, 14), (5, 9, 12)], "sine", "sine", 96)
    music("music_level", [(0, 3, 7), (-4, 0, 3), (-2, 2, 5), (-5, -2, 2)], "square", "saw", 128)


if __name__ == "__main__":
    main()
