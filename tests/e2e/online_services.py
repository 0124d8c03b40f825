#!/usr/bin/env python3
"""The game against the real development server, as a player meets it.

  online_services.py LANTROVE LANTROVE_CONTENT LANTROVE_SERVER SERVER_CONTENT

lantrove-server is started on a free loopback port with its store in a scratch folder, and the
game pointed at it (LANTROVE_SERVER). Two data folders share one cloud folder, like two devices
of one player:
1. The first plays pack 0 level 0 to its end: the completion dialog shows the cross-promotion
   icon with the server's caption, and the player's profile is in the server's store under the
   code the game keeps. Then the settings' sign-in button signs in; the cloud saved game appears.
2. The second starts fresh (level 1 of pack 0 not reached) and signs in from the settings: the
   first one's progress arrives, and both end on the same server profile.
Every run's log must hold no error line. Exit status 0 when all holds.
"""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import play_level  # noqa: E402
from play_level import fail  # noqa: E402

SETTINGS_BUTTON = "Canvas/Screens/SelectLevel/Settings/Image"
PANEL = "Canvas/Dialogs/Settings/Container/Fit/PlatformPanel/Platform/"
CROSS = "/CrossPromo/IconCross/Container"
CODE = re.compile(r"^[0-9a-f]{32}$")


class Game(play_level.Game):
    def objects(self):
        return {item["path"]: item for item in self.send("tree")["objects"]}

    def active(self, path):
        item = self.objects().get(path)
        return item is not None and item.get("active")

    def until(self, condition, what, seconds=60):
        """Steps frames (the server's answers arrive between them) until `condition()` holds, for
        up to `seconds` of real time: the server answers at the machine's pace, and a headless game
        runs hundreds of frames in a tenth of a second. A short pause between the steps leaves the
        server the processor."""
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                fail(f"{what} did not happen within {seconds} s")
            self.frames(10)
            time.sleep(0.01)

    def special_code(self):
        answer = self.send("prefs special_code")
        return answer.get("value", "") if answer.get("exists") else ""

    def sign_in(self):
        self.send(f"click {SETTINGS_BUTTON}")
        self.frames(60)
        if not self.active(PANEL + "SignIn"):
            fail("the settings show no sign-in button")
        self.send(f"click {PANEL}SignIn/Image")
        self.until(lambda: self.active(PANEL + "Achievements") and not self.active(PANEL + "SignIn"),
                   "the settings showing the signed-in buttons")
        self.send("key escape")
        self.frames(40)


def start(binary, data, log, args, env):
    """A fresh data folder: English chosen in the first start's language dialog."""
    return play_level.choose_english(Game(binary, data, log, args, env))


def start_server(binary, content, work):
    proc = subprocess.Popen([binary, "--port", "0", "--db", os.path.join(work, "server.db"), "--content", content,
                             "--log-level", "warn"], stdout=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    match = re.search(r"listening on (http://127\.0\.0\.1:\d+)", line)
    if not match:
        proc.kill()
        fail(f"lantrove-server did not start: {line!r}")
    return proc, match.group(1)


def codes(work, query):
    """The set of codes a fixed query (SELECT code FROM ...) finds in the server's database."""
    db = sqlite3.connect(os.path.join(work, "server.db"))
    try:
        return {row[0] for row in db.execute(query)}
    finally:
        db.close()


def profiles(work):
    return codes(work, "SELECT code FROM profiles")


def linked_profiles(work):
    """The profile codes the server's account links point to."""
    return codes(work, "SELECT code FROM links")


def pack_level(game):
    return game.send("record packs_progress")["value"].get("0", 0)


def run(binary, content, base, work):
    """Both devices against the server at `base`; the scratch folder `work` holds their folders."""
    words = [w.upper() for w in json.loads(subprocess.run([content, "level", "en", "pack", "0", "0"], check=True,
                                                          capture_output=True, text=True).stdout)["words"]]
    env = dict(os.environ, LANTROVE_SERVER=base)
    cloud = ["--cloud-dir", os.path.join(work, "cloud")]

    # 1. The first device: a level to its end, the icon in the completion dialog, the profile.
    log = os.path.join(work, "first.log")
    game = start(binary, os.path.join(work, "first"), log, cloud, env)
    game.send("click Canvas/Screens/SelectLevel/Play/Image")
    game.frames(60)
    for word in words:
        game.send(f"text {word.lower()}")
        game.frames(2)
        game.send("key return")
        game.frames(60)
    game.until(lambda: game.active("Canvas/Dialogs/SimpleCompleteLevel"), "the completion dialog")
    game.until(lambda: any(path.endswith(CROSS) and item.get("active") for path, item in game.objects().items()),
               "the cross-promotion icon showing")
    captions = [item.get("text") for path, item in game.objects().items()
                if CROSS in path and item.get("active") and item.get("text")]
    if "Try our other game" not in captions:
        fail(f"the icon does not show the server's caption: {captions}")
    game.until(lambda: CODE.match(game.special_code()), "the game keeping a profile code")
    code = game.special_code()
    if code not in profiles(work):
        fail(f"the server holds no profile {code}")
    game.send("click Canvas/Dialogs/SimpleCompleteLevel/Content/Buttons/Home/Image")
    game.frames(60)
    if pack_level(game) != 1:
        fail("the first device does not count the level")
    game.sign_in()
    if not os.path.exists(os.path.join(work, "cloud", "gps_saved_game")):
        fail("signing in wrote no cloud saved game")
    # The link is a request of its own: quitting before the server has it would leave the
    # account to the second device's profile.
    game.until(lambda: code in linked_profiles(work), "the server linking the account to the profile")
    game.quit()
    play_level.check_log(log)

    # 2. The second device: fresh, then signed in; the first one's progress and profile arrive.
    log = os.path.join(work, "second.log")
    game = start(binary, os.path.join(work, "second"), log, cloud, env)
    if pack_level(game) != 0:
        fail("a fresh data folder starts with progress")
    game.sign_in()
    game.until(lambda: pack_level(game) == 1, "the first device's level reaching the second")
    game.until(lambda: game.special_code() == code, "the second device taking the account's profile")
    game.quit()
    play_level.check_log(log)


def main():
    binary, content, server_binary, server_content = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as work:
        server, base = start_server(server_binary, server_content, work)
        try:
            run(binary, content, base, work)
        finally:
            server.terminate()
            server.wait(timeout=30)
    print("online services ok")


if __name__ == "__main__":
    main()
