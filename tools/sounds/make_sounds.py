#!/usr/bin/env python3
"""Synthesises every sound and music file of the game from scratch.

    python3 tools/sounds/make_sounds.py [--out content/sounds] [KEY ...]

Everything is made here: additive tones, filtered noise and envelopes in
Python, room and reverb through sox, Ogg Vorbis through oggenc.  Every
generator draws from its own fixed seed, so running the script twice writes
the same audio.  Each file is levelled to its class in library.LEVELS.
Needs the packages in tools/packages-sound.txt.
"""

import argparse
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave
import zlib
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402

SR = library.SR
TAU = 2.0 * math.pi
OGG_QUALITY = "3"


# --- basics ----------------------------------------------------------------

def n_of(t):
    return int(round(t * SR))


def silence(t):
    return [0.0] * n_of(t)


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst from time `at`, growing dst as needed."""
    o = n_of(at)
    end = o + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    dst[o:end] = [a + b * gain for a, b in zip(dst[o:end], src)]
    return dst


def scale(x, g):
    return [v * g for v in x]


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def fade(x, t_in=0.002, t_out=0.005):
    """Raised-cosine fades at both ends, so no file starts or stops on a step."""
    x = list(x)
    n = len(x)
    a = min(n_of(t_in), n // 2)
    b = min(n_of(t_out), n // 2)
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def env_ar(n, attack, decay, curve="exp"):
    """Attack (raised cosine) then an exponential decay with time constant
    `decay`."""
    a = max(1, n_of(attack))
    k = math.exp(-1.0 / (decay * SR))
    out = [0.0] * n
    e = 1.0
    for i in range(n):
        if i < a:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * i / a)
        else:
            out[i] = e
            e *= k
    return _tail_fade(out)


def _tail_fade(x, part=0.15):
    """Eases the last part of a sound down to zero, so nothing is cut off."""
    n = len(x)
    m = max(1, int(n * part))
    for i in range(m):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / m)
    return x


def env_bell(n, peak_at=0.5, sharp=2.0):
    """A smooth hump from 0 to 1 and back, peaking at fraction `peak_at`."""
    out = [0.0] * n
    for i in range(n):
        u = i / max(1, n - 1)
        if u < peak_at:
            w = u / peak_at
        else:
            w = (1.0 - u) / (1.0 - peak_at)
        out[i] = math.sin(0.5 * math.pi * w) ** sharp
    return out


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


# --- oscillators -----------------------------------------------------------

def partials(freq, dur, parts, attack=0.003):
    """Sum of sine partials (ratio, amplitude, decay seconds), each with its
    own exponential decay, over a short attack."""
    n = n_of(dur)
    out = [0.0] * n
    for ratio, amp, dec in parts:
        f = freq * ratio
        if f >= SR * 0.45:
            continue
        c, s = math.cos(TAU * f / SR), math.sin(TAU * f / SR)
        k = math.exp(-1.0 / (dec * SR))
        re, im = 1.0, 0.0
        e = amp
        for i in range(n):
            out[i] += e * im
            re, im = re * c - im * s, re * s + im * c
            e *= k
    a = max(1, n_of(attack))
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    return _tail_fade(out)


def sweep(f_start, f_end, dur, curve=1.0, shape="sine"):
    """A tone gliding from f_start to f_end (exponentially), no envelope."""
    n = n_of(dur)
    out = [0.0] * n
    ph = 0.0
    ratio = f_end / f_start
    for i in range(n):
        u = (i / max(1, n - 1)) ** curve
        f = f_start * ratio ** u
        ph += TAU * f / SR
        if shape == "sine":
            out[i] = math.sin(ph)
        else:  # soft triangle-ish: sine plus a little third harmonic
            out[i] = math.sin(ph) - 0.11 * math.sin(3 * ph)
    return out


def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# --- filters ---------------------------------------------------------------

def onepole_lp(x, fc):
    a = 1.0 - math.exp(-TAU * fc / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def onepole_hp(x, fc):
    lp = onepole_lp(x, fc)
    return [a - b for a, b in zip(x, lp)]


def svf(x, fc, q=0.707, mode="band"):
    """State-variable filter; `fc` is a number or a function of time (s).
    Band mode has unit gain at the centre."""
    out = [0.0] * len(x)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    func = fc if callable(fc) else None
    step = 32
    a1 = a2 = a3 = 0.0
    for i, v in enumerate(x):
        if i % step == 0:
            f = func(i / SR) if func else fc
            f = min(max(f, 10.0), SR * 0.45)
            g = math.tan(math.pi * f / SR)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v3 = v - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "high":
            out[i] = v - k * v1 - v2
        else:
            out[i] = k * v1
    return out


def noise_burst(rng, dur, fc, q, attack, decay, mode="band"):
    n = n_of(dur)
    return mul(svf(white(n, rng), fc, q, mode), env_ar(n, attack, decay))


# --- sox effects -----------------------------------------------------------

def sox(channels, effects):
    """Runs channels (lists of floats) through a sox effect chain."""
    nch = len(channels)
    inter = array.array("f", [0.0]) * (len(channels[0]) * nch)
    for c in range(nch):
        inter[c::nch] = array.array("f", channels[c])
    if sys.byteorder == "big":
        inter.byteswap()
    fmt = ["-t", "raw", "-e", "floating-point", "-b", "32", "-L",
           "-r", str(SR), "-c", str(nch)]
    res = subprocess.run(["sox", "-V1"] + fmt + ["-"] + fmt + ["-"] + effects,
                         input=inter.tobytes(), capture_output=True, check=True)
    out = array.array("f")
    out.frombytes(res.stdout)
    if sys.byteorder == "big":
        out.byteswap()
    return [list(out[c::nch]) for c in range(nch)]


def reverb(x, amount=30, room=40, damp=60, pre=0, wet=-6, tail=1.0, stereo=0):
    """Mono (or per-channel) reverb, with room for the tail; `wet` is the
    level of the reverberation under the dry sound, in dB."""
    chans = x if isinstance(x[0], list) else [x]
    chans = [c + [0.0] * n_of(tail) for c in chans]
    rev = sox(chans, ["reverb", "-w", str(amount), str(damp), str(room),
                      str(stereo), str(pre)])
    g = 10.0 ** (wet / 20.0)
    out = [[a + b * g for a, b in zip(c, r)] for c, r in zip(chans, rev)]
    return out if isinstance(x[0], list) else out[0]


def circular(chans, effects):
    """Applies effects to a loop so that its end flows into its start: the
    loop is played twice through the chain and the second pass is kept."""
    n = len(chans[0])
    out = sox([c + c for c in chans], effects)
    return [c[n:2 * n] for c in out]


def loop_crossfade(x, overlap):
    """Makes a seamless loop from x: its last `overlap` seconds are blended
    into its start with an equal-power crossfade; the result is shorter by
    the overlap."""
    m = n_of(overlap)
    n = len(x) - m
    out = x[:n]
    for i in range(m):
        u = i / m
        out[i] = x[i] * math.sin(0.5 * math.pi * u) + \
            x[n + i] * math.cos(0.5 * math.pi * u)
    return out


# --- output ----------------------------------------------------------------

def finish(key, chans, out_dir, edge_fades=True):
    """Levels a sound to its class, checks its peak, writes Ogg Vorbis."""
    if not isinstance(chans[0], list):
        chans = [chans]
    if edge_fades:
        chans = [fade(c) for c in chans]
    mode, target = library.LEVELS[library.CLASS_OF[key]]
    level = library.loudness(chans, mode)
    gain = 10.0 ** ((target - level) / 20.0)
    peak = max(max(abs(v) for v in c) for c in chans) * gain
    ceiling = 10.0 ** (-2.5 / 20.0)  # headroom for the encoder's overshoot
    note = ""
    if peak > ceiling:
        gain *= ceiling / peak
        note = " (held by peak, %.1f dB short)" % (
            20 * math.log10(peak / ceiling))
    chans = [[v * gain for v in c] for c in chans]

    path = os.path.join(out_dir, library.relative_path(key))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, key + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(len(chans))
            w.setsampwidth(3)
            w.setframerate(SR)
            frames = bytearray()
            for i in range(len(chans[0])):
                for c in chans:
                    v = int(round(c[i] * 8388607.0))
                    v = max(-8388608, min(8388607, v))
                    frames += (v & 0xFFFFFF).to_bytes(3, "little")
            w.writeframes(bytes(frames))
        serial = zlib.crc32(key.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(serial),
                        "-o", path, wav], check=True)
    return "%-18s %6.2f s  level %6.1f -> %6.1f%s" % (
        key, len(chans[0]) / SR, level, target, note)


# --- instruments shared by several sounds ----------------------------------

def bell(freq, dur, bright=1.0, decay=1.0):
    """A small struck bell or chime: inharmonic partials."""
    return partials(freq, dur, [
        (1.0, 1.0, 0.9 * decay), (2.0, 0.35 * bright, 0.45 * decay),
        (2.76, 0.25 * bright, 0.3 * decay), (5.4, 0.1 * bright, 0.12 * decay),
        (8.93, 0.04 * bright, 0.05 * decay)], attack=0.002)


def marimba(freq, dur, decay=0.35):
    return partials(freq, dur, [
        (1.0, 1.0, decay), (3.93, 0.18, decay * 0.25), (9.2, 0.05, 0.02)],
        attack=0.002)


def epiano(freq, dur, vel=1.0, detune=0.0):
    """Soft electric-piano-like tone: a rounded fundamental, a little second
    harmonic and a short bell-like tine at the attack."""
    f = freq * 2.0 ** (detune / 1200.0)
    lowness = min(1.0, 220.0 / f)
    x = partials(f, dur, [
        (1.0, 1.0, 1.6 + 1.2 * lowness), (2.0, 0.22 * vel, 0.7),
        (3.0, 0.05 * vel, 0.35), (7.1, 0.05 * vel * vel, 0.04),
        (14.3, 0.015 * vel, 0.015)], attack=0.004)
    # gentle tremolo
    return [v * (1.0 + 0.06 * math.sin(TAU * 4.2 * i / SR)) for i, v in
            enumerate(x)]


def pluck(freq, dur, rng, bright=0.5):
    """Nylon-string-like pluck: a noise burst circulating in a tuned delay
    line with a gentle loss filter (the delay is tuned to the fraction of a
    sample by an all-pass)."""
    a = 0.5 - 0.12 * (1.0 - bright)      # loss filter, delays by about a
    total = SR / freq - a
    L = int(total - 0.5)
    frac = total - L
    c = (1.0 - frac) / (1.0 + frac)
    buf = onepole_lp(white(L, rng), 1500 + 4000 * bright)
    mean = sum(buf) / L
    buf = [v - mean for v in buf]
    n = n_of(dur)
    out = [0.0] * n
    loss = 0.9985
    prev = ax1 = ay1 = 0.0
    p = 0
    for i in range(n):
        v = buf[p]
        lp = (1.0 - a) * v + a * prev
        prev = v
        ap = c * lp + ax1 - c * ay1
        ax1, ay1 = lp, ap
        buf[p] = loss * ap
        out[i] = v
        p += 1
        if p == L:
            p = 0
    return fade(out, 0.001, 0.05)


# --- the sounds ------------------------------------------------------------

def s_button_press():
    rng = random.Random(5)
    body = mul(sweep(1050, 620, 0.09, curve=0.35), env_ar(n_of(0.09), 0.001, 0.018))
    click = noise_burst(rng, 0.09, 3200, 1.2, 0.0005, 0.004)
    x = mix(body, click, 0, 0.25)
    return onepole_lp(x, 6000)


def s_scroll():
    rng = random.Random(22)
    x = mul(sweep(2100, 1700, 0.03), env_ar(n_of(0.03), 0.0005, 0.004))
    mix(x, noise_burst(rng, 0.03, 4200, 1.5, 0.0003, 0.003), 0, 0.35)
    return x


def s_confirm_action():
    x = []
    mix(x, marimba(midi_hz(79), 0.45, 0.12), 0.0)
    mix(x, marimba(midi_hz(84), 0.45, 0.18), 0.085, 0.9)
    return reverb(x, 20, 25, 70, wet=-10, tail=0.2)


def s_catch_coin():
    x = []
    mix(x, bell(midi_hz(83), 0.7, 1.0, 0.35), 0.0, 0.8)
    mix(x, bell(midi_hz(88), 0.7, 1.0, 0.45), 0.075)
    return reverb(x, 25, 30, 60, wet=-9, tail=0.3)


def s_buyed():
    rng = random.Random(6)
    x = silence(0.2)
    # a small rattle of coins
    for i in range(7):
        t = 0.012 + i * 0.021 + rng.uniform(-0.004, 0.004)
        f = rng.uniform(3200, 5200)
        ping = partials(f, 0.08, [(1, 1, 0.02), (1.47, 0.5, 0.012)], 0.0005)
        mix(x, ping, t, 0.25 * rng.uniform(0.6, 1.0))
    # then a warm two-chime
    for m, t, g in ((84, 0.16, 0.7), (88, 0.16, 0.55), (91, 0.23, 0.6)):
        mix(x, bell(midi_hz(m), 1.0, 0.7, 0.6), t, g)
    return reverb(x, 30, 35, 60, wet=-8, tail=0.4)


def bottle(f0, dur, rng, knock=0.0):
    """Glass: a few inharmonic ringing partials and a small tick."""
    x = partials(f0, dur, [
        (1.0, 1.0, 0.16), (2.32, 0.45, 0.09), (4.25, 0.25, 0.05),
        (6.63, 0.12, 0.03)], attack=0.0008)
    mix(x, noise_burst(rng, 0.02, f0 * 2.5, 2.0, 0.0003, 0.002), 0, 0.3)
    if knock:
        # hollow body of a big bottle
        mix(x, mul(sweep(260, 200, 0.15), env_ar(n_of(0.15), 0.002, 0.04)),
            0, knock)
    return x


def s_bottle(f0, knock, seed):
    rng = random.Random(seed)
    x = []
    mix(x, bottle(f0, 0.5, rng, knock), 0.0)
    mix(x, bottle(f0 * 1.06, 0.4, rng, knock * 0.5), 0.11, 0.45)
    return reverb(x, 20, 25, 50, wet=-10, tail=0.25)


def s_eat():
    rng = random.Random(11)
    x = silence(1.25)
    for b, t in enumerate((0.02, 0.36, 0.72)):
        grains = silence(0.12)
        for _ in range(38):
            g = noise_burst(rng, 0.012, rng.uniform(1200, 3200), 1.3,
                            0.0006, 0.0025)
            mix(grains, g, rng.uniform(0, 0.1) ** 1.3 * 1.1,
                rng.uniform(0.3, 1.0))
        grains = svf(grains, 4000, 0.7, "low")
        mix(x, grains, t, 1.0 - 0.15 * b)
        # soft chewing underneath
        chew = noise_burst(rng, 0.22, 450, 0.9, 0.02, 0.06, "low")
        mix(x, chew, t + 0.1, 0.6)
    return onepole_lp(onepole_lp(x, 5000), 7000)


def s_drink():
    rng = random.Random(10)
    x = silence(1.4)
    for k, t in enumerate((0.05, 0.47, 0.89)):
        g = mul(sweep(190 + 12 * k, 330, 0.12, curve=0.7),
                env_bell(n_of(0.12), 0.35, 1.5))
        mix(x, g, t, 0.9)
        mix(x, noise_burst(rng, 0.12, 600, 1.0, 0.01, 0.03, "low"), t, 0.25)
        for j in range(2):
            f = rng.uniform(700, 1100)
            bub = mul(sweep(f, f * 1.9, 0.03, curve=0.5),
                      env_ar(n_of(0.03), 0.001, 0.008))
            mix(x, bub, t + 0.13 + j * rng.uniform(0.03, 0.07), 0.18)
    return reverb(onepole_lp(x, 5000), 15, 20, 70, wet=-12, tail=0.15)


def s_cooking():
    rng = random.Random(9)
    dur = 2.6
    n = n_of(dur)
    hiss = svf(white(n, rng), 4500, 0.6, "band")
    hiss = onepole_lp(onepole_lp(hiss, 7000), 7000)
    # sizzle breathes a little
    hiss = [v * (0.75 + 0.25 * math.sin(TAU * 1.3 * i / SR) *
                 math.sin(TAU * 0.37 * i / SR)) for i, v in enumerate(hiss)]
    x = scale(hiss, 0.35)
    for _ in range(70):
        pop = noise_burst(rng, 0.012, rng.uniform(2000, 5000), 1.5, 0.0004,
                          rng.uniform(0.0008, 0.003))
        mix(x, pop, rng.uniform(0.05, dur - 0.1), rng.uniform(0.2, 0.9))
    pan = noise_burst(rng, dur, 140, 0.7, 0.2, 3.0, "low")
    mix(x, pan, 0, 0.4)
    x = x[:n]
    env = [min(1.0, i / n_of(0.25)) * min(1.0, (n - i) / n_of(0.7))
           for i in range(n)]
    return mul(x, env)


def s_repair():
    rng = random.Random(21)
    x = silence(1.5)
    for k, (t, g) in enumerate(((0.0, 1.0), (0.18, 0.8), (0.62, 1.0),
                                (0.8, 0.75), (1.12, 0.9))):
        f = 430 * rng.uniform(0.96, 1.04)
        tap = partials(f, 0.3, [(1, 1, 0.05), (2.6, 0.6, 0.025),
                                (5.1, 0.25, 0.012)], 0.0006)
        mix(tap, noise_burst(rng, 0.03, 2500, 0.9, 0.0003, 0.004), 0, 0.5)
        # a little metal glint from the tool
        mix(tap, partials(3150 * rng.uniform(0.98, 1.02), 0.3,
                          [(1, 1, 0.08), (1.53, 0.5, 0.05)], 0.0005), 0, 0.12)
        mix(x, tap, t, g)
    return reverb(x, 20, 20, 50, wet=-10, tail=0.25)


def s_punch():
    rng = random.Random(20)
    n = n_of(0.4)
    thump = mul(sweep(130, 48, 0.4, curve=0.4), env_ar(n, 0.002, 0.07))
    x = thump
    mix(x, noise_burst(rng, 0.06, 900, 0.8, 0.001, 0.012, "low"), 0, 0.5)
    swish = noise_burst(rng, 0.07, lambda t: 1200 + 9000 * t, 0.9, 0.03, 0.01)
    y = []
    mix(y, swish, 0, 0.15)
    mix(y, x, 0.05)
    return reverb(y, 15, 15, 70, wet=-14, tail=0.1)


def s_walk():
    rng = random.Random(26)
    x = silence(2.0)
    for k in range(4):
        t = 0.03 + k * 0.46 + rng.uniform(-0.015, 0.015)
        g = 1.0 - 0.08 * k
        heel = noise_burst(rng, 0.08, 700, 0.8, 0.001, 0.014, "low")
        mix(heel, mul(sweep(150, 90, 0.08), env_ar(n_of(0.08), 0.001, 0.02)),
            0, 0.5)
        mix(x, heel, t, g)
        grit = noise_burst(rng, 0.06, 2800, 0.9, 0.002, 0.012)
        mix(x, grit, t + 0.055, 0.35 * g)
    return reverb(onepole_lp(x, 6000), 15, 20, 70, wet=-14, tail=0.15)


def s_taxi():
    """A taxi: a friendly double toot, the door, and the car pulling away."""
    rng = random.Random(24)
    dur = 4.4
    n = n_of(dur)
    x = [0.0] * n
    for t in (0.0, 0.2):
        n_h = n_of(0.14)
        horn = [0.0] * n_h
        for f, g in ((392.0, 1.0), (494.0, 0.8)):
            ph = 0.0
            for i in range(n_h):
                ph += TAU * f / SR
                horn[i] += g * (math.sin(ph) + 0.3 * math.sin(3 * ph) +
                                0.12 * math.sin(5 * ph))
        horn = mul(onepole_lp(horn, 2200), env_bell(n_h, 0.2, 0.6))
        mix(x, horn, t, 0.35)
    door_at = 0.6
    door = mul(sweep(110, 60, 0.25, curve=0.4), env_ar(n_of(0.25), 0.002, 0.05))
    mix(door, noise_burst(rng, 0.1, 500, 0.7, 0.001, 0.02, "low"), 0, 0.8)
    mix(door, noise_burst(rng, 0.04, 2500, 1.2, 0.0005, 0.004), 0.005, 0.25)
    mix(x, door, door_at, 1.0)
    # engine: a train of soft firing pulses, rising as it pulls away
    start = door_at + 0.35
    m = n - n_of(start)
    eng = [0.0] * m
    ph = 0.0
    for i in range(m):
        t = i / SR
        f = 30 + 30 * (1 - math.exp(-t / 0.9)) + 8 * max(0.0, t - 1.6)
        ph += TAU * f / SR
        eng[i] = math.exp(5.0 * (math.cos(ph) - 1.0)) - 0.18
    rumble = svf(white(m, rng), 300, 0.7, "low")
    eng = [a + 0.5 * b for a, b in zip(eng, rumble)]
    # it drives away: quieter and duller with distance
    eng = svf(eng, lambda t: 1100 * math.exp(-max(0.0, t - 1.2) / 1.2) + 250,
              0.8, "low")
    env = [min(1.0, i / n_of(0.3)) * math.exp(-max(0.0, i / SR - 1.3) / 0.7)
           for i in range(m)]
    eng = _tail_fade(mul(eng, env), 0.3)
    tires = svf(white(m, rng), 700, 0.7, "band")
    tires = _tail_fade(mul(tires, [min(1.0, max(0.0, (i / SR - 0.4)) / 0.6) *
                                   math.exp(-max(0.0, i / SR - 1.3) / 0.6)
                                   for i in range(m)]), 0.3)
    mix(x, eng, start, 0.3)
    mix(x, tires, start, 0.1)
    return reverb(x[:n], 20, 40, 60, wet=-12, tail=0.3)


def s_thunder():
    rng = random.Random(25)
    dur = 6.0
    n = n_of(dur)
    # brownish rumble
    w = white(n, rng)
    b = [0.0] * n
    y = 0.0
    for i, v in enumerate(w):
        y = 0.997 * y + v * 0.05
        b[i] = y
    rumble = svf(b, 180, 0.6, "low")
    env = [0.0] * n
    for t0, a, d in ((0.15, 1.0, 0.7), (0.55, 0.8, 0.9), (1.3, 0.6, 1.2),
                     (2.2, 0.4, 1.4)):
        o = n_of(t0)
        for i in range(o, n):
            u = (i - o) / SR
            env[i] += a * (1 - math.exp(-u / 0.08)) * math.exp(-u / d)
    x = mul(rumble, env)
    crack = noise_burst(rng, 0.5, 1400, 0.6, 0.01, 0.12, "low")
    mix(x, crack, 0.1, 0.12)
    x = _tail_fade(onepole_hp(x, 25), 0.3)
    return reverb(x, 70, 100, 80, pre=20, wet=-4, tail=1.5)


def s_event_start():
    x = []
    for k, m in enumerate((62, 66, 69, 74)):
        mix(x, epiano(midi_hz(m), 2.2, 0.8), 0.07 * k, 0.55)
    mix(x, epiano(midi_hz(50), 2.2, 0.5), 0.0, 0.45)
    mix(x, bell(midi_hz(81), 1.6, 0.4, 0.9), 0.32, 0.18)
    x = x[:n_of(2.2)]
    return reverb(fade(x, 0.002, 0.4), 45, 50, 50, wet=-6, tail=0.9)


def s_level_up():
    x = []
    notes = (72, 76, 79, 84)
    for k, m in enumerate(notes):
        mix(x, marimba(midi_hz(m), 0.6, 0.3), 0.085 * k, 0.7 + 0.1 * k)
    for m in (84, 88, 91):
        mix(x, bell(midi_hz(m), 1.4, 0.5, 1.0), 0.34, 0.22)
    mix(x, epiano(midi_hz(60), 1.6, 0.4), 0.34, 0.3)
    return reverb(fade(x[:n_of(1.7)], 0.002, 0.3), 45, 40, 50, wet=-6,
                  tail=0.8)


def s_start_game():
    rng = random.Random(23)
    dur = 2.4
    n = n_of(dur)
    x = [0.0] * n
    # warm swell: C add9 of soft detuned sines
    for m in (48, 55, 60, 64, 67, 74):
        for det in (-4, 4):
            f = midi_hz(m) * 2 ** (det / 1200)
            ph = rng.uniform(0, TAU)
            w = TAU * f / SR
            amp = 0.2 if m > 50 else 0.3
            for i in range(n):
                x[i] += amp * (math.sin(ph + w * i) +
                               0.15 * math.sin(2 * (ph + w * i)))
    env = [0.0] * n
    for i in range(n):
        t = i / SR
        env[i] = (1 - math.exp(-t / 0.35)) * math.exp(-max(0.0, t - 0.6) / 0.7)
    x = onepole_lp(mul(x, env), 2500)
    mix(x, marimba(midi_hz(79), 0.8, 0.4), 0.25, 0.5)
    mix(x, marimba(midi_hz(84), 0.9, 0.5), 0.42, 0.55)
    return reverb(fade(x[:n], 0.01, 0.3), 50, 50, 60, wet=-6, tail=0.8)


def s_phone_call():
    x = []
    motif = ((88, 0.0), (84, 0.13), (79, 0.26), (84, 0.39))
    for rep in range(2):
        for m, t in motif:
            mix(x, marimba(midi_hz(m), 0.5, 0.16), rep * 0.9 + t, 0.8)
        # the phone's buzz under each ring
        n = n_of(0.52)
        buzz = [math.sin(TAU * 150 * i / SR) * (0.5 + 0.5 * math.sin(
            TAU * 28 * i / SR)) for i in range(n)]
        buzz = mul(buzz, env_bell(n, 0.2, 1.0))
        mix(x, buzz, rep * 0.9, 0.12)
    return reverb(x, 20, 25, 60, wet=-12, tail=0.3)


def s_phone_turn_on():
    n = n_of(0.28)
    x = mul(sweep(520, 880, 0.28, curve=0.6), env_ar(n, 0.006, 0.06))
    mix(x, partials(1760, 0.2, [(1, 1, 0.05), (2, 0.2, 0.02)], 0.002),
        0.07, 0.25)
    return reverb(x, 15, 20, 60, wet=-14, tail=0.15)


def zipper(rng, dur, rate0, rate1):
    x = silence(dur)
    t = 0.0
    while t < dur - 0.02:
        u = t / dur
        rate = rate0 + (rate1 - rate0) * u
        tooth = noise_burst(rng, 0.008, rng.uniform(2500, 4500), 1.4,
                            0.0002, 0.0012)
        mix(x, tooth, t, 0.6 + 0.4 * math.sin(math.pi * u))
        t += 1.0 / rate * rng.uniform(0.8, 1.2)
    return onepole_lp(onepole_lp(x, 6000), 6000)


def rustle(rng, dur, f0, f1):
    n = n_of(dur)
    body = svf(white(n, rng), lambda t: f0 + (f1 - f0) * t / dur, 0.8,
               "band")
    body = onepole_lp(onepole_lp(body, 4500), 4500)
    return mul(body, env_bell(n, 0.4, 1.5))


def s_inventory_open():
    rng = random.Random(16)
    x = []
    mix(x, zipper(rng, 0.32, 45, 110), 0.0, 0.7)
    mix(x, rustle(rng, 0.35, 700, 2200), 0.12, 0.45)
    return reverb(x, 15, 20, 70, wet=-14, tail=0.1)


def s_inventory_close():
    rng = random.Random(15)
    x = []
    mix(x, rustle(rng, 0.3, 2000, 700), 0.0, 0.45)
    mix(x, zipper(rng, 0.28, 110, 50), 0.06, 0.7)
    flap = noise_burst(rng, 0.08, 350, 0.8, 0.002, 0.015, "low")
    mix(x, flap, 0.36, 0.7)
    return reverb(x, 15, 20, 70, wet=-14, tail=0.1)


def s_item_wear():
    rng = random.Random(18)
    x = []
    mix(x, rustle(rng, 0.42, 700, 2600), 0.0, 0.8)
    snap = partials(2200, 0.05, [(1, 1, 0.006), (2.7, 0.4, 0.003)], 0.0003)
    mix(snap, noise_burst(rng, 0.02, 3000, 1.0, 0.0002, 0.002), 0, 0.5)
    mix(x, snap, 0.4, 0.35)
    return reverb(x, 15, 20, 70, wet=-14, tail=0.1)


def s_item_unwear():
    rng = random.Random(17)
    x = []
    mix(x, rustle(rng, 0.28, 2400, 1000), 0.0, 0.6)
    mix(x, rustle(rng, 0.32, 1400, 600), 0.16, 0.75)
    return reverb(x, 15, 20, 70, wet=-14, tail=0.1)


# --- ambience --------------------------------------------------------------

def s_ambience():
    """The city bed: a low traffic hum with distant cars swelling by. Built
    on a 30 s cycle; every slow movement repeats a whole number of times
    per cycle, and the bed is filtered circularly, so it loops seamlessly."""
    rng = random.Random(0)
    L = 30.0
    n = n_of(L)
    w = white(n, rng)
    # brown-ish noise, run twice round the cycle so that it is periodic
    b = [0.0] * (2 * n)
    y = 0.0
    for i, v in enumerate(w + w):
        y = 0.998 * y + 0.04 * v
        b[i] = y
    b = b[n:]
    hum = svf(b + b, 280, 0.6, "low")
    hum = svf(hum, 70, 0.6, "high")[n:]
    hum = [v * (0.8 + 0.12 * math.sin(TAU * 3 * i / n) +
                0.08 * math.sin(TAU * 7 * i / n + 1.0))
           for i, v in enumerate(hum)]
    x = scale(hum, 1.0)
    air = svf(w + w, 2500, 0.4, "low")
    mix(x, onepole_hp(air, 300)[n:], 0, 0.02)
    # distant cars passing, wrapped around the cycle
    for k in range(6):
        t0 = k * L / 6 + rng.uniform(0, 3)
        d = rng.uniform(4.0, 6.5)
        m = n_of(d)
        f = rng.uniform(500, 900)
        car = svf(white(m, rng), lambda t, f=f, d=d: f * (1.15 - 0.3 * t / d),
                  0.9, "band")
        car = mul(car, env_bell(m, 0.5, 2.0))
        o = n_of(t0)
        g = rng.uniform(0.04, 0.07)
        for i in range(m):
            x[(o + i) % n] += car[i] * g
    return circular([x], ["reverb", "40", "60", "100", "0", "10", "-8"])[0]


def s_rain():
    """Steady rain: a hiss bed and countless drops, on a 24 s cycle that
    wraps around so it loops seamlessly."""
    rng = random.Random(29)
    L = 24.0
    n = n_of(L)
    w = white(n, rng)
    bed = svf(w + w, 3500, 0.5, "band")[n:]
    bed = onepole_lp(bed + bed, 8000)[n:]
    x = scale(bed, 0.25)
    low = svf(w[::-1] + w[::-1], 400, 0.5, "low")[n:]
    mix(x, low, 0, 0.35)
    drops = [0.0] * n
    for _ in range(int(L * 260)):
        t = rng.uniform(0, L)
        f = rng.uniform(2500, 9000)
        d = partials(f, 0.012, [(1, 1, 0.002)], 0.0002)
        o = n_of(t)
        g = rng.uniform(0.02, 0.12)
        for i in range(len(d)):
            drops[(o + i) % n] += d[i] * g
    mix(x, drops, 0, 1.0)
    # heavier drips from a gutter now and then
    for _ in range(int(L * 3)):
        t = rng.uniform(0, L)
        f = rng.uniform(700, 1300)
        d = mul(sweep(f, f * 1.6, 0.04, curve=0.5), env_ar(n_of(0.04), 0.0005,
                                                         0.01))
        o = n_of(t)
        g = rng.uniform(0.05, 0.12)
        for i in range(len(d)):
            x[(o + i) % n] += d[i] * g
    # soft rather than hissy: roll off the top, round the cycle
    x = onepole_lp(x + x, 5500)
    x = onepole_lp(x, 5500)[n:]
    return circular([x], ["reverb", "30", "50", "70", "0", "5", "-8"])[0]


def s_ambience_noises():
    """A car going by in the street."""
    rng = random.Random(1)
    dur = 4.5
    n = n_of(dur)

    def centre(t):
        # pitch falls as it passes (t = 2.0 s is closest)
        return 700 * (1.25 - 0.5 / (1 + math.exp(-(t - 2.0) * 3)))
    body = svf(white(n, rng), centre, 1.2, "band")
    tires = svf(white(n, rng), lambda t: 2.0 * centre(t), 0.8, "band")
    x = [a + 0.5 * b for a, b in zip(body, tires)]
    eng = []
    ph = 0.0
    for i in range(n):
        t = i / SR
        ph += TAU * (centre(t) / 12.0) / SR
        eng.append(math.sin(ph) + 0.5 * math.sin(2 * ph))
    mix(x, eng, 0, 0.3)
    env = [1.0 / (1.0 + ((i / SR - 2.0) / 0.7) ** 2) for i in range(n)]
    x = mul(x, env)
    x = fade(x, 0.3, 0.6)
    return reverb(onepole_lp(x, 4000), 40, 60, 90, wet=-8, tail=0.6)


def s_ambience_rare():
    """A tram bell far down the street: ding-ding."""
    x = []
    for t in (0.0, 0.32):
        mix(x, partials(midi_hz(81), 2.5, [
            (1.0, 1.0, 0.9), (2.0, 0.4, 0.5), (2.95, 0.3, 0.35),
            (4.2, 0.15, 0.2), (5.4, 0.06, 0.1)], 0.001), t, 0.8)
    x = onepole_lp(x, 3000)  # distance
    return reverb(x, 70, 60, 100, pre=30, wet=-2, tail=1.5)


# --- music -----------------------------------------------------------------

class Track:
    """A stereo mix bus with a per-note cache."""

    def __init__(self, seconds):
        self.L = [0.0] * n_of(seconds)
        self.R = [0.0] * n_of(seconds)
        self.cache = {}

    def note(self, key, make, at, dur, gain, pan=0.0, release=0.25,
             wrap=False):
        if key not in self.cache:
            self.cache[key] = make()
        src = self.cache[key]
        m = min(len(src), n_of(dur + release))
        r = min(n_of(release), m)
        cut = src[:m]
        if m < len(src):
            cut = list(cut)
            for i in range(r):
                cut[m - r + i] *= 0.5 + 0.5 * math.cos(math.pi * i / r)
        gl = gain * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        gr = gain * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        self.add(cut, at % (len(self.L) / SR) if wrap else at, gl, gr, wrap)

    def add(self, src, at, gl, gr, wrap=False):
        o = n_of(at)
        n = len(self.L)
        if wrap:
            for i, v in enumerate(src):
                j = (o + i) % n
                self.L[j] += v * gl
                self.R[j] += v * gr
            return
        end = min(o + len(src), n)
        k = end - o
        self.L[o:end] = [a + b * gl for a, b in zip(self.L[o:end], src[:k])]
        self.R[o:end] = [a + b * gr for a, b in zip(self.R[o:end], src[:k])]


CHORDS_F = {
    "Fmaj7": ([53, 57, 60, 64], 41), "Dm7": ([53, 57, 60, 62], 38),
    "Gm7": ([53, 55, 58, 62], 43), "C7": ([52, 55, 58, 62], 36),
    "Bbmaj7": ([53, 57, 58, 62], 46), "Am7": ([52, 55, 57, 60], 45),
    "C7sus": ([53, 55, 58, 60], 36), "Fmaj9": ([53, 57, 60, 64, 67], 41),
}


def s_music():
    """The game's tune: a slow lo-fi progression in F on soft electric
    piano, a round bass and a brushed pulse.  It starts and ends in
    silence, so it can be played again and again without a click."""
    bpm = 80.0
    beat = 60.0 / bpm
    bar = 4 * beat
    A = ["Fmaj7", "Dm7", "Gm7", "C7", "Fmaj7", "Dm7", "Gm7", "C7"]
    B = ["Bbmaj7", "Am7", "Gm7", "C7sus", "Bbmaj7", "Am7", "Dm7", "Gm7|C7"]
    A2 = ["Fmaj7", "Dm7", "Gm7", "C7", "Fmaj7", "Dm7", "Gm7|C7", "Fmaj7"]
    bars = ["Fmaj7", "Dm7"] + A + B + A2 + ["Bbmaj7", "Fmaj9"]
    mel_A = [
        [(0, 1.5, 72), (1.5, 0.5, 69), (2, 1, 72), (3, 1, 74)],
        [(0, 2, 76), (2, 1, 74), (3, 1, 72)],
        [(0, 1.5, 74), (1.5, 0.5, 72), (2, 2, 69)],
        [(0, 1, 67), (1, 1, 69), (2, 2, 70)],
        [(0, 1.5, 72), (1.5, 0.5, 69), (2, 1, 72), (3, 1, 77)],
        [(0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 69)],
        [(0, 1, 70), (1, 1, 69), (2, 1, 67), (3, 1, 74)],
        [(0, 3, 72)],
    ]
    mel_B = [
        [(0, 1, 74), (1, 1, 77), (2, 2, 81)],
        [(0, 1.5, 79), (1.5, 0.5, 76), (2, 2, 72)],
        [(0, 1, 77), (1, 1, 74), (2, 1, 70), (3, 1, 72)],
        [(0, 2, 77), (2, 2, 76)],
        [(0, 1, 74), (1, 1, 77), (2, 1, 81), (3, 1, 79)],
        [(0, 2, 76), (2, 1, 72), (3, 1, 76)],
        [(0, 1.5, 77), (1.5, 0.5, 76), (2, 1, 74), (3, 1, 69)],
        [(0, 2, 70), (2, 1, 72), (3, 1, 76)],
    ]
    mel_A2 = mel_A[:6] + [[(0, 1, 74), (1, 1, 72), (2, 1, 70), (3, 1, 67)],
                          [(0, 3, 69)]]
    melody = [None, None] + mel_A + mel_B + mel_A2 + \
        [[(0, 2, 77), (2, 2, 74)], [(0, 4, 72)]]

    total = len(bars) * bar + 5.0
    tr = Track(total)
    rng = random.Random(28)

    def ep(m, v, det):
        return lambda: epiano(midi_hz(m), 5.0, v, det)

    for bi, name in enumerate(bars):
        t0 = bi * bar
        halves = name.split("|")
        last = bi == len(bars) - 1
        for hi, ch in enumerate(halves):
            voicing, root = CHORDS_F[ch]
            span = bar / len(halves)
            ts = t0 + hi * span
            # chord: struck on the beat, touched again on the and of two
            hits = [(0.0, span, 0.8)]
            if len(halves) == 1 and not last:
                hits = [(0.0, 1.5 * beat, 0.8), (1.5 * beat, 2.5 * beat, 0.55)]
            if last:
                hits = [(0.0, 4.5, 0.8)]
            for off, d, v in hits:
                for j, m in enumerate(voicing):
                    roll = 0.012 * j + rng.uniform(0, 0.006)
                    pan = -0.35 + 0.7 * j / max(1, len(voicing) - 1)
                    tr.note(("ep", m, 0), ep(m, 0.7, 0), ts + off + roll, d,
                            0.11 * v, pan, 0.35)
            # bass: root on one, fifth or root on three
            bass = lambda m: (lambda: partials(midi_hz(m), 3.0, [
                (1, 1, 1.2), (2, 0.35, 0.6), (3, 0.08, 0.3)], 0.008))
            tr.note(("bass", root), bass(root), ts, min(span, 2 * beat),
                    0.3, 0.0, 0.15)
            if len(halves) == 1 and not last:
                second = root + 7 if bi % 2 else root
                tr.note(("bass", second), bass(second), ts + 2 * beat,
                        2 * beat - 0.1, 0.24, 0.0, 0.15)
        mel = melody[bi]
        if mel:
            for b0, d, m in mel:
                tr.note(("mel", m), lambda m=m: epiano(midi_hz(m), 5.0, 1.0, 3),
                        t0 + b0 * beat + rng.uniform(0, 0.01), d * beat, 0.17,
                        0.15, 0.3)
        # brushed pulse from the third bar until the last
        if 2 <= bi < len(bars) - 1:
            for k in range(4):
                tb = t0 + k * beat
                if k in (0, 2):
                    kick = mul(sweep(95, 48, 0.25, curve=0.5),
                               env_ar(n_of(0.25), 0.003, 0.07))
                    tr.add(kick, tb, 0.22, 0.22)
                if k in (1, 3):
                    br = noise_burst(rng, 0.3, 2600, 0.6, 0.008, 0.07)
                    tr.add(br, tb, 0.075, 0.09)
                for sw, g in ((0.0, 0.028), (2 / 3, 0.02)):
                    tick = noise_burst(rng, 0.08, 7000, 0.7, 0.002, 0.018)
                    tr.add(tick, tb + sw * beat, g * 0.8, g * 1.2)
    L = onepole_lp(tr.L, 9000)
    R = onepole_lp(tr.R, 9000)
    L, R = reverb([L, R], 45, 60, 70, stereo=60, wet=-8, tail=0.0)
    # settle the very end to silence, and begin from a breath of it
    lead = silence(0.1)
    return [lead + fade(L, 0.01, 1.5), lead + fade(R, 0.01, 1.5)]


CHORDS_D = {
    "D": [50, 57, 62, 66, 69], "Bm": [47, 54, 59, 62, 66],
    "G": [43, 50, 55, 59, 62], "A": [45, 52, 57, 61, 64],
    "F#m": [42, 49, 54, 57, 61], "Em": [40, 47, 52, 55, 59],
    "Asus": [45, 52, 57, 62, 64],
}


def s_homeless():
    """The menu tune: a slow waltz in D on a plucked nylon-like string, a
    warm pad and, the second time round, a whistled melody.  Rendered on a
    circle, so its end flows straight into its start."""
    bpm = 72.0
    beat = 60.0 / bpm
    bar = 3 * beat
    prog = ["D", "Bm", "G", "A", "D", "F#m", "G", "A",
            "Bm", "G", "D", "A", "G", "Em", "Asus", "A"]
    whistle = [
        [(0, 2, 78), (2, 1, 76)], [(0, 2, 74), (2, 1, 71)],
        [(0, 1, 74), (1, 1, 76), (2, 1, 78)], [(0, 3, 76)],
        [(0, 2, 81), (2, 1, 78)], [(0, 2, 76), (2, 1, 73)],
        [(0, 1, 71), (1, 1, 74), (2, 1, 79)], [(0, 3, 76)],
        [(0, 1.5, 78), (1.5, 0.5, 76), (2, 1, 74)], [(0, 2, 71), (2, 1, 74)],
        [(0, 1, 78), (1, 1, 81), (2, 1, 78)], [(0, 3, 76)],
        [(0, 1, 74), (1, 1, 76), (2, 1, 79)], [(0, 2, 78), (2, 1, 76)],
        [(0, 3, 74)], [(0, 3, 73)],
    ]
    bars = prog + prog
    total = len(bars) * bar
    tr = Track(total)
    rng = random.Random(100)
    pattern = (0, 2, 3, 4, 3, 2)  # voicing indices on the six eighths

    for bi, ch in enumerate(bars):
        v = CHORDS_D[ch]
        t0 = bi * bar
        for k, idx in enumerate(pattern):
            m = v[idx]
            variant = (bi * 6 + k) % 3
            t = t0 + k * beat / 2 + (0.012 if k % 2 else 0.0)
            g = (0.34 if k == 0 else 0.2) * rng.uniform(0.85, 1.0)
            tr.note(("pl", m, variant),
                    lambda m=m, s=variant: pluck(midi_hz(m), 3.0,
                                                 random.Random(m * 7 + s), 0.45),
                    t, 3.0, g, -0.3 + 0.12 * idx, 0.0, wrap=True)
        # pad, wrapped so that the last bar's tail reaches the first
        n = n_of(bar + 1.0)
        for m in v[1:4]:
            for det, pan in ((-5, -0.6), (5, 0.6)):
                f = midi_hz(m + 12) * 2 ** (det / 1200)
                w = TAU * f / SR
                ph = rng.uniform(0, TAU)
                pad = [math.sin(ph + w * i) for i in range(n)]
                pad = mul(pad, env_bell(n, 0.45, 1.2))
                gl = math.cos((pan + 1) * math.pi / 4) * 0.035
                gr = math.sin((pan + 1) * math.pi / 4) * 0.035
                tr.add(pad, t0 - 0.5, gl, gr, wrap=True)
        if bi >= len(prog):
            for b0, d, m in whistle[bi - len(prog)]:
                dur = d * beat
                nn = n_of(dur + 0.25)
                f = midi_hz(m)
                ph = 0.0
                out = [0.0] * nn
                for i in range(nn):
                    t = i / SR
                    vib = 1 + 0.006 * min(1.0, t / 0.4) * math.sin(TAU * 5.2 * t)
                    ph += TAU * f * vib / SR
                    out[i] = math.sin(ph) + 0.04 * math.sin(2 * ph)
                env = [min(1.0, i / n_of(0.06)) *
                       min(1.0, max(0.0, (nn - i) / n_of(0.2)))
                       for i in range(nn)]
                out = mul(out, env)
                breath = svf(white(nn, rng), f, 4.0, "band")
                out = [a + 0.08 * b * e for a, b, e in zip(out, breath, env)]
                tr.add(out, t0 + b0 * beat, 0.06, 0.075, wrap=True)
    # filtered round the circle too, so the filter's memory crosses the join
    n = len(tr.L)
    L = onepole_lp(tr.L + tr.L, 8000)[n:]
    R = onepole_lp(tr.R + tr.R, 8000)[n:]
    L, R = circular([L, R], ["reverb", "50", "55", "80", "70", "15", "-7"])
    # the join sits a moment before the first downbeat, between two notes,
    # where the encoder's edges cannot smear an attack
    k = n_of(0.12)
    return [L[-k:] + L[:-k], R[-k:] + R[:-k]]


GENERATORS = {
    "Ambience": s_ambience,
    "AmbienceNoises": s_ambience_noises,
    "BottleTakenBig": lambda: s_bottle(1250, 0.35, 2),
    "BottleTakenMedium": lambda: s_bottle(1850, 0.15, 3),
    "BottleTakenSmall": lambda: s_bottle(2600, 0.0, 4),
    "ButtonPress": s_button_press,
    "Buyed": s_buyed,
    "CatchCoin": s_catch_coin,
    "ConfirmAction": s_confirm_action,
    "Cooking": s_cooking,
    "Drink": s_drink,
    "Eat": s_eat,
    "EventStart": s_event_start,
    "DidadorirCall": s_phone_call,
    "DidadorirTurnOn": s_phone_turn_on,
    "InventoryClose": s_inventory_close,
    "InventoryOpen": s_inventory_open,
    "ItemUnwear": s_item_unwear,
    "ItemWear": s_item_wear,
    "LevelUp": s_level_up,
    "Punch": s_punch,
    "Repair": s_repair,
    "Scroll": s_scroll,
    "StartGame": s_start_game,
    "Taxi": s_taxi,
    "Thunder": s_thunder,
    "Walk": s_walk,
    "AmbienceRare": s_ambience_rare,
    "Music": s_music,
    "Rain": s_rain,
    "Homeless": s_homeless,
}


def build(key, out_dir):
    x = GENERATORS[key]()
    # looped files are made seamless by construction; fading their ends
    # would put a dip in the loop
    seamless = key in ("Ambience", "Rain", "Homeless")
    return finish(key, x, out_dir, edge_fades=not seamless)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "content",
                                                  "sounds"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("keys", nargs="*")
    args = ap.parse_args()
    assert set(GENERATORS) == set(library.all_keys()), "library out of step"
    keys = args.keys or list(library.all_keys())
    for k in keys:
        if k not in GENERATORS:
            sys.exit("unknown key: " + k)
    # the longest first, so the pool finishes early
    order = sorted(keys, key=lambda k: k not in ("Music", "Homeless", "Rain",
                                                 "Ambience"))
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = {k: pool.submit(build, k, os.path.abspath(args.out))
                   for k in order}
        for k in keys:
            print(futures[k].result())


if __name__ == "__main__":
    main()
