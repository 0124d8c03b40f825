#!/usr/bin/env python3
"""A rewarded video for a hint through the local ad network, as a player meets it.

  ads_rewarded.py LANTROVE

1. The network always fills: on the game screen with 0 hints the counter shows "Ad" and the
   banner strip is drawn under the screen; a click on the hint button plays the rewarded card
   (its badge in the palette's colour) to its end, and the hint count goes from 0 to 1; the
   analytics files hold the ad events.
2. The network never fills: the counter shows "0", a click does nothing (no card, no hint, no
   video started).
Every run's log must hold no error line. Exit status 0 when all holds.
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import play_level  # noqa: E402
from play_level import check_log, fail, items  # noqa: E402

COUNT = "Canvas/Screens/Game/Regions/RightControls/Hint/Body/Badge/Count"
HINT = "Canvas/Screens/Game/Regions/RightControls/Hint/Body/Image"
CARD = "Canvas/HouseAds/Card"
BANNER = "Canvas/HouseAds/Banner"


def prepare(data, network):
    os.makedirs(data)
    with open(os.path.join(data, "ads_network.json"), "w") as f:
        json.dump(network, f)
    # A player who has spelled a word, holds no hint and comes back for a third session.
    db = sqlite3.connect(os.path.join(data, "prefs.db"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID")
    for key, value in [("lang", "en"), ("hints", '{"simple":0,"control":5}'), ("common", '{"human":1}'),
                       ("stat", '{"sessions":2}')]:
        db.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?)", (key, value))
    db.commit()
    db.close()


class Game(play_level.Game):
    def item(self, path):
        for item in items(self.tree()):
            if item["path"] == path:
                return item
        fail(f"{path} is not in the tree")

    def hints(self):
        return json.loads(self.send("prefs hints")["value"])["simple"]


def events(data):
    path = os.path.join(data, "analytics", "events.jsonl")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [json.loads(line)["event"] for line in f if line.strip()]


def open_game(game):
    game.send("frames 120")
    game.send("click Canvas/Screens/SelectLevel/Play/Image")
    game.send("frames 90")


def always_fills(binary, work):
    data = os.path.join(work, "always")
    prepare(data, {"seed": 1, "default": {"latency": 0.3}})
    log = os.path.join(work, "always.log")
    game = Game(binary, data, log)
    open_game(game)
    if game.item(COUNT).get("text") != "Ad":
        fail(f"with a video loaded and no hint the counter shows {game.item(COUNT).get('text')!r}, not 'Ad'")
    if not game.item(BANNER).get("active"):
        fail("the banner strip is not drawn on the game screen")
    game.send(f"screenshot {work}/banner.png")
    game.send(f"click {HINT}")
    game.send("frames 120")
    card = game.item(CARD)
    if not card.get("active"):
        fail("the rewarded card did not come up after the click")
    if game.hints() != 0:
        fail("a hint was paid before the card ran to its end")
    shot = os.path.join(work, "card.png")
    game.send(f"screenshot {shot}")
    tree = os.path.join(work, "card_tree.json")
    with open(tree, "w") as f:
        json.dump(game.send("tree"), f)
    result = subprocess.run([sys.executable, os.path.join(HERE, "e2echeck.py"), "screen", shot, tree,
                             os.path.join(os.environ["LANTROVE_ASSETS"], "config", "GameConfig.json"), "Dark",
                             CARD + "/Panel/Badge=starBackground@0.3"])
    if result.returncode != 0:
        fail("the rewarded card does not show the palette's colour")
    game.send("frames 360")
    if game.item(CARD).get("active"):
        fail("the rewarded card is still up after its end")
    if game.hints() != 1:
        fail(f"after the video the player holds {game.hints()} hints, not 1")
    if game.item(COUNT).get("text") != "1":
        fail(f"after the video the counter shows {game.item(COUNT).get('text')!r}, not '1'")
    game.quit()
    seen = events(data)
    for event in ("ads_show_banner", "ads_start_rewarded_video", "ads_complete_rewarded_video",
                  "ads_complete_rewarded_video_first"):
        if event not in seen:
            fail(f"the analytics file has no {event}: {seen}")
    check_log(log)


def never_fills(binary, work):
    data = os.path.join(work, "never")
    prepare(data, {"seed": 1, "default": {"latency": 0.3, "noFill": 1}})
    log = os.path.join(work, "never.log")
    game = Game(binary, data, log)
    open_game(game)
    if game.item(COUNT).get("text") != "0":
        fail(f"with nothing loaded the counter shows {game.item(COUNT).get('text')!r}, not '0'")
    game.send(f"click {HINT}")
    game.send("frames 120")
    if game.item(CARD).get("active"):
        fail("a card came up although nothing loaded")
    if game.hints() != 0:
        fail("a hint was paid without a video")
    game.quit()
    if "ads_start_rewarded_video" in events(data):
        fail("a video was started although nothing loaded")
    check_log(log)


def main(argv):
    if len(argv) != 2:
        fail("usage: ads_rewarded.py LANTROVE")
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as work:
        always_fills(argv[1], work)
        never_fills(argv[1], work)
    print("ads: a rewarded video pays one hint when the network fills, nothing when it does not")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
