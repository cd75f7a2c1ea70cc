#!/usr/bin/env python3
"""Writes the five short sounds of Setup's hello entry into resources/sounds/: one format for all
(22,050 Hz, mono, 16-bit PCM), each synthesised here from sine partials with soft envelopes.
Run it again only to change them: the WAV files are committed."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050


def tone(seconds, partials, attack=0.004, decay=8.0, sweep=None, swell=False):
    """partials: (frequency, amplitude); sweep: (from, to) multiplier of every frequency."""
    frames = int(seconds * RATE)
    out = []
    phases = [0.0] * len(partials)
    for i in range(frames):
        t = i / RATE
        f_scale = 1.0
        if sweep:
            f_scale = sweep[0] + (sweep[1] - sweep[0]) * min(1.0, t / seconds)
        if swell:
            envelope = (t / seconds) ** 2 * min(1.0, (seconds - t) / 0.04)
        else:
            envelope = min(1.0, t / attack) * math.exp(-decay * t) * min(1.0, (seconds - t) / 0.01)
        value = 0.0
        for k, (frequency, amplitude) in enumerate(partials):
            phases[k] += 2 * math.pi * frequency * f_scale / RATE
            value += amplitude * math.sin(phases[k])
        out.append(int(max(-1.0, min(1.0, value * envelope)) * 32767 * 0.8))
    return out


SOUNDS = {
    "pop-low": tone(0.12, [(330, 0.7), (660, 0.15)], decay=30, sweep=(1.3, 0.8)),
    "pop-high": tone(0.12, [(520, 0.7), (1040, 0.15)], decay=30, sweep=(1.3, 0.8)),
    "blip": tone(0.08, [(988, 0.5)], decay=40),
    "swell": tone(0.5, [(440, 0.25), (554, 0.2), (659, 0.2)], swell=True),
    "chime": tone(1.4, [(880, 0.4), (1320, 0.2), (1760, 0.1)], decay=3.2),
}

if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "resources" / "sounds"
    folder.mkdir(exist_ok=True)
    for name, samples in SOUNDS.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
