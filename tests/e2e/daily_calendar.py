#!/usr/bin/env python3
"""The daily calendar and the pack list through the automation driver, as a person would.

  daily_calendar.py LANTROVE LANTROVE_CONTENT

A fresh data folder with the clock set to 2020-02-10 12:00 (`now`): choose English, open the
daily tab (February 2020, day 10 selected, 0/29 done), play the selected day to its end by
typing its words; back on the screen day 10 shows completed, the month counts 1/29 and day 9 is
selected. The arrows page back to October 2019, where the previous arrow is gone. Then the pack
tab: pack 0's card (the current pack) opens pack 0's first level. The screenshots must show the
palette colours in the rectangles the tree reports, and the log no error line.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_level  # noqa: E402
from play_level import fail  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SELECT = "Canvas/Screens/SelectLevel"
DAILY = SELECT + "/Daily/Content"
GRID = DAILY + "/Grid/Calendar/Grid/"
CARDS = SELECT + "/Packs/Content/Scroll/Viewport/Content/"


class Game(play_level.Game):
    def tree(self):
        return {item["path"]: item for item in self.send("tree")["objects"]}


def ticks(moment):
    """100 ns ticks since 0001-01-01 00:00 of the local clock."""
    delta = moment - datetime.datetime(1, 1, 1)
    return (delta.days * 86400 + delta.seconds) * 10_000_000


def expect_state(tree, path, state):
    item = tree.get(path)
    if item is None or not item.get("active"):
        fail(f"{path} is not shown")
    if item.get("state") != state:
        fail(f"{path}: state {item.get('state')!r}, expected {state!r}")


def expect_text(tree, path, text):
    item = tree.get(path)
    if item is None or item.get("text") != text:
        fail(f"{path}: text {item and item.get('text')!r}, expected {text!r}")


def active(tree, path):
    item = tree.get(path)
    return item is not None and item.get("active")


def colours(work, game, shot, *expected):
    tree = game.send("tree")
    path = os.path.join(work, shot)
    game.send(f"screenshot {path}")
    with open(path + ".json", "w") as f:
        json.dump(tree, f)
    assets = os.environ.get("LANTROVE_ASSETS", os.path.join(HERE, "..", "..", "assets"))
    check = subprocess.run([sys.executable, os.path.join(HERE, "e2echeck.py"), "screen", path, path + ".json",
                            os.path.join(assets, "config", "GameConfig.json"), "Dark", *expected])
    if check.returncode != 0:
        fail(f"{shot} does not show the expected colours")


def main():
    binary, content = sys.argv[1], sys.argv[2]
    level = json.loads(subprocess.run([content, "level", "en", "calendar", "13", "10"], check=True,
                                      capture_output=True, text=True).stdout)
    words = [w.lower() for w in level["words"]]
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "game.log")
        game = Game(binary, os.path.join(work, "data"), log)
        game.send(f"now {ticks(datetime.datetime(2020, 2, 10, 12, 0))}")
        play_level.choose_english(game)

        # The daily tab opens on today.
        game.send(f"click {SELECT}/Tabs/Headers/DailyTab/Image")
        game.frames(20)
        tree = game.tree()
        expect_text(tree, DAILY + "/Header/Title/Month", "February")
        expect_text(tree, DAILY + "/Header/Title/Year", "2020")
        expect_text(tree, DAILY + "/MonthProgress/Count", "0/29")
        expect_state(tree, GRID + "Day10", "day 10 selected")
        expect_state(tree, GRID + "Day9", "day 9 open")
        expect_state(tree, GRID + "Day11", "day 11 future")
        colours(work, game, "daily.png", f"{SELECT}/Daily=screenTopBackground@0.05",
                f"{DAILY}/PlayArea/New=accent@0.5", f"{GRID}Day10/Selected=accent@0.3")

        # Play it to the end by typing.
        game.send(f"click {DAILY}/PlayArea/New/Image")
        game.frames(60)
        if not active(game.tree(), "Canvas/Screens/Game"):
            fail("the play button did not open the game screen")
        for word in words:
            game.send(f"text {word}")
            game.frames(2)
            game.send("key return")
            game.frames(60)
        game.frames(180)
        calendar = game.send("record calendar_progress")["value"]
        if calendar.get("13", {}).get("10") != 100:
            fail(f"day 10 of February 2020 is not completed: {calendar}")
        tree = game.tree()
        if not active(tree, "Canvas/Dialogs/DailyCompleteLevel"):
            fail("the finished daily level did not open the daily completion dialog")
        game.frames(240)
        game.send("click Canvas/Dialogs/DailyCompleteLevel/Content/Buttons/Home/Image")
        game.frames(60)
        tree = game.tree()
        if not active(tree, SELECT):
            fail("the daily completion dialog's home button did not lead back to the level list")
        if not active(tree, DAILY):
            game.send(f"click {SELECT}/Tabs/Headers/DailyTab/Image")
            game.frames(20)
            tree = game.tree()
        expect_state(tree, GRID + "Day10", "day 10 completed")
        expect_state(tree, GRID + "Day9", "day 9 selected")
        expect_text(tree, DAILY + "/MonthProgress/Count", "1/29")

        # Back through the months to the first one.
        for _ in range(4):
            game.send(f"click {DAILY}/Header/Prev/Image")
            game.frames(5)
        tree = game.tree()
        expect_text(tree, DAILY + "/Header/Title/Month", "October")
        expect_text(tree, DAILY + "/Header/Title/Year", "2019")
        if active(tree, DAILY + "/Header/Prev"):
            fail("the previous-month arrow shows on October 2019")
        expect_state(tree, GRID + "Day31", "day 31 selected")

        # The pack tab: the current pack's card opens its first level.
        game.send(f"click {SELECT}/Tabs/Headers/PacksTab/Image")
        game.frames(20)
        tree = game.tree()
        expect_state(tree, CARDS + "Pack0", "pack 0 play level 0")
        expect_state(tree, CARDS + "Pack1", "pack 1 locked")
        colours(work, game, "packs.png", f"{CARDS}Pack0/Item=topBackground@0.3",
                f"{CARDS}Pack0/Item/Buttons/Play=accent@0.3")
        game.send(f"click {CARDS}Pack1/Item/Image")
        game.frames(60)
        if not active(game.tree(), SELECT):
            fail("a locked pack's card opened something")
        game.send(f"click {CARDS}Pack0/Item/Image")
        game.frames(60)
        tree = game.tree()
        if not active(tree, "Canvas/Screens/Game"):
            fail("pack 0's card did not open the game screen")
        titles = [item.get("text") for path, item in tree.items()
                  if path.startswith("Canvas/Screens/Game/") and item.get("active") and item.get("text")]
        if "Sunrise" not in titles:
            fail(f"the game screen does not show pack 0 (Sunrise): {titles}")
        game.quit()
        if subprocess.run([sys.executable, os.path.join(HERE, "e2echeck.py"), "log", log]).returncode != 0:
            with open(log, errors="replace") as f:
                print(f.read()[-3000:])
            fail("errors in the log")
    print("daily calendar ok")


if __name__ == "__main__":
    main()
