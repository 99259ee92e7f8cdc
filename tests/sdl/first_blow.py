#!/usr/bin/env python3
"""The game time of the first blow after a record's last key press: the record replayed in the simulator,
the hero's hit points asked for every 10 ms of game time, until they first fall.

    first_blow.py SIM RECORD      prints: CLICK_MS LAST_KEY_MS BLOW_MS
CLICK_MS is the game time of the record's first click, LAST_KEY_MS that of its last key press.
"""
import subprocess
import sys


def main():
    sim, record = sys.argv[1], sys.argv[2]
    lines = [l for l in open(record).read().splitlines() if l and not l.startswith("#")]
    script, times, now, first_click, last_key = [], [], 0, None, None
    for line in lines:
        word = line.split()[0]
        if word == "wait":
            # Ten milliseconds at a time, the hit points asked after each.
            left = int(line.split()[1])
            while left > 0:
                step = min(10, left)
                left -= step
                now += step
                script += [f"wait {step}", "get HeroHp"]
                times.append(now)
            continue
        if word in ("get", "screen", "order", "message", "hover"):
            continue  # queries change nothing
        if word in ("close", "ok"):
            break
        if word == "click" and first_click is None:
            first_click = now
        if word == "key":
            last_key = now
        script.append(line)
    # Long enough after the last key for any fight to begin.
    for _ in range(500):
        now += 10
        script += ["wait 10", "get HeroHp"]
        times.append(now)
    out = subprocess.run([sim], input="\n".join(script) + "\n", capture_output=True, text=True).stdout.split()
    if first_click is None or last_key is None or len(out) != len(times):
        sys.exit(f"first_blow.py: the record has no click or key, or the simulator answered {len(out)} of {len(times)}")
    hp = [int(v) for v in out]
    for i in range(1, len(hp)):
        if times[i] > last_key and hp[i] < hp[i - 1]:
            print(first_click, last_key, times[i])
            return 0
    sys.exit("first_blow.py: no blow after the last key")


if __name__ == "__main__":
    sys.exit(main())
