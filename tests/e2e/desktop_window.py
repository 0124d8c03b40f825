#!/usr/bin/env python3
"""The desktop window under a virtual X server (Xvfb, 1920x1080): first size, fullscreen by F11
and Alt+Enter and back, the place remembered between runs, a damaged or misplaced record
ignored, and SIGTERM closing the window cleanly with its place saved.

  desktop_window.py LANTROVE

The first run presses F11 and Alt+Enter through the X server with xdotool (scripts/deps.sh
installs it; without it only the automation driver's keys are used, with a note). Exits 77
(skipped) with a message only when no Xvfb can start here; 0 when all holds.
"""
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_level  # noqa: E402
from play_level import check_log, fail  # noqa: E402

SKIP = 77
SCREEN = (1920, 1080)
FIRST = (547, 972)  # 90% of 1080, 9:16


def start_xvfb(work):
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        print("skipped: Xvfb is not installed (scripts/deps.sh installs the xvfb package)")
        sys.exit(SKIP)
    read_end, write_end = os.pipe()
    proc = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                             "-nolisten", "tcp", "-auth", os.path.join(work, "xauth")],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(work, "xvfb.log"), "wb"))
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as r:
        while not number.endswith(b"\n"):
            chunk = r.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        proc.kill()
        with open(os.path.join(work, "xvfb.log"), errors="replace") as f:
            print("skipped: Xvfb could not start:\n" + f.read()[-2000:])
        sys.exit(SKIP)
    return proc, ":" + number.decode().strip()


class Game(play_level.Game):
    def __init__(self, binary, data, log, display, *extra):
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        super().__init__(binary, data, log, extra, env, headless=False)

    def window(self):
        return self.send("window")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def size_of(placement):
    return placement["width"], placement["height"]


def expect_windowed(game, what, size, at=None):
    w = game.window()
    if w["fullscreen"] or size_of(w["current"]) != size:
        fail(f"{what}: expected a {size} window, got {json.dumps(w)}")
    if at is not None and (w["current"]["x"], w["current"]["y"]) != at:
        fail(f"{what}: expected the window at {at}, got {json.dumps(w)}")
    return w


def expect_fullscreen(game, what, shot):
    w = game.window()
    if not w["fullscreen"] or size_of(w["current"]) != SCREEN or (w["pixelWidth"], w["pixelHeight"]) != SCREEN:
        fail(f"{what}: expected fullscreen {SCREEN}, got {json.dumps(w)}")
    game.send(f"screenshot {shot}")
    if png_size(shot) != SCREEN:
        fail(f"{what}: the frame drawn is {png_size(shot)}, not the screen's {SCREEN}")


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        xvfb, display = start_xvfb(work)
        try:
            data = os.path.join(work, "data")
            settings = os.path.join(data, "window.json")
            shot = os.path.join(work, "frame.png")

            # 1. First run: 9:16 at 90% of the height, centred; F11 and Alt+Enter toggle.
            log = os.path.join(work, "first.log")
            game = Game(binary, data, log, display)
            game.frames(30)
            centred = ((SCREEN[0] - FIRST[0]) // 2, (SCREEN[1] - FIRST[1]) // 2)
            expect_windowed(game, "the first window", FIRST, centred)
            game.send(f"screenshot {shot}")
            if png_size(shot) != FIRST:
                fail(f"the first window draws {png_size(shot)}, not {FIRST}")
            if shutil.which("xdotool"):
                # Real key presses through the X server, as a player's keyboard makes them.
                env = dict(os.environ, DISPLAY=display)
                # The window's class is the desktop entry's name: docks match the two.
                found = subprocess.run(["xdotool", "search", "--class", "^org\\.lantrove\\.Lantrove$"], env=env,
                                       capture_output=True, text=True).stdout.split()
                if not found:
                    fail("no window of the class org.lantrove.Lantrove")
                subprocess.run(["xdotool", "mousemove", str(SCREEN[0] // 2), str(SCREEN[1] // 2)], env=env, check=True)
                for keys, want in (("F11", True), ("alt+Return", False)):
                    subprocess.run(["xdotool", "key", keys], env=env, check=True)
                    for _ in range(50):
                        game.frames(5)
                        if game.window()["fullscreen"] == want:
                            break
                    if want:
                        expect_fullscreen(game, f"after the X server's {keys}", shot)
                    else:
                        expect_windowed(game, f"after the X server's {keys}", FIRST, centred)
            else:
                print("note: xdotool is not installed; the keys go through the automation driver only")
            game.send("key f11")
            game.frames(30)
            expect_fullscreen(game, "after F11", shot)
            game.send("key f11")
            game.frames(30)
            expect_windowed(game, "after F11 again", FIRST, centred)
            game.send("key alt+enter")
            game.frames(30)
            expect_fullscreen(game, "after Alt+Enter", shot)
            game.quit()
            check_log(log)
            with open(settings) as f:
                saved = json.load(f)
            if saved != {"x": centred[0], "y": centred[1], "width": FIRST[0], "height": FIRST[1], "fullscreen": True}:
                fail(f"the window settings saved are {saved}")

            # 2. Remembered: fullscreen again, and F11 goes back to the remembered window.
            saved.update(x=100, y=40, width=600, height=900)
            with open(settings, "w") as f:
                json.dump(saved, f)
            log = os.path.join(work, "remembered.log")
            game = Game(binary, data, log, display)
            game.frames(30)
            expect_fullscreen(game, "the remembered fullscreen", shot)
            game.send("key f11")
            game.frames(30)
            expect_windowed(game, "F11 from the remembered fullscreen", (600, 900), (100, 40))
            game.quit()
            check_log(log)

            # 3. Damaged, or off every display: the first size, a log line for the damage.
            for what, text, line in (("damaged", '{"x": 1, "width"', "is damaged"),
                                     ("off the display", json.dumps({"x": 4000, "y": 0, "width": 600, "height": 900,
                                                                     "fullscreen": False}), "fits no display")):
                with open(settings, "w") as f:
                    f.write(text)
                log = os.path.join(work, f"{what}.log")
                game = Game(binary, data, log, display)
                game.frames(30)
                expect_windowed(game, f"a {what} record", FIRST, centred)
                game.quit()
                check_log(log)
                with open(log, errors="replace") as f:
                    if line not in f.read():
                        fail(f"a {what} record: no log line saying it {line}")

            # 4. --reset-window forgets, --fullscreen starts fullscreen.
            with open(settings, "w") as f:
                json.dump({"x": 100, "y": 40, "width": 600, "height": 900, "fullscreen": False}, f)
            log = os.path.join(work, "flags.log")
            game = Game(binary, data, log, display, "--reset-window", "--fullscreen")
            game.frames(30)
            expect_fullscreen(game, "--fullscreen", shot)
            game.send("key f11")
            game.frames(30)
            expect_windowed(game, "--reset-window", FIRST, centred)

            # 5. SIGTERM to the window: a clean exit that still saves where the window is.
            game.proc.send_signal(signal.SIGTERM)
            try:
                rc = game.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                game.proc.kill()
                fail("the windowed game did not quit within 20 s of SIGTERM")
            game._log.close()
            if rc != 0:
                fail(f"the windowed game exited with status {rc} on SIGTERM")
            check_log(log)
            with open(settings) as f:
                saved = json.load(f)
            if saved != {"x": centred[0], "y": centred[1], "width": FIRST[0], "height": FIRST[1], "fullscreen": False}:
                fail(f"after SIGTERM the window settings are {saved}")
        finally:
            xvfb.terminate()
            xvfb.wait(timeout=30)
    print("desktop window ok")


if __name__ == "__main__":
    main()
