#!/usr/bin/env python3
"""Synthesize the game's sound effects into wave files.

    python3 tools/make_sounds.py [output folder]      (default: media/)

Standard library only. Every sound draws from its own fixed random seed, so
running the script again writes the very same files. All files are 16-bit
PCM, mono, 44100 Hz, with soft starts and ends so that nothing clicks.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- basics

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(dest, src, at_seconds, gain=1.0):
    """Adds src into dest starting at a time, growing dest when needed."""
    start = int(round(at_seconds * RATE))
    end = start + len(src)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, v in enumerate(src):
        dest[start + i] += v * gain


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def fade(samples, fade_in=0.004, fade_out=0.02):
    """Raised-cosine fade at both ends."""
    n = len(samples)
    a = min(n // 2, int(fade_in * RATE))
    b = min(n // 2, int(fade_out * RATE))
    for i in range(a):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return samples


def normalize(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    k = peak / top
    return [v * k for v in samples]


def loudest_rms(samples, window=0.1):
    w = int(window * RATE)
    best = 0.0
    for start in range(0, max(1, len(samples) - w), w // 4):
        chunk = samples[start:start + w]
        best = max(best, math.sqrt(sum(v * v for v in chunk) / len(chunk)))
    return best


def level(samples, loudness, peak=0.92):
    """Scales a sound so that its loudest tenth of a second has the given RMS,
    so the effects sound about equally loud, without letting peaks pass `peak`."""
    k = loudness / (loudest_rms(samples) or 1.0)
    top = max(abs(v) for v in samples) or 1.0
    k = min(k, peak / top)
    return [v * k for v in samples]


def adsr(n, attack, decay, sustain, release):
    """Attack, decay to a sustain level, release at the end; times in seconds."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    env = []
    for i in range(n):
        if i < a:
            e = i / max(a, 1)
        elif i < a + d:
            e = 1.0 - (1.0 - sustain) * (i - a) / max(d, 1)
        else:
            e = sustain
        if i > n - r:
            e *= max(0.0, (n - i) / max(r, 1))
        env.append(e)
    return env


# ---------------------------------------------------------------- filters

class Biquad:
    """Second-order filter (the usual audio cookbook formulas)."""

    def __init__(self, kind, freq, q=0.707):
        w = TAU * freq / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * q)
        if kind == "lowpass":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif kind == "highpass":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        elif kind == "bandpass":
            b0, b1, b2 = alpha, 0.0, -alpha
        else:
            raise ValueError(kind)
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        self.b = (b0 / a0, b1 / a0, b2 / a0)
        self.a = (a1 / a0, a2 / a0)
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def run(self, samples):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1, x2, y1, y2 = self.x1, self.x2, self.y1, self.y2
        out = []
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        self.x1, self.x2, self.y1, self.y2 = x1, x2, y1, y2
        return out


def filtered(samples, *stages):
    for kind, freq, q in stages:
        samples = Biquad(kind, freq, q).run(samples)
    return samples


def reverb(samples, wet=0.18, room=0.78, tail=0.4):
    """A small Schroeder room: four combs in parallel, two allpasses in series."""
    n = len(samples) + int(tail * RATE)
    dry = samples + [0.0] * (n - len(samples))
    combs = [1557, 1617, 1491, 1422]
    acc = [0.0] * n
    for delay in combs:
        buf = [0.0] * delay
        idx = 0
        damp_state = 0.0
        for i in range(n):
            y = buf[idx]
            damp_state = y * 0.75 + damp_state * 0.25
            buf[idx] = dry[i] + damp_state * room
            idx = (idx + 1) % delay
            acc[i] += y
    for delay in (225, 556):
        buf = [0.0] * delay
        idx = 0
        out = []
        for x in acc:
            bufout = buf[idx]
            y = -x * 0.5 + bufout
            buf[idx] = x + bufout * 0.5
            idx = (idx + 1) % delay
            out.append(y)
        acc = out
    return [d + a * wet / len(combs) for d, a in zip(dry, acc)]


def echo(samples, delay, feedback, repeats):
    """Discrete echoes, each one quieter and a little darker."""
    out = list(samples)
    src = samples
    for r in range(1, repeats + 1):
        src = Biquad("lowpass", 5000.0 / r, 0.7).run(src)
        mix_into(out, src, delay * r, feedback ** r)
    return out


# ---------------------------------------------------------------- voices

def tone(freq, seconds, harmonics, env, vibrato=0.0, vib_rate=5.5, phase=0.0,
         bright=None, bend=0.0):
    """A note made of harmonics. harmonics: list of (multiple, amplitude).
    env: list of gains, one per sample. bright: optional list in 0..1 that
    lets the upper harmonics grow with it (a brass-like swell). bend: how far
    the pitch sags by the end of the note, as a fraction."""
    n = int(seconds * RATE)
    out = []
    ph = [phase * (j + 1) for j in range(len(harmonics))]
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + vibrato * math.sin(TAU * vib_rate * t)) * (1.0 - bend * (i / n) ** 2)
        v = 0.0
        br = bright[i] if bright is not None else 1.0
        for j, (k, amp) in enumerate(harmonics):
            ph[j] += TAU * f * k / RATE
            weight = amp if k <= 2 or bright is None else amp * br ** (0.5 * (k - 1))
            v += weight * math.sin(ph[j])
        out.append(v * env[i] if i < len(env) else 0.0)
    return out


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def sawish(count, rolloff=1.0):
    return [(k, 1.0 / k ** rolloff) for k in range(1, count + 1)]


# ---------------------------------------------------------------- the sounds

def make_click():
    """A soft wooden tick: two short resonances and a breath of noise."""
    rng = random.Random(101)
    n = int(0.07 * RATE)
    out = [0.0] * n
    for freq, amp, decay in ((1250.0, 1.0, 0.012), (2630.0, 0.45, 0.007), (610.0, 0.35, 0.018)):
        for i in range(n):
            t = i / RATE
            out[i] += amp * math.exp(-t / decay) * math.sin(TAU * freq * t)
    burst = filtered([rng.uniform(-1, 1) * math.exp(-i / (0.002 * RATE)) for i in range(n)],
                     ("bandpass", 3000.0, 1.2))
    out = [a + 0.6 * b for a, b in zip(out, burst)]
    out = fade(out, 0.0008, 0.02)
    return normalize(out, 0.5)


def make_tada():
    """Ta-da: a quick bright grace chord, then a full major chord with shimmer."""
    rng = random.Random(111)
    out = []
    brass = [(1, 1.0), (2, 0.7), (3, 0.5), (4, 0.33), (5, 0.22), (6, 0.14), (7, 0.08), (8, 0.05)]
    # "ta": G major, short
    ta_notes = [-2, 2, 5]            # G4, B4, D5
    dur = 0.14
    for s in ta_notes:
        for detune in (-0.0025, 0.0025):
            n = int(dur * RATE)
            env = adsr(n, 0.008, 0.05, 0.6, 0.04)
            mix_into(out, tone(note_hz(s) * (1 + detune), dur, brass, env,
                               phase=rng.uniform(0, TAU)), 0.0, 0.3)
    # "da": C major, held and decaying, an octave spread
    da_notes = [3, 7, 10, 15, 19]    # C5, E5, G5, C6, E6
    dur = 1.0
    n = int(dur * RATE)
    env = [e * math.exp(-i / (0.55 * RATE)) for i, e in enumerate(adsr(n, 0.012, 0.12, 0.75, 0.3))]
    for j, s in enumerate(da_notes):
        for detune in (-0.003, 0.0, 0.003):
            mix_into(out, tone(note_hz(s) * (1 + detune), dur, brass, env,
                               vibrato=0.004, vib_rate=5.0 + 0.3 * j, phase=rng.uniform(0, TAU)),
                     0.16, 0.34 if j < 3 else 0.22)
    # a sparkle on top: soft bell partials
    bell = [(1, 1.0), (2.76, 0.4), (5.4, 0.2)]
    n = int(0.6 * RATE)
    benv = [math.exp(-i / (0.15 * RATE)) for i in range(n)]
    for k, s in enumerate((27, 31, 34)):   # C7, E7, G7 arpeggio
        mix_into(out, tone(note_hz(s), 0.6, bell, benv), 0.18 + 0.05 * k, 0.12)
    out = reverb(out, wet=0.25, tail=0.25)
    out = out[:int(1.45 * RATE)]
    return level(fade(out, 0.003, 0.12), 0.24)


def make_error():
    """Oh-oh: two soft rounded notes falling a minor third."""
    out = []
    voice = [(1, 1.0), (2, 0.45), (3, 0.25), (4, 0.08), (5, 0.05)]
    for at, semis, dur in ((0.0, -5, 0.2), (0.24, -8, 0.38)):   # E4 then C#4
        n = int(dur * RATE)
        env = adsr(n, 0.025, 0.08, 0.7, 0.12)
        f0 = note_hz(semis)
        for detune in (-0.002, 0.002):
            note = tone(f0 * (1 + detune), dur, voice, env, vibrato=0.006, vib_rate=6.0,
                        bend=0.03)
            mix_into(out, note, at, 0.5)
    out = filtered(out, ("lowpass", 2500.0, 0.7))
    out = reverb(out, wet=0.2, tail=0.3)
    return level(fade(out, 0.004, 0.08), 0.2)


def make_laser():
    """A short laser sweep: a falling chirp with a little echo."""
    dur = 0.32
    n = int(dur * RATE)
    out = []
    ph = 0.0
    ph2 = 0.0
    for i in range(n):
        t = i / n
        f = 2600.0 * (220.0 / 2600.0) ** (t ** 0.7)
        ph += TAU * f / RATE
        ph2 += TAU * f * 1.007 / RATE
        wob = 1.0 + 0.15 * math.sin(TAU * 38.0 * i / RATE)
        v = (math.sin(ph) + 0.35 * math.sin(3 * ph) + 0.18 * math.sin(5 * ph) + 0.5 * math.sin(ph2))
        env = min(1.0, i / (0.004 * RATE)) * (1.0 - t) ** 1.4
        out.append(v * env * wob)
    out = filtered(out, ("lowpass", 6000.0, 0.7), ("highpass", 120.0, 0.7))
    out = echo(out, 0.09, 0.35, 3)
    out = reverb(out, wet=0.15, tail=0.15)
    return level(fade(out, 0.002, 0.06), 0.2)


def make_cheer():
    """A small crowd cheering: voiced "yay" glides over a swell of breathy noise."""
    rng = random.Random(202)
    total = 1.4
    out = silence(total)
    # the crowd's breath: noise through a couple of vowel-like bands
    wash = noise(rng, total)
    wash = [0.6 * a + 0.4 * b for a, b in zip(filtered(wash, ("bandpass", 800.0, 1.5)),
                                               filtered(wash, ("bandpass", 2200.0, 2.0)))]
    n = len(wash)
    for i in range(n):
        t = i / RATE
        wash[i] *= min(1.0, t / 0.12) * (1.0 if t < 0.7 else max(0.0, 1 - (t - 0.7) / 0.7)) ** 1.5
    mix_into(out, wash, 0.0, 0.9)
    # voices: each a rising then falling glide on a vowel, shaped by formants
    for _ in range(14):
        start = rng.uniform(0.0, 0.35)
        dur = rng.uniform(0.5, 0.95)
        f0 = rng.uniform(180.0, 420.0)
        m = int(dur * RATE)
        ph = 0.0
        raw = []
        for i in range(m):
            u = i / m
            f = f0 * (1.0 + 0.35 * math.sin(math.pi * min(1.0, u * 1.6)) - 0.2 * u)
            f *= 1.0 + 0.012 * math.sin(TAU * 5.5 * i / RATE + start * 10)
            ph += TAU * f / RATE
            # a buzzy source: a few harmonics
            v = sum(math.sin(k * ph) / k for k in range(1, 12))
            v += 0.3 * rng.uniform(-1, 1)
            env = min(1.0, u / 0.1) * (1.0 - u) ** 1.2
            raw.append(v * env)
        vowel = rng.choice(((700.0, 1200.0), (600.0, 1800.0), (400.0, 2000.0)))
        shaped = [a + 0.7 * b for a, b in zip(filtered(raw, ("bandpass", vowel[0], 4.0)),
                                               filtered(raw, ("bandpass", vowel[1], 5.0)))]
        mix_into(out, shaped, start, rng.uniform(0.5, 1.0))
    # a few hand claps mixed in
    for _ in range(25):
        at = rng.uniform(0.05, 1.0)
        m = int(0.03 * RATE)
        clap = [rng.uniform(-1, 1) * math.exp(-i / (0.006 * RATE)) for i in range(m)]
        clap = filtered(clap, ("bandpass", rng.uniform(1000, 2200), 1.5))
        mix_into(out, clap, at, rng.uniform(0.3, 0.7))
    out = filtered(out, ("highpass", 150.0, 0.7))
    out = reverb(out, wet=0.3, tail=0.1)
    out = out[:int(total * RATE)]
    return level(fade(out, 0.01, 0.3), 0.22)


def snare_hit(rng, strength, length=0.12, body_hz=190.0, tone_decay=0.03, noise_decay=0.05,
              body_gain=0.8):
    m = int(length * RATE)
    rattle = filtered([rng.uniform(-1, 1) for _ in range(m)],
                      ("highpass", 1800.0, 0.7), ("lowpass", 9000.0, 0.7))
    out = []
    for i in range(m):
        t = i / RATE
        body = math.sin(TAU * body_hz * t) * math.exp(-t / tone_decay) * body_gain
        body += math.sin(TAU * body_hz * 1.6 * t) * math.exp(-t / (tone_decay * 0.6)) * 0.3
        out.append(strength * (body + rattle[i] * math.exp(-t / noise_decay)))
    return fade(out, 0.0005, 0.01)


def make_drumroll():
    """A snare roll of about two seconds, swelling, ending on a hit and a crash."""
    rng = random.Random(303)
    out = silence(2.2)
    t = 0.02
    end_of_roll = 1.72
    hand = 0
    while t < end_of_roll:
        u = t / end_of_roll
        strength = (0.25 + 0.55 * u ** 1.3) * (1.0 if hand == 0 else 0.85) * rng.uniform(0.85, 1.0)
        mix_into(out, snare_hit(rng, strength, 0.09, body_hz=rng.uniform(180, 200),
                                tone_decay=0.012, noise_decay=0.03, body_gain=0.35), t)
        t += 0.034 + rng.uniform(-0.003, 0.003)
        hand ^= 1
    # the final hit, with a cymbal crash above it
    mix_into(out, snare_hit(rng, 1.3, 0.3, tone_decay=0.06, noise_decay=0.09), end_of_roll + 0.03)
    crash_len = 0.45
    crash = filtered(noise(rng, crash_len), ("highpass", 4000.0, 0.7), ("bandpass", 7000.0, 0.6))
    crash = [v * math.exp(-i / (0.16 * RATE)) for i, v in enumerate(crash)]
    mix_into(out, crash, end_of_roll + 0.03, 0.9)
    out = reverb(out, wet=0.22, tail=0.0)
    out = out[:int(2.2 * RATE)]
    return level(fade(out, 0.003, 0.15), 0.22)


def make_applause():
    """Applause: a few hundred claps of filtered noise, thick then thinning."""
    rng = random.Random(404)
    total = 1.45
    out = silence(total)
    clap_len = int(0.04 * RATE)
    for _ in range(420):
        # more claps early, thinning towards the end
        at = total * 0.88 * rng.random() ** 1.35
        centre = rng.uniform(900.0, 2600.0)
        decay = rng.uniform(0.004, 0.011)
        burst = [rng.uniform(-1, 1) * math.exp(-i / (decay * RATE)) for i in range(clap_len)]
        burst = filtered(burst, ("bandpass", centre, rng.uniform(0.9, 1.8)))
        # each clap has a tiny double attack, as two palms rarely meet at once
        pre = int(rng.uniform(0.0005, 0.002) * RATE)
        burst = [b + (0.5 * burst[i - pre] if i >= pre else 0.0) for i, b in enumerate(burst)]
        mix_into(out, burst, at, rng.uniform(0.3, 1.0))
    out = filtered(out, ("highpass", 250.0, 0.7))
    out = reverb(out, wet=0.25, tail=0.0)
    n = len(out)
    for i in range(n):
        t = i / RATE
        out[i] *= min(1.0, t / 0.08)
    out = out[:int(total * RATE)]
    return level(fade(out, 0.01, 0.35), 0.2)


def make_sting():
    """A brass sting: a short pickup, then a held chord that swells and brightens."""
    out = []
    partials = sawish(12, 1.0)
    # pickup: two quick notes
    for at, s in ((0.0, -2), (0.09, 0)):      # G4, A4
        dur = 0.08
        n = int(dur * RATE)
        env = adsr(n, 0.01, 0.02, 0.8, 0.03)
        br = [0.55] * n
        for detune in (-0.003, 0.003):
            mix_into(out, tone(note_hz(s) * (1 + detune), dur, partials, env, bright=br), at, 0.35)
    # the chord: D major over a low D, swelling in
    dur = 1.15
    n = int(dur * RATE)
    base = adsr(n, 0.05, 0.0, 1.0, 0.35)
    swell = [min(1.0, 0.55 + 0.45 * (i / (0.45 * RATE))) for i in range(n)]
    env = [b * s for b, s in zip(base, swell)]
    bright = [0.35 + 0.6 * min(1.0, i / (0.5 * RATE)) for i in range(n)]
    for j, s in enumerate((-19, -7, -3, 0, 5)):   # D3, D4, F#4, A4, D5
        for detune in (-0.004, 0.0, 0.004):
            mix_into(out, tone(note_hz(s) * (1 + detune), dur, partials, env,
                               vibrato=0.003, vib_rate=4.8 + 0.25 * j, phase=j * 0.7,
                               bright=bright), 0.18, 0.3 if j else 0.4)
    out = filtered(out, ("lowpass", 5500.0, 0.7))
    out = reverb(out, wet=0.3, tail=0.2)
    out = out[:int(1.45 * RATE)]
    return level(fade(out, 0.004, 0.2), 0.24)


def make_beep():
    """A short, round 880 Hz beep."""
    dur = 0.12
    n = int(dur * RATE)
    env = adsr(n, 0.006, 0.04, 0.7, 0.045)
    out = tone(880.0, dur, [(1, 1.0), (2, 0.18), (3, 0.05)], env)
    return normalize(fade(out, 0.004, 0.02), 0.38)


SOUNDS = {
    "Musica.wav": make_click,
    "tada.wav": make_tada,
    "m_error.wav": make_error,
    "laserppt.wav": make_laser,
    "cheer.wav": make_cheer,
    "drumroll.wav": make_drumroll,
    "5applaus.wav": make_applause,
    "ds9sting.wav": make_sting,
    "beep.wav": make_beep,
}


def write_wave(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "media")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        write_wave(os.path.join(folder, name), samples)
        print(f"{name:14s} {len(samples) / RATE:5.2f} s")


if __name__ == "__main__":
    main()
