"""The game's sound library: which files exist, how loud each kind should be,
and the measurements both the generator and the checker use.

Standard library only; decoding and encoding go through sox and oggenc.
"""

import array
import math
import os
import subprocess
import sys

SR = 44100

# Sound library keys, in the order of the game's enumeration.
SOUND_KEYS = (
    "Ambience", "AmbienceNoises", "BottleTakenBig", "BottleTakenMedium",
    "BottleTakenSmall", "ButtonPress", "Buyed", "CatchCoin", "ConfirmAction",
    "Cooking", "Drink", "Eat", "EventStart", "DidadorirCall", "DidadorirTurnOn",
    "InventoryClose", "InventoryOpen", "ItemUnwear", "ItemWear", "LevelUp",
    "Punch", "Repair", "Scroll", "StartGame", "Taxi", "Thunder", "Walk",
    "AmbienceRare", "Music", "Rain",
)

# Music library keys.
MUSIC_KEYS = ("Homeless",)

# Level classes.  "short" sounds are measured by their loudest 100 ms,
# "long" ones (loops and music) over their whole length.  Values are
# K-weighted levels in dB relative to full scale (LUFS-like).
LEVELS = {
    "effect": ("short", -18.0),
    "tick": ("short", -24.0),   # tiny ticks that may repeat many times a second
    "loop": ("long", -26.0),    # ambience beds, played under everything
    "music": ("long", -21.0),
}
LEVEL_TOLERANCE_DB = 1.5
PEAK_LIMIT_DB = -1.0            # nothing may reach this after encoding

CLASS_OF = {key: "effect" for key in SOUND_KEYS}
CLASS_OF.update({
    "Scroll": "tick",
    "Ambience": "loop",
    "Rain": "loop",
    "Music": "music",
    "Homeless": "music",
})

# Files that are played looped and must join without a click.
LOOPED = {"Ambience", "Rain", "Music", "Homeless"}


def relative_path(key):
    """Path of a key's file below content/sounds."""
    if key in MUSIC_KEYS:
        return os.path.join("music", key + ".ogg")
    return key + ".ogg"


def all_keys():
    return SOUND_KEYS + MUSIC_KEYS


# --- measurement -----------------------------------------------------------

def _biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, out
        y[i] = out
    return y


def k_weight(x, sr=SR):
    """The two-stage loudness weighting: a high shelf around 1.7 kHz and a
    high pass around 38 Hz."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / sr)
    vh = 10.0 ** (gain_db / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    x = _biquad(x, (vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                (1.0 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / sr)
    a0 = 1.0 + k / q + k * k
    return _biquad(x, 1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0,
                   (1.0 - k / q + k * k) / a0)


def _db(power):
    return -0.691 + 10.0 * math.log10(power) if power > 1e-20 else -200.0


def loudness(channels, mode, sr=SR):
    """K-weighted level of a list of channels.  mode "long": over the whole
    signal; mode "short": the loudest 100 ms window (10 ms hop)."""
    weighted = [k_weight(c, sr) for c in channels]
    n = len(weighted[0])
    if mode == "long":
        power = sum(sum(v * v for v in c) for c in weighted) / n
        return _db(power)
    win = int(0.1 * sr)
    hop = int(0.01 * sr)
    squares = [[v * v for v in c] for c in weighted]
    best = 0.0
    for c in squares:
        acc = [0.0]
        s = 0.0
        for v in c:
            s += v
            acc.append(s)
        start = 0
        while True:
            end = min(start + win, n)
            best = max(best, (acc[end] - acc[start]) / win)
            if end >= n:
                break
            start += hop
    return _db(best)


def peak_db(channels):
    p = max(max(abs(v) for v in c) for c in channels)
    return 20.0 * math.log10(p) if p > 0 else -200.0


def rms_db(channels):
    n = len(channels[0]) * len(channels)
    p = sum(sum(v * v for v in c) for c in channels) / n
    return 10.0 * math.log10(p) if p > 0 else -200.0


def decode(path):
    """Decode a sound file through sox; answers (rate, [channels])."""
    info = subprocess.run(["soxi", path], capture_output=True, text=True,
                          check=True).stdout
    rate = chans = None
    for line in info.splitlines():
        if line.startswith("Sample Rate"):
            rate = int(line.split(":")[1])
        elif line.startswith("Channels"):
            chans = int(line.split(":")[1])
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point",
                          "-b", "32", "-L", "-"], capture_output=True,
                         check=True).stdout
    data = array.array("f")
    data.frombytes(raw)
    if sys.byteorder == "big":
        data.byteswap()
    return rate, [list(data[i::chans]) for i in range(chans)]
