#!/usr/bin/env python3
"""Plays a whole game to the victory in the real window through real X input and records it, asking the game the way.

    tools/record-playthrough.py [--hero CLASS] [--right-only] [FILE]     the window, recorded to FILE (default whole_game.rec)
    tools/record-playthrough.py --headless [--hero CLASS] [--right-only] [FILE]   the same plan in the simulator alone;
                                                                          FILE gets the script

CLASS is human (the default), spirit or troll: the hero chosen at the selection. --right-only leaves
the golem be and never takes the left path, so the slimes there chase the whole game long, their
pursuit ticking on while the victory's box is open.

The desktop game runs under a virtual display (Xvfb) as `orbovarn --record FILE` and is driven with
xdotool's keys and clicks as a player would: a human hero (or the class asked for), item 3 bought and equipped, the warriors'
arena on the right path, potions from the tree, the left path through the scorpions and the slimes to
the golem (tried again after every defeat, with potions when there is gold for them), home, the right
path to the beast, beaten and then visited again for its reward until items 4 and 2 can be bought,
those equipped, and the centre portal to the demon, until the victory's box "you are win", which is
dismissed. The game then ends and the record is complete; the script checks that the simulator
replays it with every answer the same.

Nothing of the game's rules is written here: the simulator (orbovarn-sim) is asked. A Shift press (a
key that moves nothing; it stays in the record as `key 16`) brings the record up to the moment, and a
simulator given the record so far is the game as it is now: it answers the hero's place, hit points
and gold, the bosses' hit points, and where each gate lies. A route (from the hub through the
scorpions and the slimes up to the golem, say) is found in that simulator a key at a time: each arrow
is pressed there and kept, the hero's place read after it, until the screen changes to the one the
gate leads to; so the walking rule, its edges, the gates' inside test and where each gate puts the
hero are the game's own. The route is then sent to the window as one burst of keys, and the hero
crosses an arena in the time the keys take to type. The prices of the items and the potion are found
the same way, by buying them in a simulator with a full purse, and everything clicked is clicked at
the middle of its component as the game lays it out. What the script names are the game's
components (the gates, the merchant, the items, the slots) and the screen each gate leads to, and it
says so loudly when the game disagrees. A defeat anywhere sends the hero to the hub, and the plan goes
on from there. Running the script again gives another record, as the fights' timing differs;
tests/records/whole_game.rec is one.

--headless plays the same plan in a simulator instead of the window, time passing only as the script
waits (a few milliseconds between keys, as xdotool types them), and FILE gets the script it played;
CTest runs it so that the plan keeps reaching the victory as the game changes.

    GAME=... SIM=...  other builds than build/release's
    SHOT=FILE.png     also keeps a screenshot of the victory's box
A run in the window takes two to four minutes; a headless one a few seconds.
"""

import os
import select
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
XVFB_GAME = os.path.join(HERE, "tools", "xvfb-game.sh")

LEFT, UP, RIGHT, DOWN, SHIFT = 37, 38, 39, 40, 16
KEY_NAMES = {LEFT: "Left", UP: "Up", RIGHT: "Right", DOWN: "Down"}
HERO = "Image1"  # the hero's sprite on the hub and in every arena
CLASSES = {"human": "RadioButton1", "spirit": "RadioButton2", "troll": "RadioButton3"}  # the selection's buttons

# The ways between the screens, as (screen, its gate, the screen the gate leads to).
HOME = {  # from each arena one screen nearer the hub
    "Form10": ("Image2", "Form9"), "Form9": ("Image6", "Form6"), "Form6": ("Image2", "Form3"),
    "Form8": ("Image6", "Form7"), "Form7": ("Image6", "Form5"), "Form5": ("Image2", "Form3"),
}
LEFT_PATH = [("Form3", "Image39", "Form6"), ("Form6", "Image7", "Form9"), ("Form9", "Image3", "Form10")]
RIGHT_PATH = [("Form3", "Image40", "Form5"), ("Form5", "Image6", "Form7"), ("Form7", "Image3", "Form8")]
CENTRE_PORTAL = ("Image41", "Form11")
GOLEM, BEAST, DEMON = "Image3", "Image2", "Image2"  # the bosses' sprites on Form10, Form8 and Form11

# What the hub's shop and the characteristics screen are clicked at.
MERCHANT, SHOP_BACK = "Image7", "Button1"  # the first merchant and his shop's back button
TREE, POTION, POTION_BACK = "Image38", "Image42", "BitBtn1"
ITEM_2, ITEM_3, ITEM_4 = "Image21", "Image22", "Image23"
SLOTS = {2: "Image2", 4: "Image4", 5: "Image5"}  # Form4's slots by number
SHOW_VALUES, BACK = "Button2", "Button1"  # Form4's "Обновить" and "Назад"

# The window's own drawing, which no simulator answer describes: where the menu bar shows
# "ХАРАКТЕРИСТИКИ", and the victory's box (its navy title bar and grey face, and its OK), in
# logical points of the game's picture.
MENU_POINTS = {"N1": (60, 12)}
VICTORY_COLOURS = [(400, 322, "000080"), (400, 420, "f0f0f0")]
VICTORY_OK = (511, 408)


def say(text):
    print(f"record-playthrough: {text}", file=sys.stderr, flush=True)


class Failed(Exception):
    pass


def fail(text):
    raise Failed(text)


# --- The simulator --------------------------------------------------------------------------------

# The commands that print an answer, one line each.
ANSWERING = {"hover", "get", "screen", "order", "message"}


class Sim:
    """orbovarn-sim playing `script` (a record so far, its answers set aside), then answering
    commands one at a time."""

    def __init__(self, path, script=""):
        self.errors = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors, bufsize=0)
        self.pending = b""
        answers = sum(1 for line in script.splitlines() if line.split()[:1] and line.split()[0] in ANSWERING)
        self.send(script)
        for _ in range(answers):
            self.line()
        self.do()

    def send(self, text):
        if text and not text.endswith("\n"):
            text += "\n"
        try:
            self.proc.stdin.write(text.encode())
            self.proc.stdin.flush()
        except BrokenPipeError:
            fail(f"the simulator stopped reading: {self.error_text()}")

    def error_text(self):
        with open(f"/proc/self/fd/{self.errors.fileno()}", "rb") as errors:  # its own offset
            return errors.read().decode(errors="replace").strip() or "no error line"

    def line(self, timeout=60):
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.proc.stdout], [], [], timeout)
            if not ready:
                fail(f"the simulator did not answer in {timeout} s: {self.error_text()}")
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                fail(f"the simulator ended: {self.error_text()}")
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode()

    def do(self, *commands, last=False):
        """Commands that answer nothing (keys, clicks, waits), each run before this returns unless
        they are the `last` the game takes; a refused one stops the script."""
        if last:
            self.send("\n".join(commands))
        else:
            self.ask("screen", first=commands)

    def ask(self, *queries, first=()):
        """The answers to `queries`, after the commands `first` that answer nothing."""
        self.send("\n".join([*first, *queries]))
        answers = [self.line() for _ in queries]
        # An error line is written as its command runs, before the answers after it.
        if os.fstat(self.errors.fileno()).st_size:
            fail(f"the simulator refused a command: {self.error_text()}")
        return answers

    def get(self, path):
        return self.ask(f"get {path}")[0]

    def num(self, path):
        return int(self.get(path))

    def rect(self, screen, component):
        return tuple(int(v) for v in self.ask(*(f"get {screen}.{component}.{p}" for p in
                                                ("Left", "Top", "Width", "Height"))))

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.proc.stdin.close()
        self.proc.stdout.close()
        self.errors.close()


# --- Routes ---------------------------------------------------------------------------------------

class Route:
    """Arrow keys found in a simulator of the game as it is now: each is pressed there and kept, so
    the route ends where the game puts the hero."""

    def __init__(self, sim):
        self.sim = sim
        self.keys = []
        self.screen = sim.ask("screen")[0]
        self.speed = sim.num("HeroSpeed")

    def hero(self):
        left, top = self.sim.ask(f"get {self.screen}.{HERO}.Left", f"get {self.screen}.{HERO}.Top")
        return int(left), int(top)

    def press(self, key):
        """Presses `key`; True if the hero is on another screen after it."""
        self.keys.append(key)
        screen = self.sim.ask("screen", first=[f"key {key}"])[0]
        moved = screen != self.screen
        self.screen = screen
        return moved

    def toward(self, x, y):
        """Walks across towards x, then up or down towards y, while a step brings the hero nearer
        and the game lets it step; True if a step took it to another screen, where it stops."""
        for axis, (back, on) in ((0, (LEFT, RIGHT)), (1, (UP, DOWN))):
            while True:
                here = self.hero()
                gap = (x, y)[axis] - here[axis]
                if 2 * abs(gap) <= self.speed:
                    break
                if self.press(back if gap < 0 else on):
                    return True
                if self.hero() == here:
                    break  # an edge the game does not step past
        return False

    def through(self, gate, to):
        """Into the middle of `gate`, on to the screen `to` it leads to."""
        screen = self.screen
        left, top, width, height = self.sim.rect(screen, gate)
        _, _, hero_width, hero_height = self.sim.rect(screen, HERO)
        if not self.toward(left + (width - hero_width) // 2, top + (height - hero_height) // 2):
            fail(f"walking into {screen}'s {gate} at {left},{top} does not leave {screen}")
        if self.screen != to:
            fail(f"{screen}'s {gate} led to {self.screen}, not {to}")

    def home(self):
        while self.screen in HOME:
            self.through(*HOME[self.screen])

    def onward(self, path):
        """Through `path`'s gates to its last screen, home first from a screen off the path."""
        if self.screen not in [way[0] for way in path] + [path[-1][2]]:
            self.home()
        for screen, gate, to in path:
            if self.screen == screen:
                self.through(gate, to)

    def to_corner_of(self, sprite):
        """Up to `sprite`'s top-left corner: an enemy's pursuit makes for the hero's, so that is
        where a boss comes to fight."""
        left, top, _, _ = self.sim.rect(self.screen, sprite)
        screen = self.screen
        if self.toward(left, top):
            fail(f"walking to {screen}'s {sprite} led to {self.screen}")


# --- The players ----------------------------------------------------------------------------------

class Window:
    """The real game in a window on a virtual display, played by xdotool, recording to `record`."""

    def __init__(self, record):
        self.record = record
        self.game = None
        self.xvfb = None
        self.config = None
        self.window = None
        self.saves = None
        self.started = time.monotonic()

    def start(self, game):
        display_r, display_w = os.pipe()
        # -noreset: the server must not reset when a probe such as xdpyinfo disconnects.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(display_w), "-noreset", "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"], pass_fds=[display_w],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(display_w)
        ready, _, _ = select.select([display_r], [], [], 20)
        number = os.read(display_r, 64).decode().split()[0] if ready else ""
        os.close(display_r)
        if not number:
            fail("Xvfb did not start")
        os.environ["DISPLAY"] = f":{number}"
        self.wait_for(20, lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0,
                      "Xvfb did not answer")
        # The game's own language, whose screens the plan reads, and settings of its own that have the card
        # that teaches the game read: the player's own are never touched.
        self.config = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.config, "orbovarn"))
        with open(os.path.join(self.config, "orbovarn", "settings"), "w") as settings:
            settings.write("guide-read=yes\n")
        env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        env.update(LANG="C.UTF-8", XDG_CONFIG_HOME=self.config)
        # A save folder of its own too: the player's saved game is neither offered nor written over.
        self.saves = tempfile.TemporaryDirectory()
        env.update(XDG_DATA_HOME=self.saves.name)
        self.game = subprocess.Popen([game, "--new", "--record", self.record], env=env)

        def splash():
            if self.game.poll() is not None:
                fail("the game ended before its window appeared")
            found = subprocess.run(["xdotool", "search", "--name", "^Form1$"], capture_output=True, text=True)
            return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None
        self.window = self.wait_for(60, splash, "no splash window appeared")
        say(f"recording to {self.record} on {os.environ['DISPLAY']}")

    def stop(self):
        for proc in (self.game, self.xvfb):
            if proc and proc.poll() is None:
                proc.kill()
                proc.wait()
        if self.config:
            shutil.rmtree(self.config, ignore_errors=True)

    @staticmethod
    def wait_for(seconds, test, failure):
        deadline = time.monotonic() + seconds
        while True:
            found = test()
            if found:
                return found
            if time.monotonic() > deadline:
                fail(failure)
            time.sleep(0.2)

    def helper(self, *words):
        """One of tools/xvfb-game.sh's functions on the game's window."""
        command = f"source {shlex.quote(XVFB_GAME)}; game_window={self.window}; " + shlex.join(words)
        done = subprocess.run(["bash", "-c", command], capture_output=True, text=True)
        if done.returncode != 0 and done.stderr:
            fail(done.stderr.strip())
        return done.returncode == 0

    @staticmethod
    def xdotool(*words):
        done = subprocess.run(["xdotool", *words], capture_output=True, text=True)
        if done.returncode != 0:
            fail(f"xdotool {' '.join(words[:2])}: {done.stderr.strip()}")

    def now(self):
        return time.monotonic() - self.started

    def wait(self, seconds):
        time.sleep(seconds)

    def screen(self):
        return subprocess.run(["xdotool", "getwindowname", self.window], capture_output=True,
                              text=True).stdout.strip()

    def expect(self, screen):
        self.wait_for(20, lambda: self.screen() == screen, f"the window is titled {self.screen()}, not {screen}")

    def keys(self, keys):
        # One quick burst, as fast as a player drumming on the arrows.
        if keys:
            self.xdotool("key", "--delay", "5", *(KEY_NAMES[k] for k in keys))
        time.sleep(0.3)

    def click(self, point, component):
        self.helper("click_at", str(point[0]), str(point[1]))

    def menu(self, item):
        self.helper("click_at", *map(str, MENU_POINTS[item]))

    def victory_shown(self):
        return all(self.helper("colour_is", str(x), str(y), colour) for x, y, colour in VICTORY_COLOURS)

    def dismiss(self, shot):
        if shot:
            self.helper("shoot", shot)
        self.helper("click_at", *map(str, VICTORY_OK))

    def growing(self):
        """Where the record grows while the game runs: the file beside it that the game renames
        over it when the game ends."""
        folder, name = os.path.split(self.record)
        return os.path.join(folder, f".{name}.{self.game.pid}.tmp")

    def record_now(self):
        """The record up to a Shift press made now: the game as it is at that press."""
        with open(self.growing()) as f:
            before = len(f.read().splitlines())
        self.xdotool("key", "shift")

        def grown():
            with open(self.growing()) as f:
                lines = f.read().split("\n")
            for i in range(len(lines) - 1, before - 1, -1):
                if lines[i] == f"key {SHIFT}" and i < len(lines) - 1:  # a whole line
                    return "\n".join(lines[:i + 1]) + "\n"
            return None
        return self.wait_for(20, grown, "the record did not take the Shift press")

    def finish(self, sim):
        self.wait_for(30, lambda: self.game.poll() is not None, "the game did not end after the victory")
        if self.game.returncode != 0:
            fail(f"the game ended with status {self.game.returncode}")
        with open(self.record) as f:
            text = f.read()
        if "ok" not in text.splitlines():
            fail("the record has no ok for the victory's box")
        expected = [line[3:] if line.startswith("#> ") else line[2:] for line in text.splitlines()
                    if line.startswith("#>")]
        replay = subprocess.run([sim], input=text, capture_output=True, text=True)
        if replay.returncode != 0:
            fail(f"the simulator failed on the record: {replay.stderr.strip()}")
        if replay.stdout.splitlines() != expected:
            fail("the simulator replays another game than the record")
        inputs = sum(1 for line in text.splitlines() if line.split()[:1] and line.split()[0] in
                     ("key", "click", "menu", "ok"))
        seconds = sum(int(line.split()[1]) for line in text.splitlines() if line.startswith("wait ")) // 1000
        return f"{inputs} inputs, {seconds} s of game time; the simulator gives every answer the same"


class Headless:
    """The game in a simulator, time passing only as the script waits; `script` gets what it played."""

    def __init__(self, sim, script):
        self.sim_path = sim
        self.script = script
        self.lines = []
        self.ms = 0
        self.game = None

    def start(self, _game):
        self.game = Sim(self.sim_path)

    def stop(self):
        if self.game:
            self.game.close()
        if self.script:
            with open(self.script, "w") as f:
                f.write("\n".join(self.lines) + "\n")

    def play(self, *commands, last=False):
        self.lines.extend(commands)
        self.game.do(*commands, last=last)

    def now(self):
        return self.ms / 1000

    def wait(self, seconds):
        self.play(self.waiting(seconds))

    def waiting(self, seconds):
        ms = round(seconds * 1000)
        self.ms += ms
        return f"wait {ms}"

    def screen(self):
        return self.game.ask("screen")[0]

    def expect(self, screen):
        if self.screen() != screen:
            fail(f"the game shows {self.screen()}, not {screen}")

    def keys(self, keys):
        # A few milliseconds between the keys, as xdotool types them.
        self.play(*(c for key in keys for c in (f"key {key}", self.waiting(0.005))), self.waiting(0.3))

    def click(self, point, component):
        self.play(self.waiting(0.1), f"click {component}")

    def menu(self, item):
        self.play(self.waiting(0.1), f"menu {item}")

    def victory_shown(self):
        return self.game.ask("message")[0] == "you are win"

    def dismiss(self, _shot):
        self.play("ok", last=True)

    def record_now(self):
        return "\n".join(self.lines) + "\n"

    def finish(self, _sim):
        # The victory's ok closed the last screen: the game, and the simulator with it, ended.
        try:
            status = self.game.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the game did not end after the victory")
        if status != 0:
            fail(f"the simulator ended with status {status}: {self.game.error_text()}")
        return f"{len(self.lines)} lines, {self.ms // 1000} s of game time"


# --- The plan -------------------------------------------------------------------------------------

# What is read from the game each time it is looked at, by the name `state` keeps it under.
QUERIES = ["screen", "HeroHp", "Gold", "HeroSpeed", "HeroAttack", "Form10.BossHp", "Form8.BossHp", "Form11.BossHp",
           "Form5.Image3.Picture", "Form5.Image4.Picture", "Form5.Image5.Picture", "Form5.Image7.Picture",
           f"Form4.{SLOTS[4]}.Picture", f"Form4.{SLOTS[5]}.Picture",
           f"Form3.{ITEM_4}.Picture", f"Form3.{ITEM_2}.Picture"]
PLACES = {"Form3", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10"}


class Plan:
    def __init__(self, player, sim, shot, hero="human", left_path=True):
        self.player = player
        self.hero = hero
        self.left_path = left_path
        self.sim_path = sim
        self.shot = shot
        self.layout = Sim(sim)  # the screens as created: nothing clicked here ever moves
        self.oracle = None
        self.fresh = False  # the oracle is the game as it is: nothing done since the look
        self.state = {}
        self.warriors_met = False
        self.golem_tries = self.beast_visits = self.demon_tries = 0
        self.gold_before = 0
        self.won = False
        self.prices = {}

    # Looking at the game.

    def look(self):
        for _ in range(3):
            text = self.player.record_now()
            if self.oracle:
                self.oracle.close()
            self.oracle = Sim(self.sim_path, text)
            self.fresh = True
            answers = self.oracle.ask(*(q if q == "screen" else f"get {q}" for q in QUERIES))
            self.state = dict(zip(QUERIES, answers))
            # A fight may have sent the hero elsewhere since the Shift press: then look again.
            if self.state["screen"] == self.player.screen():
                return
            self.player.wait(0.5)
        fail(f"the simulator sees {self.state['screen']} where the window shows {self.player.screen()}")

    def num(self, name):
        return int(self.state[name])

    def route(self):
        if not self.fresh:
            self.look()
        self.fresh = False  # the route moves the oracle's hero on
        return Route(self.oracle)

    def go(self, route):
        self.fresh = False
        self.player.keys(route.keys)

    # Clicking.

    def click(self, screen, component):
        self.player.expect(screen)
        left, top, width, height = self.layout.rect(screen, component)
        # A screen with a menu bar has its client area below it, at the foot of the picture.
        bar = self.layout.num("Form1.ClientHeight") - self.layout.num(f"{screen}.ClientHeight")
        self.fresh = False
        self.player.click((left + width // 2, top + height // 2 + bar), component)

    def menu(self, screen, item):
        self.player.expect(screen)
        self.fresh = False
        self.player.menu(item)

    def equip(self, item, slot):
        """Chooses an item at the first merchant and places it in a slot of the characteristics
        screen, then shows the values and comes back."""
        self.click("Form3", MERCHANT)
        self.click("Form3", item)
        self.menu("Form3", "N1")
        self.click("Form4", SLOTS[slot])  # the item is paid for and takes effect
        self.click("Form4", SHOW_VALUES)
        self.player.wait(0.3)
        self.click("Form4", BACK)
        self.click("Form3", SHOP_BACK)

    def buy_potions(self, most):
        n = min(self.num("Gold") // self.prices["potion"], most)
        if n <= 0:
            return
        say(f"buying {n} potions")
        self.click("Form3", TREE)
        for _ in range(n):
            self.click("Form3", POTION)
        self.click("Form3", POTION_BACK)

    def learn_prices(self):
        """What the potion and items 2 and 4 cost, found by buying them in a simulator of the hub
        with a full purse: the gold each takes."""
        sim = Sim(self.sim_path, self.player.record_now())
        try:
            if sim.ask("screen")[0] != "Form3":
                fail("the prices are learnt on the hub")
            full = 1000000
            sim.do(f"set Gold {full}", f"click {TREE}", f"click {POTION}")
            self.prices["potion"] = full - sim.num("Gold")
            for item, slot in ((ITEM_4, 4), (ITEM_2, 5)):
                sim.do(f"set Gold {full}", f"click {MERCHANT}", f"click {item}", "menu N1", f"click {SLOTS[slot]}",
                       f"click {BACK}", f"click {SHOP_BACK}")
                self.prices[item] = full - sim.num("Gold")
        finally:
            sim.close()
        if min(self.prices.values()) <= 0:
            fail(f"buying in the simulator took no gold: {self.prices}")
        say(f"a potion costs {self.prices['potion']}, item 4 {self.prices[ITEM_4]}, item 2 {self.prices[ITEM_2]}")

    # What the hero goes for next.

    def items_placed(self):
        return (self.state[f"Form4.{SLOTS[4]}.Picture"] == self.state[f"Form3.{ITEM_4}.Picture"] and
                self.state[f"Form4.{SLOTS[5]}.Picture"] == self.state[f"Form3.{ITEM_2}.Picture"])

    def goal(self):
        if not self.warriors_met:
            return "warriors"
        if self.left_path and not self.golem_beaten():
            return "golem"
        if not self.items_placed():
            wanted = self.prices[ITEM_4] + self.prices[ITEM_2]
            return "beast" if self.num("Form8.BossHp") > 0 or self.num("Gold") < wanted else "items"
        return "demon"

    def warriors_fallen(self):
        fallen = self.state["Form5.Image7.Picture"]  # the beaten look's holder
        return all(self.state[f"Form5.{w}.Picture"] == fallen for w in ("Image3", "Image4", "Image5"))

    def golem_beaten(self):
        return self.num("Form10.BossHp") <= 0

    def beast_paid(self):
        # The beast's first tick after an entry pays when it is beaten, the first time or again.
        return self.num("Form8.BossHp") <= 0 and self.num("Gold") > self.gold_before

    def fight(self, screen, done, boss=None):
        """Waits while the hero stays on `screen` until `done` holds, looking every few seconds;
        False if the hero was sent back to the hub. A boss that has stopped out of reach (a boss
        only steps on diagonals, and one level with the hero on a side may stand still) is walked
        up to again."""
        deadline = self.player.now() + 120
        blows = None
        while self.player.now() < deadline:
            self.player.wait(2)
            self.fresh = False
            if self.player.screen() != screen:
                return False
            self.look()
            if self.state["screen"] != screen:
                return False
            if done():
                return True
            hp = (self.state["HeroHp"], self.state.get(f"{screen}.BossHp"))
            if boss and hp == blows:
                say(f"no blows on {screen}: up to the boss again")
                route = self.route()
                route.to_corner_of(boss)
                self.go(route)
            blows = hp
        fail(f"the fight on {screen} did not end in two minutes")

    def fight_demon(self):
        self.player.expect("Form11")
        say("the demon fights the hero")
        deadline = self.player.now() + 120
        blows = None
        while self.player.now() < deadline:
            self.player.wait(1)
            self.fresh = False
            # The box first: a blow that beat both shows it over the hub.
            if self.player.victory_shown():
                say('"you are win"')
                self.player.dismiss(self.shot)
                self.won = True
                return
            if self.player.screen() != "Form11":
                say("the demon has beaten the hero")
                return
            # Pursuit elsewhere still running (the slimes', never met) turns the demon's steps
            # aside: where no blow falls, the hero goes up to him.
            self.look()
            if self.state["screen"] != "Form11":
                continue
            hp = (self.state["HeroHp"], self.state["Form11.BossHp"])
            if hp == blows:
                say("no blows on Form11: up to the demon again")
                route = self.route()
                route.to_corner_of(DEMON)
                self.go(route)
            blows = hp
        fail("the demon's fight did not end in two minutes")

    def play_on(self):
        """One step of the plan, from the state just looked at."""
        screen = self.state["screen"]
        goal = self.goal()
        if goal == "warriors":
            if screen != "Form5":
                say("the right portal, to the warriors")
                route = self.route()
                route.home()
                route.onward(RIGHT_PATH[:1])
                self.go(route)
                return
            say("the warriors fight the hero")
            if not self.fight("Form5", self.warriors_fallen):
                return
            self.warriors_met = True
            say(f"the warriors are beaten, {self.state['Gold']} gold: back to the hub for potions")
            route = self.route()
            route.home()
            self.go(route)
        elif goal == "golem":
            if screen == "Form3":
                # The golem keeps its wounds: more hit points take more of his.
                self.buy_potions(3)
                self.golem_tries += 1
                if self.golem_tries > 15:
                    fail("the golem still stands after 15 tries")
                say(f"to the golem (try {self.golem_tries}; he has {self.state['Form10.BossHp']} hit points)")
            route = self.route()
            route.onward(LEFT_PATH)
            route.to_corner_of(GOLEM)  # he comes on
            self.go(route)
            if self.player.screen() != "Form10":
                return
            if self.fight("Form10", self.golem_beaten, GOLEM):
                say(f"the golem is beaten: {self.state['HeroHp']} hit points, {self.state['Gold']} gold")
            else:
                say("the golem has beaten the hero")
        elif goal == "beast":
            self.gold_before = self.num("Gold")
            route = self.route()
            if screen == "Form8" and self.num("Form8.BossHp") <= 0:
                # Out and in again: he pays once more.
                route.through(*HOME["Form8"])
                route.onward(RIGHT_PATH)
            else:
                say(f"to the beast ({self.state['Form8.BossHp']} hit points)")
                route.onward(RIGHT_PATH)
                route.to_corner_of(BEAST)  # into his reach
            self.go(route)
            if self.player.screen() != "Form8":
                return
            self.beast_visits += 1
            if self.beast_visits > 10:
                fail("the beast has not paid enough in 10 visits")
            if self.fight("Form8", self.beast_paid, BEAST):
                say(f"the beast pays: {self.state['Gold']} gold, attack {self.state['HeroAttack']}")
        elif goal == "items":
            if screen != "Form3":
                route = self.route()
                route.home()
                self.go(route)
                return
            say(f"items 4 and 2, with {self.state['Gold']} gold")
            self.equip(ITEM_4, 4)
            self.equip(ITEM_2, 5)
            self.look()
            if not self.items_placed():
                fail("the items were not placed")
        else:
            if screen != "Form3":
                route = self.route()
                route.home()
                self.go(route)
                return
            self.demon_tries += 1
            if self.demon_tries > 3:
                fail("the demon still stands after 3 tries")
            self.buy_potions(5)
            say(f"the centre portal, to the demon (attack {self.state['HeroAttack']}, "
                f"{self.state['HeroHp']} hit points)")
            route = self.route()
            route.through(*CENTRE_PORTAL)
            self.go(route)
            self.fight_demon()

    def play(self):
        self.click("Form1", "Button1")  # "продолжить"
        self.click("Form2", CLASSES[self.hero])  # человек, дух or троль
        self.click("Form2", "Button1")  # "начать"
        self.player.expect("Form3")
        self.learn_prices()
        self.equip(ITEM_3, 2)  # attack +10, speed +4
        deadline = self.player.now() + 1800
        while not self.won:
            if self.player.now() > deadline:
                fail("no victory in half an hour")
            self.look()
            if self.state["screen"] not in PLACES:
                fail(f"the hero is on {self.state['screen']}")
            self.play_on()
        return self.player.finish(self.sim_path)

    def close(self):
        for sim in (self.layout, self.oracle):
            if sim:
                sim.close()


def main(argv):
    headless = "--headless" in argv
    args = [a for a in argv if a != "--headless"]
    hero = "human"
    left_path = "--right-only" not in args
    args = [a for a in args if a != "--right-only"]
    if "--hero" in args:
        at = args.index("--hero")
        hero = args[at + 1] if at + 1 < len(args) else ""
        del args[at:at + 2]
    if len(args) > 1 or any(a.startswith("-") for a in args) or hero not in CLASSES:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    out = os.path.abspath(args[0]) if args else (None if headless else os.path.abspath("whole_game.rec"))
    game = os.environ.get("GAME", os.path.join(HERE, "build/release/app/orbovarn"))
    sim = os.environ.get("SIM", os.path.join(HERE, "build/release/tools/sim/orbovarn-sim"))
    if not os.access(sim, os.X_OK) or (not headless and not os.access(game, os.X_OK)):
        say("build the game and the simulator first (cmake --build build/release --target orbovarn orbovarn-sim)")
        return 2
    player = Headless(sim, out) if headless else Window(out)
    plan = None
    try:
        player.start(game)
        plan = Plan(player, sim, os.environ.get("SHOT"), hero, left_path)
        summary = plan.play()
        say(f"done: {summary}, golem tries {plan.golem_tries}, beast visits {plan.beast_visits}")
        return 0
    except Failed as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        if plan:
            plan.close()
        player.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
