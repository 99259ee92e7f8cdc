# The effects' synthesiser: a parameter file of layered voices turned into mono samples, standard library only.
"""Synthesises one effect from its parameter file (assets/sounds/src/effects/*.sfx).

A parameter file is INI text. Its [sound] section holds what concerns the whole
effect; every other section is one voice, named freely, and the voices are
mixed. All times are in seconds, all pitches in hertz, all levels in decibels.

[sound]
  cue        what the effect answers to in the game (the catalogue's column)
  seed       seed of the noise generator (default 1)
  fade_in    raised-cosine fade at the start (default 0.002)
  fade_out   raised-cosine fade at the end (default 0.012)
  echo       delay of one echo, 0 for none (default 0)
  echo_level level of that echo and of each one after it (default -9)
  tail       how long the echoes may ring after the last voice (default 0.15)

[any voice]
  wave       sine, triangle, square, saw or noise
  start      when the voice begins (default 0)
  level      its level (default 0)
  attack, hold, decay   the envelope: a rise, a held level, a fall to silence
  punch      extra level at the start of the hold, fading over it, 0..1 (default 0)
  curve      how steeply the fall drops, 1 straight, 2 and more faster (default 2)
  freq       the starting pitch; for noise, how bright it is
  slide      pitch change in octaves per second (default 0)
  slide_accel  change of the slide, octaves per second per second (default 0)
  freq_min   the lowest the slide may go (default 20)
  notes      semitone steps from freq, one every note_time (arpeggio; default 0)
  note_time  how long each step of notes lasts
  vibrato, vibrato_rate   depth in semitones and rate of a vibrato
  duty, duty_sweep        the square's pulse width (0.5) and its change per second
  lowpass, lowpass_end    a resonant low-pass filter's cutoff at the start and the end
  resonance               that filter's resonance, 0..0.95 (default 0)
  highpass                a high-pass filter's cutoff (default 0: none)

Square and saw waves are band-limited (polyBLEP), so high notes do not alias
into a hiss; noise is a sample-and-hold of a fixed generator, so the same
seed gives the same sound on every machine and every Python.
"""

import configparser
import math

RATE = 48000
WAVES = ("sine", "triangle", "square", "saw", "noise")
SOUND_KEYS = {"cue", "seed", "fade_in", "fade_out", "echo", "echo_level", "tail"}
VOICE_KEYS = {"wave", "start", "level", "attack", "hold", "decay", "punch", "curve", "freq", "slide", "slide_accel",
              "freq_min", "notes", "note_time", "vibrato", "vibrato_rate", "duty", "duty_sweep", "lowpass",
              "lowpass_end", "resonance", "highpass"}


class Noise:
    """xorshift32: small, fast, and defined here so its numbers never change."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def db(level):
    return 10.0 ** (level / 20.0)


def poly_blep(t, dt):
    """The correction that rounds a jump of a naive wave at phase t (0..1)."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


class Voice:
    def __init__(self, name, section):
        get = section.getfloat
        self.name = name
        self.wave = section.get("wave", "square")
        if self.wave not in WAVES:
            raise ValueError(f"voice {name}: wave {self.wave!r} is none of {', '.join(WAVES)}")
        self.start = get("start", 0.0)
        self.level = db(get("level", 0.0))
        self.attack = get("attack", 0.0)
        self.hold = get("hold", 0.0)
        self.decay = get("decay", 0.1)
        self.punch = get("punch", 0.0)
        self.curve = get("curve", 2.0)
        self.freq = get("freq", 440.0)
        self.slide = get("slide", 0.0)
        self.slide_accel = get("slide_accel", 0.0)
        self.freq_min = get("freq_min", 20.0)
        self.notes = [float(n) for n in section.get("notes", "0").split()]
        self.note_time = get("note_time", 0.0)
        self.vibrato = get("vibrato", 0.0)
        self.vibrato_rate = get("vibrato_rate", 6.0)
        self.duty = get("duty", 0.5)
        self.duty_sweep = get("duty_sweep", 0.0)
        self.lowpass = get("lowpass", 0.0)
        self.lowpass_end = get("lowpass_end", self.lowpass)
        self.resonance = min(0.95, max(0.0, get("resonance", 0.0)))
        self.highpass = get("highpass", 0.0)
        if min(self.attack, self.hold, self.decay, self.start) < 0:
            raise ValueError(f"voice {name}: a time is negative")
        if len(self.notes) > 1 and self.note_time <= 0:
            raise ValueError(f"voice {name}: notes need a note_time")

    @property
    def length(self):
        return self.attack + self.hold + self.decay

    def envelope(self, t):
        if t < self.attack:
            return t / self.attack
        t -= self.attack
        if t < self.hold:
            return 1.0 + self.punch * (1.0 - t / self.hold)
        t -= self.hold
        if t < self.decay:
            return (1.0 - t / self.decay) ** self.curve
        return 0.0

    def pitch(self, t):
        octaves = self.slide * t + 0.5 * self.slide_accel * t * t
        f = max(self.freq_min, self.freq * 2.0 ** octaves)
        semitones = 0.0
        if len(self.notes) > 1:
            semitones = self.notes[min(len(self.notes) - 1, int(t / self.note_time))]
        if self.vibrato:
            semitones += self.vibrato * math.sin(2 * math.pi * self.vibrato_rate * t)
        return f * 2.0 ** (semitones / 12.0)

    def render(self, noise):
        """The voice's samples from its own start, envelope and filters applied."""
        count = int(round(self.length * RATE))
        out = [0.0] * count
        phase, noise_phase, held = 0.0, 0.0, noise.next()
        ic1 = ic2 = 0.0           # the low-pass filter's state
        a1 = a2 = a3 = 0.0
        hp_prev_in = hp_prev_out = 0.0
        hp_coef = math.exp(-2 * math.pi * self.highpass / RATE) if self.highpass > 0 else 0.0
        for i in range(count):
            t = i / RATE
            f = self.pitch(t)
            dt = min(0.49, f / RATE)
            if self.wave == "sine":
                s = math.sin(2 * math.pi * phase)
            elif self.wave == "triangle":
                s = 4.0 * abs(phase - 0.5) - 1.0
            elif self.wave == "saw":
                s = 2.0 * phase - 1.0 - poly_blep(phase, dt)
            elif self.wave == "square":
                duty = min(0.95, max(0.05, self.duty + self.duty_sweep * t))
                s = (1.0 if phase < duty else -1.0) + poly_blep(phase, dt) - poly_blep((phase - duty) % 1.0, dt)
            else:
                # A new random value 16 times a period: a low freq rumbles, a high one hisses.
                noise_phase += 16.0 * f / RATE
                if noise_phase >= 1.0:
                    noise_phase -= int(noise_phase)
                    held = noise.next()
                s = held
            phase += f / RATE
            phase -= int(phase)
            if self.lowpass > 0:
                if i % 16 == 0:  # the cutoff moves slowly: new coefficients every 16 samples are plenty
                    cutoff = self.lowpass * (self.lowpass_end / self.lowpass) ** (t / max(self.length, 1e-9))
                    g = math.tan(math.pi * min(cutoff, 0.45 * RATE) / RATE)
                    k = 2.0 - 2.0 * self.resonance
                    a1 = 1.0 / (1.0 + g * (g + k))
                    a2 = g * a1
                    a3 = g * a2
                # A trapezoidal state-variable filter: stable at any cutoff and resonance.
                v3 = s - ic2
                v1 = a1 * ic1 + a2 * v3
                v2 = ic2 + a2 * ic1 + a3 * v3
                ic1 = 2.0 * v1 - ic1
                ic2 = 2.0 * v2 - ic2
                s = v2
            if hp_coef:
                hp_out = hp_coef * (hp_prev_out + s - hp_prev_in)
                hp_prev_in, hp_prev_out = s, hp_out
                s = hp_out
            out[i] = s * self.envelope(t) * self.level
        return out


def read(path):
    parser = configparser.ConfigParser(inline_comment_prefixes=("#",), interpolation=None)
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    if not parser.has_section("sound"):
        raise ValueError("no [sound] section")
    # A misspelt parameter would otherwise be ignored without a word.
    for name in parser.sections():
        unknown = set(parser[name]) - (SOUND_KEYS if name == "sound" else VOICE_KEYS)
        if unknown:
            raise ValueError(f"[{name}] has no parameter {', '.join(sorted(unknown))}")
    voices = [Voice(name, parser[name]) for name in parser.sections() if name != "sound"]
    if not voices:
        raise ValueError("no voice")
    return parser["sound"], voices


def synthesise(path):
    """The effect's mono samples at RATE, faded at both ends, and its cue."""
    sound, voices = read(path)
    noise = Noise(sound.getint("seed", 1))
    end = max(v.start + v.length for v in voices)
    echo = sound.getfloat("echo", 0.0)
    echo_gain = db(sound.getfloat("echo_level", -9.0))
    if echo > 0:
        end += sound.getfloat("tail", 0.15)
    mix = [0.0] * int(math.ceil(end * RATE))
    for voice in voices:
        offset = int(round(voice.start * RATE))
        for i, s in enumerate(voice.render(noise)):
            if offset + i < len(mix):
                mix[offset + i] += s
    if echo > 0:
        delay = int(round(echo * RATE))
        for i in range(delay, len(mix)):
            mix[i] += mix[i - delay] * echo_gain
    dc_blocker(mix)
    fade(mix, sound.getfloat("fade_in", 0.002), sound.getfloat("fade_out", 0.012))
    cue = sound.get("cue")
    if not cue:
        raise ValueError("[sound] names no cue")
    return mix, cue


def dc_blocker(samples):
    """A 10 Hz high-pass: pulse waves and slides leave an offset that would thump when faded."""
    r = math.exp(-2 * math.pi * 10.0 / RATE)
    prev_in = prev_out = 0.0
    for i, x in enumerate(samples):
        prev_out = x - prev_in + r * prev_out
        prev_in = x
        samples[i] = prev_out


def fade(samples, fade_in, fade_out, silence=0.0):
    """Raised-cosine fades, after and before `silence` seconds of silence at each edge: the first
    and last sample are exactly zero, so nothing clicks."""
    n = len(samples)
    quiet = min(n // 4, int(round(silence * RATE)))
    a = min(n // 4, max(1, int(round(fade_in * RATE))))
    b = min(n // 4, max(1, int(round(fade_out * RATE))))
    for i in range(quiet):
        samples[i] = samples[n - 1 - i] = 0.0
    for i in range(a):
        samples[quiet + i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        samples[n - 1 - quiet - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
