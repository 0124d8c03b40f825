#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/sounds/*.ogg.

Everything is made from sines, a little filtered noise and envelopes, in plain Python, written
as 16-bit WAV and encoded to Ogg Vorbis with sox. Each effect starts with a short attack and
ends with a fade to silence, so nothing clicks; every effect is normalised to the same peak.
The music loops are rendered into a circular buffer whose length is a whole number of bars:
note tails that run past the end continue at the start, so the loop joins without a seam.

Usage: make_sounds.py [assets-folder]      (needs sox with Ogg Vorbis support)
"""
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
PEAK_EFFECT = 0.63   # -4 dBFS, so that the encoded files stay below -3 dBFS
PEAK_MUSIC = 0.70    # about -3 dBFS; the game plays music at half volume on top
TAU = 2 * math.pi
PAD_START = int(0.004 * RATE)
PAD_END = int(0.015 * RATE)


def note(name):
    """Frequency of a note name such as "C5" or "F#4" (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


class Buffer:
    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.s = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples):
        i0 = int(round(start * RATE))
        s, n = self.s, self.n
        for k, v in enumerate(samples):
            i = i0 + k
            if self.loop:
                s[i % n] += v
            elif i < n:
                s[i] += v


def tone(freq, dur, partials, attack=0.004, decay=0.3, amp=1.0, release=0.02, vibrato=0.0,
         glide=1.0):
    """A sum of partials (ratio, amplitude, decay factor) under an attack/exponential decay
    envelope with a final fade; glide multiplies the frequency linearly over the note."""
    n = int(dur * RATE)
    out = [0.0] * n
    rel_n = max(1, int(release * RATE))
    for ratio, pamp, dfac in partials:
        phase = 0.0
        d = decay * dfac
        for i in range(n):
            t = i / RATE
            f = freq * ratio * (1 + (glide - 1) * t / dur)
            if vibrato:
                f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
            phase += TAU * f / RATE
            env = min(1.0, t / attack) * math.exp(-t / d)
            out[i] += pamp * env * math.sin(phase)
    for i in range(n):
        tail = n - i
        if tail < rel_n:
            out[i] *= tail / rel_n
        out[i] *= amp
    return out


def noise(dur, seed, cutoff_from, cutoff_to, attack, amp=1.0):
    """Low-passed noise whose cut-off sweeps from one frequency to another, with a rise and a
    fade over the whole length (a whoosh)."""
    rng = random.Random(seed)
    n = int(dur * RATE)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        t = i / n
        fc = cutoff_from + (cutoff_to - cutoff_from) * t
        a = 1 - math.exp(-TAU * fc / RATE)
        y += a * (rng.uniform(-1, 1) - y)
        env = min(1.0, (i / RATE) / attack) * math.sin(math.pi * t) ** 1.5
        out[i] = amp * env * y
    return out


BELL = [(1, 1.0, 1.0), (2.0, 0.35, 0.6), (3.0, 0.12, 0.4), (5.4, 0.05, 0.25)]
MARIMBA = [(1, 1.0, 1.0), (4.0, 0.18, 0.3), (9.2, 0.04, 0.15)]
SOFT = [(1, 1.0, 1.0), (2, 0.2, 0.7)]
CLICK = [(1, 1.0, 1.0), (2.3, 0.4, 0.5)]


def finish(samples, peak):
    """Removes DC, fades the very first and last milliseconds, normalises to the peak and pads
    the sound with a few milliseconds of silence."""
    if not samples:
        return samples
    mean = sum(samples) / len(samples)
    s = [v - mean for v in samples]
    edge = min(len(s) // 4, int(0.003 * RATE))
    for i in range(edge):
        s[i] *= i / edge
        s[-1 - i] *= i / edge
    top = max(abs(v) for v in s) or 1.0
    # a little silence around the sound keeps the codec's ringing off the first and last samples
    return [0.0] * PAD_START + [v * peak / top for v in s] + [0.0] * PAD_END


def write_wav(path, samples):
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


# ---------------------------------------------------------------------------------------------
# Effects

def fx_click():
    b = Buffer(0.08)
    b.add(0, tone(1400, 0.06, CLICK, attack=0.001, decay=0.012, glide=0.7))
    b.add(0, noise(0.02, 1, 6000, 2000, 0.001, 0.15))
    return b.s


def fx_click_up():
    b = Buffer(0.08)
    b.add(0, tone(1900, 0.05, CLICK, attack=0.001, decay=0.01, glide=0.85))
    return b.s


PICK_NOTES = ["C5", "D5", "E5", "G5", "A5", "C6", "D6"]   # a rising pentatonic series


def fx_pick(i):
    b = Buffer(0.32)
    b.add(0, tone(note(PICK_NOTES[i]), 0.3, MARIMBA, attack=0.002, decay=0.09))
    return b.s


def fx_correct():
    b = Buffer(0.9)
    for k, n in enumerate(["C5", "E5", "G5", "C6"]):
        b.add(k * 0.07, tone(note(n), 0.9 - k * 0.07, BELL, decay=0.25, amp=0.8 + 0.1 * k))
    return b.s


def fx_extra():
    b = Buffer(0.7)
    b.add(0, tone(note("G5"), 0.6, BELL, decay=0.18))
    b.add(0.09, tone(note("D6"), 0.6, BELL, decay=0.2))
    b.add(0.09, tone(note("G6"), 0.5, BELL, decay=0.12, amp=0.25))
    return b.s


def fx_warning():
    b = Buffer(0.4)
    b.add(0, tone(note("A4"), 0.16, SOFT, attack=0.005, decay=0.08))
    b.add(0.15, tone(note("A4"), 0.22, SOFT, attack=0.005, decay=0.1))
    return b.s


def fx_mistake():
    b = Buffer(0.5)
    wob = [(1, 1.0, 1.0), (2, 0.3, 0.6), (3, 0.12, 0.4)]
    b.add(0, tone(note("E4"), 0.18, wob, attack=0.005, decay=0.12, glide=0.97))
    b.add(0.16, tone(note("C4"), 0.32, wob, attack=0.005, decay=0.16, glide=0.94, vibrato=0.01))
    return b.s


def fx_hint():
    b = Buffer(0.8)
    b.add(0, tone(note("C5"), 0.5, SOFT, attack=0.05, decay=0.4, glide=2.0, amp=0.5))
    for k, n in enumerate(["G5", "C6", "E6", "G6"]):
        b.add(0.08 + k * 0.06, tone(note(n), 0.5, BELL, decay=0.12, amp=0.5))
    b.add(0, noise(0.5, 2, 3000, 9000, 0.05, 0.08))
    return b.s


def fx_coin():
    b = Buffer(0.45)
    b.add(0, tone(note("B5"), 0.1, BELL, attack=0.001, decay=0.06))
    b.add(0.07, tone(note("E6"), 0.38, BELL, attack=0.001, decay=0.14))
    return b.s


def fx_gift():
    b = Buffer(1.6)
    for k, n in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        b.add(k * 0.09, tone(note(n), 1.2, BELL, decay=0.3, amp=0.7))
    for n in ["C5", "G5", "E6"]:
        b.add(0.5, tone(note(n), 1.1, BELL, decay=0.45, amp=0.5))
    b.add(0.0, noise(0.9, 3, 4000, 10000, 0.02, 0.06))
    return b.s


def fx_star():
    b = Buffer(0.6)
    for k, n in enumerate(["E6", "B6", "E7"]):
        b.add(k * 0.05, tone(note(n), 0.5, BELL, attack=0.001, decay=0.1, amp=1 - 0.25 * k))
    return b.s


def fx_complete():
    b = Buffer(1.4)
    for k, n in enumerate(["G4", "C5", "E5", "G5"]):
        b.add(k * 0.11, tone(note(n), 0.4, BELL, decay=0.15, amp=0.7))
    for n in ["C5", "E5", "G5", "C6"]:
        b.add(0.45, tone(note(n), 0.95, BELL, decay=0.4, amp=0.45))
    return b.s


def fx_pop():
    b = Buffer(0.1)
    b.add(0, tone(700, 0.08, SOFT, attack=0.001, decay=0.025, glide=1.8))
    return b.s


def fx_screen_show():
    b = Buffer(0.4)
    b.add(0, noise(0.38, 4, 400, 3500, 0.02, 0.8))
    b.add(0.05, tone(note("G4"), 0.3, SOFT, attack=0.06, decay=0.2, glide=1.5, amp=0.12))
    return b.s


def fx_screen_hide():
    b = Buffer(0.4)
    b.add(0, noise(0.38, 5, 3500, 400, 0.02, 0.8))
    b.add(0.05, tone(note("D5"), 0.3, SOFT, attack=0.06, decay=0.2, glide=0.67, amp=0.12))
    return b.s


def fx_toggle_on():
    b = Buffer(0.3)
    b.add(0, tone(note("E5"), 0.12, MARIMBA, decay=0.06))
    b.add(0.08, tone(note("A5"), 0.2, MARIMBA, decay=0.08))
    return b.s


def fx_toggle_off():
    b = Buffer(0.3)
    b.add(0, tone(note("A5"), 0.12, MARIMBA, decay=0.06))
    b.add(0.08, tone(note("E5"), 0.2, MARIMBA, decay=0.08))
    return b.s


# ---------------------------------------------------------------------------------------------
# Music loops

def pad(freq, dur, amp):
    voices = [(1.0, 1.0), (1.003, 0.6), (0.997, 0.6), (2.0, 0.15)]
    n = int(dur * RATE)
    out = [0.0] * n
    att, rel = 1.2, 1.6
    for ratio, vamp in voices:
        step = TAU * freq * ratio / RATE
        phase = random.Random(int(freq * ratio)).uniform(0, TAU)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / att) * min(1.0, (dur - t) / rel)
            out[i] += vamp * env * math.sin(phase + step * i)
    return [v * amp for v in out]


def music(chords, melody, bpm, bars_per_chord, seed, bass_octave_drop=True):
    beat = 60.0 / bpm
    bar = 4 * beat
    length = len(chords) * bars_per_chord * bar
    b = Buffer(length, loop=True)
    rng = random.Random(seed)
    for ci, chord in enumerate(chords):
        start = ci * bars_per_chord * bar
        span = bars_per_chord * bar
        for n in chord:
            # chord tones held across the whole span, overlapping into the next chord
            b.add(start, pad(note(n), span + 1.2, 0.10))
        root = note(chord[0]) / (2 if bass_octave_drop else 1)
        for k in range(bars_per_chord):
            b.add(start + k * bar, tone(root, bar * 1.1, SOFT, attack=0.02, decay=1.2, amp=0.22,
                                        release=0.3))
        # a gentle arpeggio on the beats, chord tones an octave up
        for k in range(bars_per_chord * 4):
            if rng.random() < 0.25:
                continue
            n = chord[rng.randrange(len(chord))]
            f = note(n) * 2
            b.add(start + k * beat + rng.uniform(0, 0.015),
                  tone(f, beat * 2.5, MARIMBA, attack=0.003, decay=0.45, amp=0.16, release=0.2))
    for when, n, beats in melody:
        b.add(when * beat, tone(note(n), beats * beat + 0.6, BELL, attack=0.01, decay=0.7,
                                amp=0.14, release=0.3))
    return b.s, length


def music_calm():
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"],
              ["C4", "E4", "G4"], ["E3", "G3", "B3"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    melody = [(0, "E5", 2), (3, "G5", 1), (4, "A5", 3), (8, "C6", 2), (10, "G5", 2),
              (12, "B5", 3), (16, "G5", 2), (19, "E5", 1), (20, "F5", 2), (22, "E5", 2),
              (24, "C5", 3), (28, "D5", 4)]
    return music(chords, melody, bpm=72, bars_per_chord=1, seed=11)


def music_dreamy():
    chords = [["D4", "F4", "A4"], ["A#3", "D4", "F4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"],
              ["D4", "F4", "A4"], ["G3", "A#3", "D4"], ["A#3", "D4", "F4"], ["A3", "C#4", "E4"]]
    melody = [(0, "A5", 3), (4, "F5", 2), (6, "G5", 2), (8, "A5", 4), (12, "C6", 2),
              (14, "A5", 2), (16, "G5", 3), (20, "F5", 2), (22, "D5", 2), (24, "F5", 3),
              (28, "E5", 4)]
    return music(chords, melody, bpm=64, bars_per_chord=1, seed=23)


EFFECTS = {
    "click": fx_click, "click_up": fx_click_up,
    **{f"pick_{i}": (lambda i=i: fx_pick(i)) for i in range(len(PICK_NOTES))},
    "correct": fx_correct, "extra": fx_extra, "warning": fx_warning, "mistake": fx_mistake,
    "hint": fx_hint, "coin": fx_coin, "gift": fx_gift, "star": fx_star,
    "complete": fx_complete, "pop": fx_pop,
    "screen_show": fx_screen_show, "screen_hide": fx_screen_hide,
    "toggle_on": fx_toggle_on, "toggle_off": fx_toggle_off,
}
# Effects that should sit below the others (noisy whooshes overshoot after encoding, and the
# rejection sounds should not be harsher than the rewards).
QUIETER = {"screen_show": 0.6, "screen_hide": 0.6, "mistake": 0.8, "warning": 0.85}
MUSIC = {"music_calm": music_calm, "music_dreamy": music_dreamy}


def encode(samples, out_path, quality):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        write_wav(wav, samples)
        subprocess.run(["sox", wav, "-C", str(quality), out_path], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    out = os.path.join(assets, "sounds")
    os.makedirs(out, exist_ok=True)
    only = set(sys.argv[2:])
    for name, make in EFFECTS.items():
        if only and name not in only:
            continue
        peak = PEAK_EFFECT * QUIETER.get(name, 1.0)
        encode(finish(make(), peak), os.path.join(out, name + ".ogg"), 4)
        print("wrote", name)
    for name, make in MUSIC.items():
        if only and name not in only:
            continue
        samples, length = make()
        # loops are not faded at the ends: they are periodic by construction
        mean = sum(samples) / len(samples)
        top = max(abs(v - mean) for v in samples) or 1.0
        samples = [(v - mean) * PEAK_MUSIC / top for v in samples]
        encode(samples, os.path.join(out, name + ".ogg"), 2)
        print(f"wrote {name} ({length:.2f} s)")


if __name__ == "__main__":
    main()
